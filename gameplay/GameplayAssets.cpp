#include "gameplay/GameplayAssets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/codec/Json.h"

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Kept() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> kept;
    return kept;
}

bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

void GameplayAssets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    Clear();
}

std::filesystem::path GameplayAssets::Root() {
    return RootPath();
}

engine::Result<std::string> GameplayAssets::LoadText(std::string_view path) {
    using R = engine::Result<std::string>;
    if (!IsSafeAssetPath(path)) return R::Fail("not a relative asset path: \"" + std::string(path) + "\"");
    const std::filesystem::path file = RootPath() / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::Fail("no asset file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return R::Fail("cannot read " + file.string());
    return R::Ok(std::move(text).str());
}

engine::Result<nlohmann::json> GameplayAssets::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return engine::Result<nlohmann::json>::Fail(text.error());
    return engine::Json::Parse(*text);
}

void GameplayAssets::Clear() {
    Kept().clear();
}

std::shared_ptr<const void> GameplayAssets::Find(std::type_index type, std::string_view path) {
    const auto it = Kept().find({type, std::string(path)});
    return it == Kept().end() ? nullptr : it->second;
}

void GameplayAssets::Keep(std::type_index type, std::string_view path, std::shared_ptr<const void> asset) {
    Kept()[{type, std::string(path)}] = std::move(asset);
}

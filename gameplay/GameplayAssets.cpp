/*
 * Loads puzzle assets as text or JSON and keeps the parsed records in one shared table. The Get
 * template in the header asks Find first, then goes through LoadJson and the record's reader, and
 * calls Keep only on success. Changing the root or starting a fresh game empties the table.
 */
#include "gameplay/GameplayAssets.h"

#include <map>
#include <utility>

#include "platform/codec/Json.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Assets.h"
#include "platform/core/FreshGame.h"

namespace {

// The key includes the record type, so one path read as two types gives two entries. That also
// makes the cast back from void in Get valid, and each shared_ptr still destroys its record as the
// original type.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Kept() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> kept;
    return kept;
}

}  // namespace

void GameplayAssets::SetRoot(std::filesystem::path root) {
    engine::Assets::SetRoot(std::move(root));
    // Keys are relative paths, so records from the former folder would otherwise answer for the
    // new one.
    Clear();
}

std::filesystem::path GameplayAssets::Root() {
    return engine::Assets::Root();
}

engine::Result<std::string> GameplayAssets::LoadText(std::string_view path) {
    using R = engine::Result<std::string>;
    if (!engine::Assets::IsValidPath(path))
        return R::Fail("not a relative asset path: \"" + std::string(path) + "\"");
    auto asset = engine::Assets::Read<engine::TextAsset>(path);
    if (!asset) return R::Fail("no asset " + std::string(path) + " under " + engine::Assets::Root().string());
    return R::Ok(std::move(asset->text));
}

engine::Result<nlohmann::json> GameplayAssets::LoadJson(std::string_view path) {
    using R = engine::Result<nlohmann::json>;
    auto text = LoadText(path);
    if (!text) return R::Fail(text.error());
    // A file that is there but unusable is named, so the designer knows which one to fix.
    auto file = engine::Assets::Locate(path, engine::AssetExtensions<engine::TextAsset>::value);
    const std::string shown =
        file ? file->lexically_relative(engine::Assets::Root()).generic_string() : std::string(path);
    // Whitespace alone counts as empty and gets a clearer message than a parse error.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return R::Fail(shown + " is empty");
    auto json = engine::Json::Parse(*text);
    if (!json) return R::Fail(shown + ": " + json.error());
    return json;
}

// Callers still holding a record keep it alive; only the table lets go.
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

namespace {
// A fresh game loads the puzzle's assets again.
const engine::FreshGame::Entry freshGame{&GameplayAssets::Clear};
}  // namespace

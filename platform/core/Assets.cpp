/*
 * Turns asset paths into files under one resources folder, builds assets from them and keeps the
 * results for sharing. A request runs through the cache, then Locate, which checks the path and
 * tries the extensions, then a reader for the kind; what reads well is cached, and a failure is
 * not. All of it rests on one process-wide state without locks. Whatever depends on the root is
 * dropped together in StartOver, so a new root never answers with assets of the old one.
 */
#include "platform/core/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct AssetState {
    // Empty until Root() is first asked, which then fills it with the default.
    std::optional<fs::path> root;
    // The root with symbolic links resolved; an empty path means it has not been worked out yet.
    fs::path canonicalRoot;
    // The key holds the type as well as the path, so one path can be cached as a text asset and as
    // a configuration record side by side. Get casts back to the type in the key, so an entry must
    // be stored under its real type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    int fileReads = 0;
    // What was said about damaged files: a broken file is read again at every request (only
    // what reads is cached), and is named once, not at every frame that asks for it.
    std::set<std::string> reported;
};

// Never destroyed: cached templates hold engine objects, and their destructors must not run
// during static destruction, after the statics they may touch are gone.
AssetState& State() {
    static AssetState* state = new AssetState();
    return *state;
}

void ReportOnce(const std::string& message) {
    // The whole message is the key: a file that breaks in a new way is logged again, the same
    // failure is not.
    if (State().reported.insert(message).second) Log::Error(message);
}

const fs::path& CanonicalRoot() {
    auto& s = State();
    if (s.canonicalRoot.empty()) {
        std::error_code ec;
        s.canonicalRoot = fs::weakly_canonical(Assets::Root(), ec);
        // A root that cannot be resolved is still usable: its path is tidied as text, without
        // looking at the disk.
        if (ec) s.canonicalRoot = Assets::Root().lexically_normal();
    }
    return s.canonicalRoot;
}

// Symbolic links inside the resources folder must not lead out of it either.
bool InsideRoot(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(file, ec);
    // A file whose real place cannot be found counts as outside.
    if (ec) return false;
    const fs::path& root = CanonicalRoot();
    // Compares whole path components, not characters: "/data/resources2/a" is not inside
    // "/data/resources", though the text begins the same.
    auto [rootEnd, fileEnd] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

bool CheckPath(std::string_view path) {
    if (Assets::IsValidPath(path)) return true;
    Log::Warning("Assets: refused the path '" + std::string(path) + "' (outside the resources folder)");
    return false;
}

// "coin.png" gives "png", and a name without an extension gives an empty string. Upper and lower
// case are kept.
std::string Extension(const fs::path& file) {
    std::string ext = file.extension().string();
    return ext.empty() ? ext : ext.substr(1);
}

std::optional<std::string> ReadBytes(const fs::path& file, std::size_t limit = std::string::npos) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Counted once the file is open, so a file that cannot be opened leaves the count alone.
    ++State().fileReads;
    if (limit != std::string::npos) {
        std::string bytes(limit, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(limit));
        // A file shorter than the limit fills just part of the buffer; without this the zeros
        // behind it would pass for content.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    }
    std::ostringstream out;
    // An empty file sets the fail bit on the output stream, which does no harm here: str() still
    // gives an empty string.
    out << in.rdbuf();
    return std::move(out).str();
}

// Messages name files this way, with forward slashes on every platform: "Configs/X.json".
std::string Relative(const fs::path& file) {
    return file.lexically_relative(Assets::Root()).generic_string();
}

}  // namespace

// ---------------------------------------------------------------- root

fs::path Assets::DefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("KELVORA_RESOURCES"); env && *env) return fs::path(env);
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = (fs::path(base) / ".." / "resources").lexically_normal();
        // SDL hands over the string, so it is freed here, after the path has been built from it.
        // "/game/bin/" gives "/game/resources".
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(beside, ec)) return beside;
    }
    return fs::path(KELVORA_SOURCE_RESOURCES).lexically_normal();
}

fs::path Assets::Root() {
    auto& s = State();
    // The choice is made once and kept, so later changes to the environment have no effect until
    // the store starts over.
    if (!s.root) s.root = DefaultRoot();
    return *s.root;
}

namespace {

// Reads from `root` (the default when none) as if nothing had been read yet.
void StartOver(std::optional<fs::path> root) {
    auto& s = State();
    s.cache.clear();
    s.root = std::move(root);
    // Must go with the root; otherwise InsideRoot would measure new files against the old folder
    // and refuse them.
    s.canonicalRoot.clear();
    s.fileReads = 0;
    s.reported.clear();
}

// A fresh game finds its resources where a new process would, and has read none of them.
const FreshGame::Entry freshGame{[] { StartOver(std::nullopt); }};

}  // namespace

void Assets::SetRoot(fs::path root) {
    StartOver(std::move(root));
}

// ---------------------------------------------------------------- paths

bool Assets::IsValidPath(std::string_view path) {
    // Judges the text alone and never touches the disk; where a link really leads is checked by
    // InsideRoot.
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    bool first = true;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty part comes from a doubled or trailing slash, as in "a//b" or "a/".
        if (part.empty() || part == "." || part == "..") return false;
        if (first && part.find(':') != std::string_view::npos) return false;  // a drive letter
        first = false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> Assets::Locate(std::string_view path, Extensions extensions) {
    if (!CheckPath(path)) return std::nullopt;
    const fs::path base = Root() / fs::path(std::string(path));
    for (std::string_view ext : extensions) {
        fs::path file = base;
        // The extension is appended, not replaced, so a dot in the asset's name survives: "map.v2"
        // looks for "map.v2.json".
        file += ".";
        file += std::string(ext);
        std::error_code ec;
        // The first extension that fits wins: with both coin.png and coin.svg there, a sprite
        // comes from the PNG. A file that leads outside the root is passed over and the next
        // extension is tried.
        if (fs::is_regular_file(file, ec) && InsideRoot(file)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // An empty extension list lets every extension through.
    return ListFiles(folder, {});
}

std::vector<std::string> Assets::ListFiles(std::string_view folder, Extensions extensions) {
    std::string name(folder);
    while (!name.empty() && name.back() == '/') name.pop_back();
    // An empty name stands for the root itself, which CheckPath would refuse.
    if (!name.empty() && !CheckPath(name)) return {};
    const fs::path dir = name.empty() ? Root() : Root() / fs::path(name);
    std::error_code ec;
    if (!fs::is_directory(dir, ec) || !InsideRoot(dir)) return {};
    // Directory order is unspecified, so the set sorts the names; it also merges coin.png and
    // coin.svg into one "coin".
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(dir, fs::directory_options::skip_permission_denied, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        const fs::path& file = entry.path();
        // The folder itself was found inside the root above, so an ordinary file in it needs no
        // check of its own; a link may point elsewhere.
        if (entry.is_symlink(typeError) && !InsideRoot(file)) continue;
        const std::string fileName = file.filename().string();
        if (fileName.starts_with('.')) continue;
        const std::string ext = Extension(file);
        if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
            continue;
        // The stem drops just the last extension, which matches how Locate appends one, so a
        // listed path can be asked for as it is.
        stems.insert(file.stem().string());
    }
    std::vector<std::string> out;
    for (const auto& stem : stems) out.push_back(name.empty() ? stem : name + "/" + stem);
    return out;
}

// ---------------------------------------------------------------- cache

std::shared_ptr<void> Assets::FindCached(std::type_index kind, std::string_view path) {
    auto& cache = State().cache;
    auto it = cache.find({kind, std::string(path)});
    return it == cache.end() ? nullptr : it->second;
}

void Assets::Cache(std::type_index kind, std::string_view path, std::shared_ptr<void> asset) {
    // Replaces an earlier entry for the same key; whoever still holds the old asset keeps it
    // alive.
    State().cache[{kind, std::string(path)}] = std::move(asset);
}

void Assets::ClearCache() {
    // Root, read count and reported messages stay, unlike in StartOver.
    State().cache.clear();
}

void Assets::UnloadUnused() {
    auto& cache = State().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the cache's own reference. This is a single pass: an asset that is held
        // just by another cached asset, and was visited before it, goes at the next call.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

int Assets::fileReads() {
    return State().fileReads;
}

// ---------------------------------------------------------------- kinds

std::optional<Assets::FileText> Assets::ReadFile(std::string_view path, Extensions extensions) {
    auto file = Locate(path, extensions);
    if (!file) return std::nullopt;
    auto text = ReadBytes(*file);
    if (!text) return std::nullopt;
    // The relative name is kept beside the full one because error messages use it.
    return FileText{*file, Relative(*file), std::move(*text)};
}

void Assets::ReportBrokenConfig(const std::string& file, const std::string& what) {
    ReportOnce("Cannot read the configuration asset '" + file + "': " + what);
}

std::string Assets::ConfigShapeProblem(const nlohmann::json& json) {
    // Designer records nest a handful of levels; a file nested far deeper is damaged, and reading
    // it member by member would only find nothing where the records should be.
    constexpr int kMaxDepth = 64;
    if (!json.is_object()) {
        const std::string kind = json.type_name();
        return "expected an object at the top, found " + std::string(json.is_array() ? "an " : "a ") + kind;
    }
    // Walks with a list of its own instead of recursion, so a deeply nested file cannot exhaust
    // the call stack here. The top object is level 1; level 64 passes and level 65 is refused.
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&json, 1}};
    while (!pending.empty()) {
        // Copied out, since pop_back destroys the entry and emplace_back may move the others.
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        if (value->is_structured())
            for (const auto& inner : *value)
                if (inner.is_structured()) pending.emplace_back(&inner, depth + 1);
    }
    return {};
}

std::shared_ptr<Template> Assets::ReadTemplate(std::string_view path) {
    auto file = ReadFile(path, AssetExtensions<Template>::value);
    if (!file) return nullptr;
    std::string error;
    // The relative name goes along with the text, and on failure the message comes back in error.
    auto t = Template::Parse(file->text, file->relative, error);
    if (!t) ReportOnce(error);
    return t;
}

std::shared_ptr<TextAsset> Assets::ReadTextAsset(std::string_view path) {
    auto file = ReadFile(path, AssetExtensions<TextAsset>::value);
    if (!file) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    // The path stays as it was asked for, without extension; the file names what was found on
    // disk.
    asset->path = std::string(path);
    asset->file = file->file.string();
    asset->text = std::move(file->text);
    return asset;
}

std::shared_ptr<Sprite> Assets::ReadSprite(std::string_view path) {
    auto file = Locate(path, AssetExtensions<Sprite>::value);
    if (!file) return nullptr;
    const bool png = Extension(*file) == "png";
    // 32 bytes cover the 24 that ReadPngSize needs. An SVG is read whole, because its end has to
    // be checked too.
    auto bytes = png ? ReadBytes(*file, 32) : ReadBytes(*file);
    if (!bytes) return nullptr;
    // Tested before the size, since a file cut short can still have a readable root and would pass
    // as a good sprite.
    if (!png && !SvgComplete(*bytes)) {
        ReportOnce("Cannot read the picture '" + Relative(*file) +
                   "': it ends before its closing </svg> tag");
        return nullptr;
    }
    std::optional<ImageSize> size = png ? ReadPngSize(*bytes) : ReadSvgSize(*bytes);
    if (!size && !png) {
        // An SVG without a stated size takes its drawing's bounds, which only the decoder knows.
        if (auto image = DecodeImageFile(file->string())) size = ImageSize{image->width, image->height};
    }
    // Reached with no size by a PNG with a bad header or an SVG that the decoder refused as well.
    if (!size) {
        ReportOnce("Cannot read the picture '" + Relative(*file) + "'");
        return nullptr;
    }
    // The sprite gets its size and file but no pixels; even an SVG decoded above for its bounds is
    // decoded again when Pixels() is called.
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(path);
    sprite->file = file->string();
    sprite->width = size->width;
    sprite->height = size->height;
    return sprite;
}

std::optional<fs::path> Assets::LocateForRead(std::string_view path, Extensions extensions) {
    auto file = Locate(path, extensions);
    // Locate opens nothing, so the read that the asset kind is about to do is counted here.
    if (file) ++State().fileReads;
    return file;
}

std::shared_ptr<Font> Assets::ReadFont(std::string_view path) {
    // Checks that the file is there but does not open it, so fileReads stays as it was.
    auto file = Locate(path, AssetExtensions<Font>::value);
    if (!file) return nullptr;
    auto font = std::make_shared<Font>();
    font->path = std::string(path);
    font->file = file->string();
    return font;
}

// ---------------------------------------------------------------- scenes

void Assets::InstallSceneFileLoader() {
    SceneManager::SetSceneFileLoader([](const std::string& name, Scene& scene) {
        // Goes through the cache, so loading a scene again builds it from the template already
        // parsed. A missing or broken world file makes the loader return false and leaves the
        // scene untouched.
        auto world = Get<Template>("Worlds/" + name);
        if (!world) return false;
        world->InstantiateInto(scene);
        return true;
    });
}

}  // namespace engine

/*
 * Keeps and searches the list of loaded assets behind the templates in the header. Lookups,
 * appends and removals reach the list through Entries(), and each copes with there being no
 * loader: lookups find nothing, appends and removals do nothing. Entries are matched by linear
 * search in request order, so the oldest match wins. Removing an entry only drops the cache's own
 * share of the asset; callers that still hold a pointer keep it alive.
 */
#include "shell/LoaderUtility.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Template.h"

namespace {

// Without a loader (no application, or quitting) there is no cache: reads go straight through.
std::vector<AssetData>* Entries() {
    LoaderUtility* loader = LoaderUtility::Instance();
    return loader ? &loader->loadeds : nullptr;
}

}  // namespace

// Cuts only from the last dot of the file name: "Configs/SoundConfigs.asset" gives
// "Configs/SoundConfigs", but "Levels/Pack1.2" gives "Levels/Pack1".
std::string LoaderUtility::WithoutExtension(std::string_view path) {
    const std::filesystem::path given{std::string(path)};
    return (given.parent_path() / given.stem()).generic_string();
}

std::string LoaderUtility::GetText(std::string_view path) {
    return GetText(DEFAULT_SCENE, path);
}

std::string LoaderUtility::GetText(std::string_view scene, std::string_view path) {
    auto text = GetAsset<engine::TextAsset>(scene, path);
    return text ? text->text : std::string();
}

// An entry whose read found nothing counts as well, so true does not promise a usable asset.
bool LoaderUtility::HasAsset(std::string_view fileName) {
    const auto* entries = Entries();
    return entries && std::any_of(entries->begin(), entries->end(),
                                  [&](const AssetData& e) { return e.IsMatch(fileName); });
}

bool LoaderUtility::HasAsset(std::string_view scene, std::string_view fileName) {
    return FindEntry(scene, fileName) != nullptr;
}

// Compares addresses, so the same object cached under several tags or paths goes from all of them.
// A null pointer removes the entries whose read found nothing.
void LoaderUtility::UnLoad(const void* asset) {
    if (auto* entries = Entries())
        std::erase_if(*entries, [&](const AssetData& e) { return e.asset.get() == asset; });
}

void LoaderUtility::UnLoad(const AssetData& assetData) {
    auto* entries = Entries();
    if (!entries) return;
    auto it = std::find_if(entries->begin(), entries->end(), [&](const AssetData& e) {
        // Accepts either the cache's own entry or an equal copy of it, and removes one entry at
        // most. A reference into the cache no longer names that entry after the erase.
        return &e == &assetData || (e.IsMatch(assetData.scene, assetData.path) && e.asset == assetData.asset);
    });
    if (it != entries->end()) entries->erase(it);
}

void LoaderUtility::UnLoad(std::string_view scene, std::string_view path) {
    if (auto* entries = Entries())
        std::erase_if(*entries, [&](const AssetData& e) { return e.IsMatch(scene, path); });
}

void LoaderUtility::UnLoadScene(std::string_view scene) {
    if (auto* entries = Entries())
        std::erase_if(*entries, [&](const AssetData& e) { return e.scene == scene; });
    // Must follow the erase: until then the cache itself still holds the tag's assets, and they
    // would count as used.
    engine::Assets::UnloadUnused();
}

// The result points into the vector, so it is good only until the next append or removal.
const AssetData* LoaderUtility::FindEntry(std::string_view scene, std::string_view fileName) {
    const auto* entries = Entries();
    if (!entries) return nullptr;
    auto it = std::find_if(entries->begin(), entries->end(),
                           [&](const AssetData& e) { return e.IsMatch(scene, fileName); });
    return it == entries->end() ? nullptr : &*it;
}

void LoaderUtility::Append(std::string_view scene, std::string_view fileName, std::shared_ptr<void> asset,
                           std::type_index kind) {
    if (auto* entries = Entries())
        entries->push_back(AssetData{std::string(scene), std::string(fileName), std::move(asset), kind});
}

// A path is always asked for as one kind; handing out another kind's object would be unsound.
void LoaderUtility::ReportKindMismatch(const AssetData& entry) {
    engine::Log::Error("LoaderUtility: " + entry.path + " (" + entry.scene +
                       ") is cached as another kind of asset");
}

std::shared_ptr<engine::GameObject> LoaderUtility::LoadTemplateRoot(const std::string& path) {
    std::shared_ptr<engine::Template> found = engine::Assets::Read<engine::Template>(path);
    if (!found || !found->root()) return nullptr;
    // Shares ownership of the template while pointing at its root, so holding the root keeps the
    // whole template alive.
    return std::shared_ptr<engine::GameObject>(found, found->root());
}

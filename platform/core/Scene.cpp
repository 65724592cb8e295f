/*
 * Keeps the loaded scenes, the separate scene of kept objects and the queue of asynchronous loads,
 * all in one function-local state. Synchronous and queued loads both end in Build, which unloads
 * the old scenes for a single load, fills the new one from a builder or the file loader, and then
 * announces it. UpdatePendingLoads must be called over several frames for a queued load to finish.
 * Scenes own their root objects, so taking a scene out of the state also frees what it still
 * holds.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, in load order
    std::unique_ptr<Scene> kept;                   // objects kept across loads
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::map<std::string, SceneManager::Builder> builders;
    std::function<bool(const std::string&)> fileExists;
    SceneManager::FileLoader fileLoader;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    int nextHandle = 1;
};

// Constructed on the first call, so a registration made during static initialisation finds the
// state ready.
SceneState& S() {
    static SceneState state;
    return state;
}

void DestroyRoots(Scene& scene) {
    auto roots = scene.GetRootGameObjects();
    // Destroying one root may destroy another in the list; its Ref then reads as none and is
    // skipped, where a raw pointer would dangle.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyImmediate(r.Get());
}

}  // namespace

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
Scene::~Scene() { roots_.clear(); }

// A destroyed root can still sit in roots_, so this list may be shorter than rootCount().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void SceneManager::RegisterSceneBuilder(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

void SceneManager::SetSceneFileLoader(FileLoader loader) { S().fileLoader = std::move(loader); }

// Once a file loader is installed this is true for every name; whether the file can be read shows
// only when the scene is built.
bool SceneManager::CanLoad(const std::string& name) {
    auto& s = S();
    return s.builders.count(name) > 0 || static_cast<bool>(s.fileLoader);
}

Scene* SceneManager::CreationScene() {
    auto& s = S();
    // A scene under construction comes before the active one, so root objects made by a builder
    // land in the new scene even though it is not active yet.
    if (s.building) return s.building;
    if (!s.active) s.active = CreateScene("Main");
    return s.active;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    s.scenes.push_back(std::make_unique<Scene>(name, s.nextHandle++));
    Scene* scene = s.scenes.back().get();
    if (!s.active) s.active = scene;
    return scene;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) s.active = CreateScene("Main");
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    // The pointer is only compared, never followed. Null, an unloaded scene and the kept scene all
    // give false and leave the active scene unchanged.
    for (auto& sc : s.scenes)
        if (sc.get() == scene) {
            s.active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : S().scenes)
        if (sc->name() == name) return sc.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& s = S();
    return index >= 0 && index < static_cast<int>(s.scenes.size()) ? s.scenes[index].get() : nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.kept) s.kept = std::make_unique<Scene>("DontDestroyOnLoad", s.nextHandle++);
    return s.kept.get();
}

std::vector<Scene*> SceneManager::AllScenesForSearch() {
    std::vector<Scene*> out;
    for (auto& sc : S().scenes) out.push_back(sc.get());
    if (S().kept) out.push_back(S().kept.get());
    return out;
}

GameObject* SceneManager::FindRootObject(const std::string& name) {
    for (Scene* scene : AllScenesForSearch())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!root->IsDestroyed() && root->name() == name) return root;
    return nullptr;
}

bool SceneManager::UnloadScene(const std::string& name) {
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& sc) { return sc->name() == name; });
    if (it == s.scenes.end()) return false;
    Scene* scene = it->get();
    DestroyRoots(*scene);
    scene->loaded_ = false;
    sceneUnloaded.Invoke(scene);
    // Destroy hooks and sceneUnloaded listeners may load or unload other scenes, which invalidates
    // the first iterator. The search goes by pointer because names need not be unique.
    it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& sc) { return sc.get() == scene; });
    std::unique_ptr<Scene> gone = std::move(*it);
    s.scenes.erase(it);
    // The longest-loaded remaining scene takes over as active; with none left, GetActiveScene
    // creates "Main" on demand.
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    return true;
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    auto builder = s.builders.find(name);
    if (builder == s.builders.end() && !s.fileLoader) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has not been loaded.");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from the list, so the names are copied first. Two scenes both called
        // "A" give two entries, and each call removes the first match. The old scenes are gone
        // before the new one is built, so a failed load does not bring them back.
        std::vector<std::string> names;
        for (auto& sc : s.scenes) names.push_back(sc->name());
        for (auto& n : names) UnloadScene(n);
    }
    s.scenes.push_back(std::make_unique<Scene>(name, s.nextHandle++));
    Scene* scene = s.scenes.back().get();
    // A builder may itself load a scene; restoring the previous value lets the outer build go on
    // filling its own scene.
    Scene* previousBuilding = s.building;
    s.building = scene;
    bool ok = true;
    {
        CreationBatch batch;
        if (builder != s.builders.end())
            builder->second(*scene);
        else
            ok = s.fileLoader(name, *scene);
        if (!ok) {
            // A file that fails to load must not leave half a scene behind.
            scene->roots_.clear();
        }
    }
    s.building = previousBuilding;
    if (!ok) {
        // Looked up again by pointer, because the loader may have added or removed scenes while it
        // ran.
        auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& sc) { return sc.get() == scene; });
        s.scenes.erase(it);
        Log::Error("Scene '" + name + "' couldn't be loaded.");
        return nullptr;
    }
    // An additive load becomes active only when no scene is, and this is settled before
    // sceneLoaded listeners run.
    if (mode == LoadSceneMode::Single || !s.active) s.active = scene;
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return Build(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has not been loaded.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    auto* app = Application::Current();
    op->requestFrame_ = app ? app->frameCount() : 0;
    S().pending.push_back(op);
    return op;
}

void SceneManager::UpdatePendingLoads() {
    auto& s = S();
    if (s.pending.empty()) return;
    auto* app = Application::Current();
    int64_t frame = app ? app->frameCount() : 0;
    // Loads complete one after another: one held at 0.9 holds the ones behind it.
    auto op = s.pending.front();
    // A load requested in frame 10 does nothing in that frame, reaches 0.9 in frame 11 and is
    // built in frame 12 at the earliest.
    if (frame <= op->requestFrame_) return;
    if (op->progress < 0.9f) {
        op->progress = 0.9f;
        return;
    }
    if (!op->allowSceneActivation) return;
    // Removed before Build, so that hooks and listeners can queue further loads without disturbing
    // this entry; the local shared pointer keeps the operation alive.
    s.pending.erase(s.pending.begin());
    Scene* scene = Build(op->sceneName_, op->mode_);
    // A failed load still finishes with progress 1 and isDone true, so code waiting on it is
    // released. All fields are set before completed fires.
    op->failed_ = scene == nullptr;
    op->progress = 1.0f;
    op->isDone = true;
    op->completed.Invoke(op.get());
    // Loads queued behind this one start counting from now: after one built in frame 12, the next
    // reaches 0.9 in frame 13 and is built in frame 14.
    for (auto& next : s.pending) next->requestFrame_ = std::max(next->requestFrame_, frame);
}

void SceneManager::Reset() {
    auto& s = S();
    // Dropped loads never complete: a caller still holding one sees isDone stay false.
    s.pending.clear();
    // Every scene goes at once: a disable or destroy hook of one scene's object may reach into
    // another's (a dialog into the player's data, kept across loads), and must find it whole.
    std::vector<GameObject*> roots;
    for (Scene* scene : AllScenesForSearch())
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    Lifecycle::DestroyNow(roots);
    // The roots are gone by now, but unloading scene by scene still raises sceneUnloaded for each.
    std::vector<std::string> names;
    for (auto& sc : s.scenes) names.push_back(sc->name());
    for (auto& n : names) UnloadScene(n);
    if (s.kept) {
        DestroyRoots(*s.kept);
        s.kept.reset();
    }
    // Listeners may have created scenes during the unloads; these go here without an event.
    // Builders, the file loader and the handle counter survive a reset.
    s.scenes.clear();
    s.active = nullptr;
    s.building = nullptr;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* kept = SceneManager::DontDestroyOnLoadScene();
    if (object->scene() == kept) return;
    // Ownership passes from the old scene to this local pointer and then into the kept scene's
    // roots. If it were not stored there, the object would be destroyed on return.
    auto owned = object->DetachFromOwner();
    if (!owned) return;
    object->SetSceneRecursive(kept);
    kept->roots_.push_back(std::move(owned));
}

}  // namespace engine

namespace {
// A fresh game reads no scene file until the start-up installs the loader.
const engine::FreshGame::Entry freshGame{[] { engine::SceneManager::SetSceneFileLoader(nullptr); }};
}  // namespace

#pragma once
// Named engine scenes and the scene manager: single and additive loads, asynchronous loads with
// activation held back at 0.9, objects kept across single loads, and lookups over every loaded
// scene. A scene's content comes from a registered builder (code) or the scene-file loader
// (templates under resources/Worlds/, installed by the asset layer).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    explicit Scene(std::string name, int handle);
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in root order (live ones only).
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct Lifecycle;
    friend void DontDestroyOnLoad(GameObject* object);

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The progress of an asynchronous load. progress stops at 0.9 while allowSceneActivation is
// false; isDone turns true on the frame the scene is activated.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int64_t requestFrame_ = 0;
    bool failed_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using FileLoader = std::function<bool(const std::string& name, Scene& scene)>;

    static void RegisterSceneBuilder(const std::string& name, Builder builder);
    static void SetSceneFileLoader(FileLoader loader);
    static bool CanLoad(const std::string& name);

    // Loads at once. Returns the new scene, or none (logged) when nothing can build it.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames (see AsyncOperation). None when nothing can build it.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(const std::string& name);

    // An empty scene, loaded additively (for tests and code-built worlds).
    static Scene* CreateScene(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene that objects kept across loads live in; not counted among the loaded scenes.
    static Scene* DontDestroyOnLoadScene();
    // The first live root object named `name` among every loaded scene, kept objects last; none
    // when there is none. Services that keep one host object across loads find it again here.
    static GameObject* FindRootObject(const std::string& name);

    // First active component of type T among every loaded scene (kept objects included), in
    // scene order then tree order.
    template <class T>
    static T* FindFirstObjectOfType(bool includeInactive = false) {
        for (Scene* s : AllScenesForSearch())
            for (GameObject* root : s->GetRootGameObjects())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : AllScenesForSearch())
            for (GameObject* root : s->GetRootGameObjects())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    static Event<Scene*, LoadSceneMode> sceneLoaded;
    static Event<Scene*> sceneUnloaded;

    // The scene that new root objects go to (the active one, or the one being built).
    static Scene* CreationScene();

    // Frame-loop entry: advances pending asynchronous loads.
    static void UpdatePendingLoads();
    // Tears every scene down (application shutdown).
    static void Reset();

private:
    static std::vector<Scene*> AllScenesForSearch();
    static Scene* Build(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine

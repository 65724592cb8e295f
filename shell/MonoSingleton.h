#pragma once
// MonoSingleton<T>: the base of the game's managers and feature controllers. Each T is one
// component on a scene object, reached through T::Instance(): the registered instance, else the
// scene's own T, else a temporary one created with a warning. Quitting ends the cycle: from then
// on Instance() is none and nothing is created.
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = m_Instance.Get()) return registered;
        auto* app = engine::Application::Current();
        if (IsShuttingDown() || !app || !app->isPlaying()) return nullptr;
        if (T* found = engine::SceneManager::FindFirstObjectOfType<T>()) {
            m_Instance = found;  // may be before its own creation hook has run
            return found;
        }
        const std::string name = engine::TypeNameOf<T>();
        engine::Log::Warning("No instance of " + name + ", a temporary one is created.");
        auto* holder = engine::GameObject::Create("Temp Instance of " + name);
        T* created = holder->template AddComponent<T>();
        m_Instance = created;
        return created;
    }

    // True once quitting has started in the running application.
    static bool IsShuttingDown() {
        auto* app = engine::Application::Current();
        return app && shuttingDownSerial == app->serial();
    }

    virtual void Init() {}

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = m_Instance.Get();
        if (!registered) {
            m_Instance = self;
            Init();
            return;
        }
        if (registered == self) {
            Init();
            return;
        }
        engine::Log::Error("Another instance of " + GetTypeName() + " is already exist! Destroying self...");
        engine::DestroyImmediate(gameObject());
    }

    void OnDestroy() override {
        if (m_Instance.Get() == static_cast<T*>(this)) m_Instance = nullptr;
    }

    void OnApplicationQuit() override {
        m_Instance = nullptr;
        if (auto* app = engine::Application::Current()) shuttingDownSerial = app->serial();
    }

private:
    // A fresh game has no registered instance.
    static inline engine::Fresh<engine::Ref<T>> m_Instance;
    // The application in which quitting began; a new application (a new test) starts afresh.
    static inline uint64_t shuttingDownSerial = 0;
};

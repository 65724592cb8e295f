#pragma once
// Light find-or-create singletons without messages. Singleton<T> serves the online layer's
// components; SingletonDontDestroy<T> also keeps its object across scene loads.
#include "platform/core/Component.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace detail {

template <class T, bool KeepAcrossLoads>
class LightSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = _instance.Get()) return registered;
        if (T* found = engine::SceneManager::FindFirstObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        auto* holder = engine::GameObject::Create();
        T* created = holder->template AddComponent<T>();
        _instance = created;
        return created;
    }
    static bool IsNull() { return !_instance; }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        if (!registered || registered == self) {
            _instance = self;
            if constexpr (KeepAcrossLoads) engine::DontDestroyOnLoad(gameObject());
            return;
        }
        if constexpr (KeepAcrossLoads)
            engine::DestroyImmediate(gameObject());
        else
            engine::DestroyImmediate(this);
    }

    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline engine::Fresh<engine::Ref<T>> _instance;
};

}  // namespace detail

template <class T>
class Singleton : public detail::LightSingleton<T, false> {};

template <class T>
class SingletonDontDestroy : public detail::LightSingleton<T, true> {};

// Marks a scene object (with everything under it) to be kept across scene loads.
class DontDestroyObject : public SingletonDontDestroy<DontDestroyObject> {};

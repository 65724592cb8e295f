#pragma once
// Base of SDK components that live on the SDK host: the instance is the host object's T, added
// on first use. A T created anywhere keeps its object across scene loads, and one created while
// another is registered removes itself (the component only).
#include "online/sdk/FGameObj.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

template <class T>
class FMonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = instance.Get()) return registered;
        T* made = FGameObj::AddIfNotExist<T>();
        if (!instance.Get()) instance = made;
        return instance.Get();
    }

protected:
    void Awake() override {
        engine::GameObject* root = gameObject();
        while (root->parent()) root = root->parent();
        engine::DontDestroyOnLoad(root);
        T* self = static_cast<T*>(this);
        if (T* registered = instance.Get(); registered && registered != self) {
            engine::Destroy(this);
            return;
        }
        instance = self;
    }

private:
    static inline engine::Ref<T> instance;
};

#pragma once
// The small dependency-injection container gameplay uses: a lifetime scope (a component in a
// scene) registers instances by type, resolves them (asking its parent scope for what it does
// not hold), hands them to the registered objects that want injection, and starts its entry
// points once built.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/inject/MessageBroker.h"

namespace engine {

class LifetimeScope;

class Resolver {
public:
    explicit Resolver(const LifetimeScope* scope) : scope_(scope) {}
    // The instance registered as T here or in a parent scope; none when no scope has one.
    template <class T>
    T* Resolve() const;

private:
    const LifetimeScope* scope_;
};

// Objects that want their references filled when the scope is built.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(const Resolver& resolver) = 0;
};

// Entry points: started once, after the whole scope is built and injected.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class ContainerBuilder {
public:
    // A plain object created by the container, one per scope.
    template <class T, class... Args>
    T* Register(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Add(typeid(T), raw, owned, AsInjectable(raw), nullptr);
        return raw;
    }
    // An existing object (a scene component) registered as itself.
    template <class T>
    void RegisterComponent(T* instance) {
        if (!instance) return;
        Add(typeid(T), instance, nullptr, AsInjectable(instance), nullptr);
    }
    // A plain object that is also started once the scope is built.
    template <class T, class... Args>
    T* RegisterEntryPoint(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Add(typeid(T), raw, owned, AsInjectable(raw), static_cast<IStartable*>(raw));
        return raw;
    }
    // A broker for messages of type T.
    template <class T>
    MessageBroker<T>* RegisterMessageBroker() {
        return Register<MessageBroker<T>>();
    }

private:
    friend class LifetimeScope;
    struct Registration {
        void* instance;
        std::shared_ptr<void> owner;
        IInjectable* injectable;
        IStartable* startable;
    };
    template <class T>
    static IInjectable* AsInjectable(T* p) {
        if constexpr (std::is_base_of_v<IInjectable, T>)
            return static_cast<IInjectable*>(p);
        else
            return nullptr;
    }
    void Add(std::type_index type, void* instance, std::shared_ptr<void> owner, IInjectable* inj, IStartable* start) {
        order_.push_back(type);
        entries_[type] = Registration{instance, std::move(owner), inj, start};
    }
    std::unordered_map<std::type_index, Registration> entries_;
    std::vector<std::type_index> order_;
};

class LifetimeScope : public Behaviour {
public:
    // The scope asked for what this one does not hold. Set before the scope is built, or give
    // parentTypeName to find the parent among the loaded scenes when this one builds.
    void SetParent(LifetimeScope* parent) { parent_ = parent; }
    std::string parentTypeName;

    bool IsBuilt() const { return built_; }
    LifetimeScope* Parent() const { return parent_.Get(); }

    template <class T>
    T* Resolve() const {
        for (const LifetimeScope* s = this; s; s = s->Parent()) {
            auto it = s->registry_.entries_.find(typeid(T));
            if (it != s->registry_.entries_.end()) return static_cast<T*>(it->second.instance);
        }
        return nullptr;
    }

    // Builds at once (normally the creation hook does it).
    void Build();

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
    void Awake() override { Build(); }

private:
    Ref<LifetimeScope> parent_;
    ContainerBuilder registry_;
    bool built_ = false;
};

template <class T>
T* Resolver::Resolve() const {
    return scope_ ? scope_->Resolve<T>() : nullptr;
}

}  // namespace engine

#pragma once
// The SDK's registration table: which classes implement the SDK's module and service interfaces,
// in the fixed order in which they are made and run. The order is the type table's below, not
// the order of registration: a module registers under its name from whatever library builds it,
// and still takes its place. Names the table does not know come after its own, in registration
// order. Registering a name again replaces its entry. Thread-safe.
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "online/sdk/FGameObj.h"
#include "online/sdk/FSdkException.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FGenerics {
public:
    // The SDK's classes in declaration order: the initialisation modules first (advertising id,
    // the SDK's own, the mediation pause forwarder, the analytics start-up, the A/B download),
    // then the continue and stop services.
    static constexpr std::array<std::string_view, 7> TypeTable = {"OrvexAdvertisingId",
                                                                  "OrvexSDKInit",
                                                                  "OrvexInitMediationEvent",
                                                                  "OrvexInitFirebase",
                                                                  "OrvexConfig::FConfigInit",
                                                                  "FThreadService",
                                                                  "FDataPool"};

    // Files T under the interfaces it implements. The name defaults to T's type name; a factory
    // in place of T's parameterless constructor serves classes that make theirs otherwise.
    template <class T, class... Interfaces>
    static void Register(std::string_view name = {}, std::function<std::shared_ptr<T>()> factory = {}) {
        Add(MakeEntry<T, Interfaces...>(name, std::move(factory)));
    }
    static void Unregister(std::string_view name);

    // A new list with one new instance of every class registered for Interface, in table order.
    // A class whose creation fails is left out without a message.
    template <class Interface>
    static std::vector<std::shared_ptr<Interface>> GetInstances() {
        std::vector<std::shared_ptr<Interface>> instances;
        for (const auto& make : FactoriesFor(std::type_index(typeid(Interface)))) {
            try {
                auto made = make();
                if (made) instances.push_back(std::static_pointer_cast<Interface>(made));
            } catch (...) {
            }
        }
        return instances;
    }

    // One instance of T: a component is taken from or added to the SDK host (and lives there;
    // the pointer does not own it), anything else is made with its parameterless constructor.
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        std::shared_ptr<T> made;
        if constexpr (std::derived_from<T, engine::Component>) {
            if (T* component = FGameObj::AddIfNotExist<T>()) made = std::shared_ptr<T>(component, [](T*) {});
        } else {
            made = std::make_shared<T>();
        }
        if (!made) throw FSdkException("Failed to created instance of type: " + engine::TypeNameOf<T>());
        return made;
    }

private:
    using Factory = std::function<std::shared_ptr<void>()>;
    struct Entry {
        std::string name;
        std::vector<std::pair<std::type_index, Factory>> factories;
    };

    template <class T, class... Interfaces>
    static Entry MakeEntry(std::string_view name, std::function<std::shared_ptr<T>()> factory) {
        static_assert(sizeof...(Interfaces) > 0, "name the interfaces T is registered for");
        static_assert((std::derived_from<T, Interfaces> && ...));
        Entry entry;
        entry.name = name.empty() ? engine::TypeNameOf<T>() : std::string(name);
        std::function<std::shared_ptr<T>()> make = std::move(factory);
        if constexpr (std::is_default_constructible_v<T>) {
            if (!make) make = &GetInstance<T>;
        }
        if (!make) throw FSdkException("No way to make an instance of type: " + entry.name);
        (entry.factories.emplace_back(
             std::type_index(typeid(Interfaces)),
             [make] { return std::static_pointer_cast<void>(std::static_pointer_cast<Interfaces>(make())); }),
         ...);
        return entry;
    }

    static void Add(Entry entry);
    static void Insert(Entry entry);
    // The SDK core's own classes, filed before anything else reads or changes the table.
    static void EnsureCore();
    static std::vector<Factory> FactoriesFor(std::type_index interface);
};

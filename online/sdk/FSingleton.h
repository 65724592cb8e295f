#pragma once
// Base of the SDK's plain singletons: one instance of T, made with its parameterless constructor
// on first use and kept for the life of the process.
template <class T>
class FSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    FSingleton() = default;
    ~FSingleton() = default;
};

#pragma once
// Components and behaviours: the pieces of game logic attached to scene objects. The engine
// calls their hooks in the order the frame loop (Application) writes down: creation (Awake) once
// when the object is first active, OnEnable each time it becomes active and enabled, Start once
// before the first update, then the per-frame hooks, OnDisable and OnDestroy. Lifecycle.h holds
// the rules for when each runs.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Application;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;

    // Whether the creation hook has run (the object was active in the hierarchy at least once).
    bool IsAwake() const { return awake_; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    virtual void Awake() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Application;
    friend struct Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool awake_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. The routine stops when this object is
    // deactivated or destroyed. An inactive object cannot start one (logged, none returned).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

private:
    friend class GameObject;
    friend class Application;
    friend struct Lifecycle;

    bool enabled_ = true;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    int updateIndex_ = -1;  // slot in the application's behaviour list
};

}  // namespace engine

#pragma once
// A figure's animation state: bool and trigger parameters, a current state name, and an
// optional controller whose transitions move between states on those parameters (checked once
// a frame, after the updates). There are no clips: what the world layer shows of it is a pose
// read from the bool parameters "Sit" (the figure drawn squashed onto its feet) and "Walk" (a
// bob and a slight lean), applied to every renderer below the animator's object while the
// animator is enabled. Play(state) jumps to a state by name. Owned by its object.
//
// Parameters need no declaring: setting one makes it. A controller may still declare them
// with their defaults; a trigger stays set until a transition uses it or it is reset.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace engine {

struct AnimatorCondition {
    std::string parameter;
    bool value = true;  // for a trigger: met while the trigger is set
};

struct AnimatorTransition {
    std::string from;  // empty: from any state other than `to`
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
};

struct AnimatorController {
    std::string defaultState;
    std::vector<std::string> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::pair<std::string, bool>> bools;  // declared bool parameters and defaults
    std::vector<std::string> triggers;
};

enum class AnimatorPose { Idle, Walk, Sit };

class Animator : public Behaviour {
public:
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kSit = "Sit";

    ~Animator() override;

    // Resets the parameters to the controller's defaults and the state to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to the state. With a controller, a state it does not have is refused (logged).
    void Play(std::string_view stateName);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(std::string_view stateName) const { return state_ == stateName; }

    // What the renderer shows now: Sit over Walk over Idle.
    AnimatorPose pose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Met(const AnimatorTransition& transition) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::string state_;

    // No fields: a figure's template names its animator, whose parameters start unset.
    NAMED_FIELDS(Animator, Behaviour)
};

}  // namespace engine

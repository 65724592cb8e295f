#pragma once
// An object's animation state: bool and trigger parameters, a current state name, and an
// optional controller whose transitions move between states on those parameters (checked once
// a frame, after the updates). A figure's look comes from a pose read from the bool parameters
// "Sit" (the figure drawn squashed onto its feet) and "Walk" (a bob and a slight lean), applied to
// every renderer below the animator's object while the animator is enabled. Play(state) jumps to
// a state by name.
//
// A state may have a keyframe clip (AnimationClip.h): the template lists the animator's clips by
// asset path, each playing under its own name. While the current state has one, it is sampled
// once a frame, after the updates and tweens, on scaled time, and written into the objects below
// the animator's object. Owned by its object.
//
// Parameters need no declaring: setting one makes it. A controller may still declare them
// with their defaults; a trigger stays set until a transition uses it or it is reset.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/AnimationClip.h"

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

    // Jumps to the state, its clip (if it has one) from the start. With a controller, a state it
    // does not have and no clip plays is refused (logged).
    void Play(std::string_view stateName);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(std::string_view stateName) const { return state_ == stateName; }

    // What the renderer shows now: Sit over Walk over Idle.
    AnimatorPose pose() const;

    // The clips the template lists; a state's clip is the one named after it.
    const std::vector<AssetRef<AnimationClip>>& clips() const { return clips_; }
    void SetClips(std::vector<AssetRef<AnimationClip>> clips);
    // The clip of the current state, none when the state has none; and its time inside it.
    const AnimationClip* playingClip() const { return playing_.get(); }
    float clipTime() const { return playing_ ? playing_->LocalTime(elapsed_) : 0.0f; }
    // The state a clip plays under: its own name, else its asset's.
    static std::string StateOf(const AnimationClip& clip, const AssetRef<AnimationClip>& ref);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Met(const AnimatorTransition& transition) const;
    void EnterState(std::string state);
    std::shared_ptr<const AnimationClip> ClipFor(std::string_view state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::string state_;
    std::vector<AssetRef<AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    double elapsed_ = 0;

    // Parameters start unset; a template lists the clips only.
    NAMED_FIELDS(Animator, Behaviour, (clips, clips_))
};

}  // namespace engine

/*
 * Runs a small state machine over named bools and triggers, and plays the clip that belongs to the
 * current state. LateUpdate drives it: it takes the first transition whose conditions hold, or
 * else advances the clip and writes it into the objects. The clip is looked up when the state,
 * controller or clip list changes and is then kept in playing_, so frames do no searching.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

Animator::~Animator() {
    RenderRegistry::Leave(RenderRegistry::Current().animators, this);
}

// Everything is cleared first, so passing null leaves no parameters, state or clip. The default
// state's clip is chosen but not written yet; the next LateUpdate that takes no transition does
// that.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_.clear();
    triggers_.clear();
    state_.clear();
    playing_.reset();
    elapsed_ = 0;
    if (!controller_) return;
    for (const auto& [name, value] : controller_->bools) bools_[name] = value;
    for (const auto& name : controller_->triggers) triggers_[name] = false;
    state_ = controller_->defaultState;
    playing_ = ClipFor(state_);
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

// A name is refused only when the controller lists states, this is not among them and no clip
// answers to it. Playing the current state again restarts its clip.
void Animator::Play(std::string_view stateName) {
    if (controller_ && !controller_->states.empty() &&
        std::find(controller_->states.begin(), controller_->states.end(), stateName) ==
            controller_->states.end() &&
        !ClipFor(stateName)) {
        Log::Warning("Animator on '" + name() + "': no state named '" + std::string(stateName) + "'.");
        return;
    }
    EnterState(std::string(stateName));
}

// The state stays, but its clip is looked up afresh and starts over.
void Animator::SetClips(std::vector<AssetRef<AnimationClip>> clips) {
    clips_ = std::move(clips);
    playing_ = ClipFor(state_);
    elapsed_ = 0;
}

// An unnamed clip at "Animations/SortBoosterDemo" plays under "SortBoosterDemo".
std::string Animator::StateOf(const AnimationClip& clip, const AssetRef<AnimationClip>& ref) {
    if (!clip.name.empty()) return clip.name;
    const auto slash = ref.path().rfind('/');
    return slash == std::string::npos ? ref.path() : ref.path().substr(slash + 1);
}

// If two clips share a state name, the earlier in the list wins.
std::shared_ptr<const AnimationClip> Animator::ClipFor(std::string_view state) const {
    if (state.empty()) return nullptr;
    for (const auto& ref : clips_) {
        auto clip = ref.Get();
        if (clip && StateOf(*clip, ref) == state) return clip;
    }
    return nullptr;
}

void Animator::EnterState(std::string state) {
    state_ = std::move(state);
    playing_ = ClipFor(state_);
    elapsed_ = 0;
    // The first frame of the clip shows at once, not a frame late.
    if (playing_ && gameObject()) playing_->Apply(*gameObject(), 0);
}

AnimatorPose Animator::pose() const {
    if (GetBool(kSit)) return AnimatorPose::Sit;
    if (GetBool(kWalk)) return AnimatorPose::Walk;
    return AnimatorPose::Idle;
}

bool Animator::Met(const AnimatorTransition& t) const {
    // Without this, a transition with an empty `from` would re-enter its own target every frame
    // and hold the clip at its start.
    if (t.to == state_) return false;
    if (!t.from.empty() && t.from != state_) return false;
    for (const auto& c : t.conditions) {
        // A name known as a trigger hides a bool of the same name, even after the trigger is
        // reset. A parameter never set reads as false, so a condition that wants false is met by
        // it.
        const auto trigger = triggers_.find(c.parameter);
        const bool value = trigger != triggers_.end() ? trigger->second : GetBool(c.parameter);
        if (value != c.value) return false;
    }
    return true;
}

void Animator::LateUpdate() {
    if (controller_) {
        for (const auto& t : controller_->transitions) {
            if (!Met(t)) continue;
            // Only the triggers named by the transition taken are used up; others stay set for
            // later frames.
            for (const auto& c : t.conditions) {
                auto trigger = triggers_.find(c.parameter);
                if (trigger != triggers_.end()) trigger->second = false;  // a trigger is used up
            }
            EnterState(t.to);
            return;  // one transition a frame; the new state's clip started at its first key
        }
    }
    if (!playing_ || !gameObject()) return;
    // Time advances before sampling, as EnterState has already shown time 0.
    elapsed_ += Time::deltaTime();
    playing_->Apply(*gameObject(), playing_->LocalTime(elapsed_));
}

void Animator::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().animators, this);
}

void Animator::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().animators, this);
}

}  // namespace engine

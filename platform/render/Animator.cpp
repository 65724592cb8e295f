#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

Animator::~Animator() {
    RenderRegistry::Leave(RenderRegistry::Current().animators, this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_.clear();
    triggers_.clear();
    state_.clear();
    if (!controller_) return;
    for (const auto& [name, value] : controller_->bools) bools_[name] = value;
    for (const auto& name : controller_->triggers) triggers_[name] = false;
    state_ = controller_->defaultState;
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

void Animator::Play(std::string_view stateName) {
    if (controller_ && !controller_->states.empty() &&
        std::find(controller_->states.begin(), controller_->states.end(), stateName) ==
            controller_->states.end()) {
        Log::Warning("Animator on '" + name() + "': no state named '" + std::string(stateName) + "'.");
        return;
    }
    state_ = std::string(stateName);
}

AnimatorPose Animator::pose() const {
    if (GetBool(kSit)) return AnimatorPose::Sit;
    if (GetBool(kWalk)) return AnimatorPose::Walk;
    return AnimatorPose::Idle;
}

bool Animator::Met(const AnimatorTransition& t) const {
    if (t.to == state_) return false;
    if (!t.from.empty() && t.from != state_) return false;
    for (const auto& c : t.conditions) {
        const auto trigger = triggers_.find(c.parameter);
        const bool value = trigger != triggers_.end() ? trigger->second : GetBool(c.parameter);
        if (value != c.value) return false;
    }
    return true;
}

void Animator::LateUpdate() {
    if (!controller_) return;
    for (const auto& t : controller_->transitions) {
        if (!Met(t)) continue;
        for (const auto& c : t.conditions) {
            auto trigger = triggers_.find(c.parameter);
            if (trigger != triggers_.end()) trigger->second = false;  // a trigger is used up
        }
        state_ = t.to;
        return;  // one transition a frame
    }
}

void Animator::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().animators, this);
}

void Animator::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().animators, this);
}

}  // namespace engine

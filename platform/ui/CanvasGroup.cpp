/*
 * Answers how visible and how responsive an object is by walking from it up through its ancestors
 * and combining the groups the UI system lists for each. Enabling or disabling a group is reported
 * to that system. The three queries share one walk, and a null object gives the neutral answer:
 * alpha 1, interaction and raycasts allowed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UISystem.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

void CanvasGroup::OnEnable() {
    UISystem::NoteEnabled(this, true);
}
void CanvasGroup::OnDisable() {
    UISystem::NoteEnabled(this, false);
}

namespace {

// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroupUp(const GameObject* object, F&& f) {
    for (const GameObject* g = object; g; g = g->parent()) {
        const auto* groups = UISystem::GroupsOn(g);
        if (!groups) continue;
        bool stop = false;
        for (CanvasGroup* group : *groups) {
            f(*group);
            // The flag ends the walk only after the other groups on this same object are visited
            // too.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    // A group at 0.5 inside one at 0.4 gives 0.2.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine

/*
 * Sets a figure's colour and its two animator flags, doing nothing where a needed reference is
 * missing.
 */
#include "gameplay/PassengerAnim.h"

#include "gameplay/PassengerManager.h"

void PassengerAnim::ChangeColor(int colorType) {
    PassengerManager* manager = PassengerManager::Instance();
    if (!manager || !MeshRenderer) return;
    // Figures of one colour share this material, so editing it in place would recolour them all.
    if (auto material = manager->MaterialFor(colorType)) MeshRenderer->SetSharedMaterial(std::move(material));
}

void PassengerAnim::Run() {
    if (animator) animator->SetBool(ANIM_WALK, true);
}

void PassengerAnim::Idle() {
    if (animator) animator->SetBool(ANIM_WALK, false);
}

void PassengerAnim::Sit() {
    if (animator) animator->SetBool(ANIM_SIT, true);
}

void PassengerAnim::Stand() {
    if (!animator) return;
    animator->SetBool(ANIM_WALK, false);
    animator->SetBool(ANIM_SIT, false);
}

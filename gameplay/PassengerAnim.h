#pragma once
// The visual of one passenger: a stick figure whose body takes the passenger's colour and whose
// animator carries the "Walk" and "Sit" flags. Pooled by the passenger manager and lent to a
// Passenger while it is in view; it comes back standing and idle each time it is taken.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"

class PassengerAnim : public engine::Behaviour {
    ENGINE_TYPE_NAME("PassengerAnim")

public:
    static constexpr const char* ANIM_WALK = "Walk";
    static constexpr const char* ANIM_SIT = "Sit";

    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Ref<engine::Animator> animator;
    FIELDS(PassengerAnim, engine::Behaviour, MeshRenderer, animator)

    // The passenger manager's shared material for that colour id; nothing for an unknown id.
    void ChangeColor(int colorType);
    void Run();
    void Idle();
    void Sit();
    // Standing and idle again: nothing else clears "Sit" once a seated figure goes back to the pool.
    void Stand();
};

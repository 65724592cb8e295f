#pragma once
// A value set in a scene; nothing in the code reads or writes it.
#include <cstdint>

#include "platform/core/Component.h"

class TempValueHolder : public engine::Behaviour {
public:
    int32_t heldValue = 0;
};

#pragma once
// A developer's demo of the warehouse logs: four button handlers, each sending one sample record
// through DWHLog. Nothing in the game binds them; a scene that wants the demo binds buttons to
// them.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

class TestScript : public engine::Behaviour {
    ENGINE_TYPE_NAME("TestScript")

public:
    FIELDS(TestScript, engine::Behaviour)

    void SendResourceLog();
    void SendInAppLog();
    void SendLevelLog();
    void SendAdLog();
};

#pragma once
// A full-screen input blocker that animations switch on while they must not be interrupted. A
// manager of the first scene (MonoSingleton). Calls are not counted: the last one wins, so a
// caller that blocks twice and unblocks once leaves input free.
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/MonoSingleton.h"

class BlockerEveryThing : public MonoSingleton<BlockerEveryThing> {
public:
    engine::Ref<engine::GameObject> panel;  // catches every touch while active; may be none
    bool isBlocking = false;

    FIELDS(BlockerEveryThing, engine::Behaviour, panel)

    static void Block(bool isOn);
    void ShowBlock(bool isOn);
    // Queued home actions wait while it holds.
    static bool IsBlocking();
};

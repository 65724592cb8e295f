/*
 * Forwards static block requests to the single instance, which switches its panel and records the
 * state.
 */
#include "shell/BlockerEveryThing.h"

void BlockerEveryThing::Block(bool isOn) {
    // Without an instance the request is dropped, not remembered.
    if (BlockerEveryThing* blocker = Instance()) blocker->ShowBlock(isOn);
}

void BlockerEveryThing::ShowBlock(bool isOn) {
    if (panel) panel->SetActive(isOn);
    isBlocking = isOn;
}

bool BlockerEveryThing::IsBlocking() {
    BlockerEveryThing* blocker = Instance();
    return blocker && blocker->isBlocking;
}

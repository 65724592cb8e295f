#pragma once
// Binds the button on its object to the close handler of the dialog above it, so a template's
// close button needs no code of its dialog. Owned by the button's object.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

class CloseDialogButton : public engine::Behaviour {
public:
    FIELDS(CloseDialogButton, engine::Behaviour)

protected:
    void Awake() override;
};

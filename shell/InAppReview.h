#pragma once
// InAppReview: the store's review flow, asked for by the settings' rating button. The flows hand
// the request to the device's review service and end at the end of the frame; DirectlyOpen opens
// the store page link. A MonoSingleton; main thread only.
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class InAppReview : public MonoSingleton<InAppReview> {
public:
    FIELDS(InAppReview, engine::Behaviour)

    void RequestReview();
    void LaunchReview();
    void LinkToStore();
    void DirectlyOpen();

private:
    engine::Routine ReviewFlow();
};

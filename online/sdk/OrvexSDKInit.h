#pragma once
// The SDK core's own initialisation module: it has nothing to set up and waits one frame.
#include "online/sdk/IFInit.h"

class OrvexSDKInit : public IFInit {
public:
    FEnumerator Init() override;
};

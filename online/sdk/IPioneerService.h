#pragma once
// An SDK service that runs when the application continues, before the SDK host's continue
// event. Instances are made for the host's list from the registration table (FGenerics).
class IPioneerService {
public:
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

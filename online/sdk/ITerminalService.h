#pragma once
// An SDK service that runs when the application stops, after the SDK host's stop event (the data
// pool writes its file here). Instances are made for the host's list from the registration table.
class ITerminalService {
public:
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

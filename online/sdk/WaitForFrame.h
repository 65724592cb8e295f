#pragma once
// A sequence that waits a given number of frames.
#include <memory>

#include "online/sdk/Sequence.h"

class WaitForFrame : public Sequence<> {
public:
    explicit WaitForFrame(int frames) : frames(frames) {}

    std::shared_ptr<FRoutine> Enumerator() override { return Run(frames).Share(); }

private:
    static FEnumerator Run(int frames);

    int frames;
};

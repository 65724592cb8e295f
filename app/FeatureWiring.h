#pragma once
// Where the features built apart meet: every seam through which one library reaches another's
// class is set here to the real class, once at start-up after the managers exist. The gameplay
// layer's home queue (InLevelHomeQueueSeam) is wired in a translation unit of its own.
class FeatureWiring {
public:
    static void Install();

private:
    static void InstallGameplayQueue();
};

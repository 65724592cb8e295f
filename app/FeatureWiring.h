#pragma once
// Where the features built apart meet: every seam through which one library reaches another's
// class is set here to the real class, once at start-up after the managers exist.
class FeatureWiring {
public:
    static void Install();
};

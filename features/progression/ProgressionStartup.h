#pragma once
// The progression screens' start-up: the component types their templates name, and the hooks
// they install in the data layer (the new-season presenter, the daily login's readiness).
class ProgressionStartup {
public:
    static void RegisterComponents();
    static void Install();
};

#pragma once
// Start-up of the bag screens: the component types their templates name, and the opening dialog
// installed as the bag handler's presenter (Install, which registers too).
class BagsStartup {
public:
    static void RegisterComponents();
    static void Install();
};

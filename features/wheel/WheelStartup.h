#pragma once
// Start-up of the wheel screens: the component types their templates name.
class WheelStartup {
public:
    static void RegisterComponents();
};

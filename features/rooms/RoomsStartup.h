#pragma once
// Start-up of the rooms: the component types their templates name, and the end of a room game
// handed to the launcher (Install, which registers too).
class RoomsStartup {
public:
    static void RegisterComponents();
    static void Install();
};

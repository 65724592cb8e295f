#pragma once
// The live events' share of starting the game: the event kinds' classes installed in the event
// registry, the component types their templates name, their managers, and the hooks through
// which the lower layers reach them (the level start's rush-hour check, the loading sequence's
// ranking check).
class EventsStartup {
public:
    // Before the first scene loads.
    static void Register();
    // With the other first-scene managers.
    static void CreateManagers();
};

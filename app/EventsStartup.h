#pragma once
// The live events' share of starting the game: the event kinds' classes installed in the event
// registry, the component types their templates name, their managers, and the hooks through
// which the lower layers reach them (the level start's rush-hour check, the loading sequence's
// ranking check).
namespace engine {
class GameObject;
}
class EventPage;

class EventsStartup {
public:
    // Before the first scene loads.
    static void Register();
    // With the other first-scene managers.
    static void CreateManagers();

    // The home screen's one entry to the live events, for the home layer's page manager:
    // BuildEventPage once, into the pager's page 4 (the page's ParseData on every focus of that
    // page); OnHomeSceneSetUp each time the home screen is set up (the rush-hour icon shown or
    // hidden, the rush-hour notice appended to the home pop-up queue).
    static EventPage* BuildEventPage(engine::GameObject* pageParent);
    static void OnHomeSceneSetUp();
};

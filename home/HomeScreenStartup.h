#pragma once
// Start-up of the home screen's pages, icons, level map and level track: the component types its
// templates name, and the hand-over from the home screen's start step to the page manager and
// from the level track's unlocks to the home walk-throughs. Called once from the application's
// start, after the player data's own start-up hooks.
class HomeScreenStartup {
public:
    static void RegisterComponents();
    static void Install();
};

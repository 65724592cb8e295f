#pragma once
// Start-up of the home layer: the component types its templates name, and its first-scene
// managers (the home action queue and the home tutorial's overlay canvas), kept across scene
// loads. Called once from the application's start.
class HomeStartup {
public:
    static constexpr const char* kTutorialCanvas = "Prefabs/TutorialCanvas";

    static void RegisterComponents();
    static void CreateManagers();
};

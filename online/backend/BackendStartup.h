#pragma once
// The backend's share of starting the game: the kept objects of the analytics-and-messaging
// manager and of the social faces, made before the first frame so that the manager asks the
// services at its first start step.
class BackendStartup {
public:
    static void CreateManagers();
};

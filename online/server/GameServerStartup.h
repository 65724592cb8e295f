#pragma once
// The game server's share of starting the game: the kept objects of the connection, the sync
// record, the login gate, the level-set check and the notice panel, made on the first scene
// (nothing in play waits for them), and the gameplay's stars report handed to the login gate.
class GameServerStartup {
public:
    static void CreateManagers();
    // The stars report through the real gate (also done by CreateManagers).
    static void InstallSeams();
};

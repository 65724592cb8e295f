#pragma once
// A second holder of one remote-tuned value, the player's user type, kept under its own stored
// key. No load ever fills it, so its getter reads the stored copy (0 when none was stored) and
// its setter writes that copy at once.
#include <cstdint>

class RemoteConfigsManager {
public:
    static constexpr const char* KEY_USER_TYPE = "Key_User_Type";

    static inline bool isLoadRemoteConfig = false;

    static int32_t UserType();
    static void UserType(int32_t value);

    // Forgets the in-memory copy (a new run over the same settings).
    static void ResetForRun();

private:
    static inline int32_t userType = 0;
};

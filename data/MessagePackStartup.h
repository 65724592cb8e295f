#pragma once
// Installs the save's encoding options as the defaults, once, before the first scene loads. The
// per-class formatters themselves need no registration: the key tables are found at compile time.
class MessagePackStartup {
public:
    static bool serializerRegistered;
    static void Initialize();
};

/*
 * Puts the save codec's default options back to a freshly constructed Options once; later calls
 * return early.
 */
#include "data/MessagePackStartup.h"

#include "platform/codec/SaveKeys.h"

bool MessagePackStartup::serializerRegistered = false;

void MessagePackStartup::Initialize() {
    if (serializerRegistered) return;
    engine::save::DefaultOptions() = engine::save::Options{};
    serializerRegistered = true;
}

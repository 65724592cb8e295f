#include "platform/core/Log.h"

int main() {
    engine::Log::Info("kelvora");
    return 0;
}

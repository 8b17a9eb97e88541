// The game's entry point.
#include "engine/base/Log.h"

int main() {
    vr::Log::Info("Velvetrow");
    return 0;
}

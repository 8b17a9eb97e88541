// A listener that counts the events it hears, with or without their arguments.
#pragma once
#include "core/EventBus.h"
#include "engine/scene/Object.h"

namespace vr::test {

struct EventCounter : Object {
    int calls = 0;
    void On() { ++calls; }
    void OnArray(const EventArgs&) { ++calls; }
};

}  // namespace vr::test

/*
 * Keeps the pointer in the current CoreState's store, null until Set is called; replacing it frees
 * nothing here.
 */
#include "services/OnlineServices.h"

#include "core/CoreState.h"

namespace vr {
namespace {

struct ServicesSlot {
    Backends* backends = nullptr;
};

}  // namespace

Backends* OnlineServices::Get() { return CoreState::Current().Store<ServicesSlot>().backends; }

void OnlineServices::Set(Backends* backends) { CoreState::Current().Store<ServicesSlot>().backends = backends; }

}  // namespace vr

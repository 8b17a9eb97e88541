/*
 * Runs two log reports on a repeating timer, both through Repeat, which takes the report as a
 * member pointer. Instance finds or makes the printer of the current CoreState. Each Start method
 * sets its flag before scheduling and nothing here clears it, so a second request for the same
 * report returns at once.
 */
#include "debug/DebugAssetPrinter.h"

#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/MemoryU.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(DebugAssetPrinter)

namespace {
struct Held {
    Ref<DebugAssetPrinter> instance;
};
}  // namespace

DebugAssetPrinter* DebugAssetPrinter::Instance() {
    Held& held = CoreState::Current().Store<Held>();
    // A printer already being destroyed counts as none, so a fresh one with both flags false takes
    // its place in the store.
    if (DebugAssetPrinter* printer = held.instance.Get(); printer && !printer->Destroying()) return printer;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return nullptr;
    World& world = engine->GetWorld();
    Node& node = world.CreateNode("DebugAssetPrinter", &world.PersistentRoot());
    held.instance = Ref<DebugAssetPrinter>(&node.Add<DebugAssetPrinter>());
    return held.instance.Get();
}

void DebugAssetPrinter::StartPrintAssetInfo() {
    if (isPrintingAssetInfo) return;
    isPrintingAssetInfo = true;
    Repeat(&DebugAssetPrinter::StartPrintAssetInfo_);
}

void DebugAssetPrinter::StartPrintMemoryInfo() {
    if (isPrintingMemoryInfo) return;
    isPrintingMemoryInfo = true;
    Repeat(&DebugAssetPrinter::StartPrintMemoryInfo_);
}

void DebugAssetPrinter::StartPrintAssetInfo_() { AddressU::PrintLoadedAssets(); }
void DebugAssetPrinter::StartPrintMemoryInfo_() { MemoryU::PrintMemoryStatics(); }

void DebugAssetPrinter::Repeat(void (DebugAssetPrinter::*report)()) {
    // A report outlives scene switches; it ends only with the printer, at the game's end.
    CallOptions options;
    options.owner = Ref<DebugAssetPrinter>(this);
    options.life = CallLife::Global;
    // The callback holds a Ref and looks the printer up at each call, so a tick that finds it gone
    // does nothing.
    Ref<DebugAssetPrinter> self(this);
    GetWorld().Calls().Every(
        0, kEverySeconds,
        [self, report] {
            if (DebugAssetPrinter* printer = self.Get()) (printer->*report)();
        },
        options);
}

}  // namespace vr

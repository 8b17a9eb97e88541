// Two reports a developer starts while looking into memory: the assets the cache holds and the memory the engine's
// objects take, each written to the log at once and then every 5 s until the game ends. The printer keeps itself on
// a node of its own that scene switches leave alone.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class DebugAssetPrinter : public Component {
    VR_COMPONENT(DebugAssetPrinter, Component)
public:
    static constexpr float kEverySeconds = 5;

    // The printer, made on first use.
    static DebugAssetPrinter* Instance();

    bool isPrintingAssetInfo = false;
    bool isPrintingMemoryInfo = false;

    // Starting a report that runs already does nothing.
    void StartPrintAssetInfo();
    void StartPrintMemoryInfo();
    void StartPrintAssetInfo_();
    void StartPrintMemoryInfo_();

private:
    void Repeat(void (DebugAssetPrinter::*report)());
};

}  // namespace vr

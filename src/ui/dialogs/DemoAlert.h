// The sample feature's window: the smallest complete window of a feature. It takes the feature's configuration and
// record when it wakes and counts a use when it starts.
#pragma once
#include "core/AssetQueue.h"
#include "ui/BaseAlert.h"

#include <memory>

namespace vr {

class DemoConfig;
struct DemoData;

class DemoAlert : public BaseAlert {
    VR_COMPONENT(DemoAlert, BaseAlert)
public:
    // The window needs nothing loaded before it opens: an empty queue from the pool.
    static AssetQueuePtr PreLoad();

    DemoConfig* config = nullptr;
    // Shared: a cloud copy that replaces the save leaves this window's record valid.
    std::shared_ptr<DemoData> data;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vr

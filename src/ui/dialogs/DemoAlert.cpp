/*
 * Awake fetches the record that Start then counts in and saves, so Start relies on Awake having
 * run; without a record nothing is counted.
 */
#include "ui/dialogs/DemoAlert.h"

#include "app/demo/DemoConfig.h"
#include "app/demo/DemoData.h"

namespace vr {

VR_REGISTER_COMPONENT(DemoAlert)

AssetQueuePtr DemoAlert::PreLoad() { return AssetQueueU::ApplyQueue(); }

void DemoAlert::Awake() {
    BaseAlert::Awake();
    config = &DemoConfig::Instance();
    data = DemoData::InstancePtr();
}

void DemoAlert::Start() {
    BaseAlert::Start();
    if (!data) return;
    ++data->todayAdPlayCount;
    data->SaveData();
}

}  // namespace vr

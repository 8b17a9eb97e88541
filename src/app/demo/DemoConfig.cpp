/*
 * Fills the weight table with two fixed entries: 1 gets 2, 2 gets 25.
 */
#include "app/demo/DemoConfig.h"

#include "app/ConfigMgr.h"

namespace vr {

VR_FEATURE_CONFIG(DemoConfig)

void DemoConfig::ReloadConfig() {
    keyWeightDic.Clear();
    keyWeightDic.Set(1, 2);
    keyWeightDic.Set(2, 25);
}

}  // namespace vr

// The sample feature's design data: a small weight table, rebuilt with the other features' configurations.
#pragma once
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>

namespace vr {

class DemoConfig : public SingletonClass<DemoConfig> {
public:
    static constexpr int32_t kDemoMaxCount = 6;

    // Empties the table and fills it again.
    void ReloadConfig();

    OrderedMap<int32_t, int32_t> keyWeightDic;
};

}  // namespace vr

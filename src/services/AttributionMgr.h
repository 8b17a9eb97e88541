// The attribution service: where installs and events are attributed.
#pragma once

namespace vr {

struct AttributionMgr {
    static void Init();
    // Forgets the attribution host, so that attribution events are dropped.
    static void Close();
};

}  // namespace vr

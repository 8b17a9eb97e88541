// The online configuration: per-feature seasons, time windows and switches, asked of the makers' server.
#pragma once

namespace vr {

class OnlineConfigMgr {
public:
    // Asks the server when a new query is due; the answer is applied later.
    static void RequestServerConfig();
};

}  // namespace vr

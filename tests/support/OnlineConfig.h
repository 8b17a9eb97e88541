// The online configuration as a launch gets it: asked of the stand-in server, which answers with the seasons and
// switches that ship with the game. A new record opens no season until then.
#pragma once
#include "services/NetMgr.h"
#include "services/OnlineConfigMgr.h"
#include "support/TestApp.h"

namespace vr::test {

inline bool AskOnlineConfig(TestApp& app) {
    OnlineConfigMgr::RequestServerConfig();
    return app.FramesUntil([] { return !NetMgr::IsRequesting("QueryServerConfig"); });
}

}  // namespace vr::test

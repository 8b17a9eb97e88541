// The operators' scene in the driver: `gm-account NAME PASSWORD` makes an operator account in the cloud store, its
// password kept as a hash as the makers keep theirs, so that a script can sign in on the GM scene (`scene
// GMToolScene`); the state line's `gm` says whether the scene's operator is signed in and a player was found.
#include "debug/GMToolScene.h"
#include "engine/base/DriveRegistry.h"
#include "services/CloudMgr.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "gm-account", "gm-account NAME PASSWORD: an operator account for the GM scene",
        [](const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 2) {
                error = "gm-account needs a name and a password";
                return false;
            }
            const std::string path = CloudMgr::DBLogPath() + std::string(GMToolScene::kAccountFolder) + "/" + args[0];
            CloudMgr::CommonSave(path, GMToolScene::OperatorAccount(args[1]));
            return true;
        },
        [] { return CloudMgr::IsInitFinish(); });
    DriveRegistry::RegisterState("gm", [](JsonValue state) {
        GMToolScene* scene = GMToolScene::instance();
        if (!scene) return;
        Json gm = Json::Object();
        gm.Set("loggedIn", Json(scene->IsLoggedIn()));
        gm.Set("found", Json(!scene->queryedAccountId.empty()));
        state.Set("gm", gm);
    });
    return true;
}();

}  // namespace
}  // namespace vr

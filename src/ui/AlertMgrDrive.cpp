// The window manager in the driver: `state` lists the open windows by name, and `alert PATH` opens one by path,
// `toast TEXT` and `message TEXT` show the two shortcuts.
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

namespace vr {

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("windows", [](JsonValue state) {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return;
        Json windows = Json::Array();
        for (const Ref<BaseAlert>& ref : mgr->openAlertList)
            if (BaseAlert* alert = ref.Get()) windows.Append(Json(alert->GetNode().Name()));
        state.Set("windows", windows);
    });
    DriveRegistry::RegisterStep("alert", "alert PATH: opens a window by path",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.size() != 1 || !mgr) {
                                        error = "alert PATH";
                                        return false;
                                    }
                                    mgr->ShowAlert(args[0]);
                                    return true;
                                });
    DriveRegistry::RegisterStep("toast", "toast TEXT: floats a toast",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.empty() || !mgr) {
                                        error = "toast TEXT";
                                        return false;
                                    }
                                    mgr->ShowTipAlert(Joined(args));
                                    return true;
                                });
    DriveRegistry::RegisterStep("message", "message TEXT: opens the message dialog",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.empty() || !mgr) {
                                        error = "message TEXT";
                                        return false;
                                    }
                                    mgr->ShowCommonAlert(Joined(args));
                                    return true;
                                });
    return true;
}();

}  // namespace

}  // namespace vr

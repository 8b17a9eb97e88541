// The wait overlay in the driver: `waiting show [DELAY]`, `waiting clear`, `waiting error`, `waiting hide` and
// `waiting msg TEXT-ID` drive it as a network request would, so that a script can see and shoot each of its looks.
#include "app/shell/WaitingAlert.h"
#include "core/StrU.h"
#include "engine/base/DriveRegistry.h"

namespace vr {

namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "waiting", "waiting show [DELAY] | clear | error | hide | msg TEXT-ID: drives the wait overlay",
        [](const std::vector<std::string>& args, std::string& error) {
            WaitingAlert* overlay = WaitingAlert::Instance();
            if (args.empty() || !overlay) {
                error = args.empty() ? "waiting show [DELAY] | clear | error | hide | msg TEXT-ID"
                                     : "the wait overlay has not started";
                return false;
            }
            const std::string& what = args[0];
            if (what == "show")
                overlay->ShowLoading(false, args.size() > 1 ? StrU::ToFloat(args[1]) : 0.0f);
            else if (what == "clear")
                overlay->ShowLoading(true, 0.0f);
            else if (what == "error")
                overlay->SetError();
            else if (what == "hide")
                overlay->HideLoading();
            else if (what == "msg" && args.size() == 2)
                overlay->SetMsg(args[1]);
            else {
                error = "waiting show [DELAY] | clear | error | hide | msg TEXT-ID";
                return false;
            }
            return true;
        });
    return true;
}();

}  // namespace
}  // namespace vr

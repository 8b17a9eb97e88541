/*
 * Sends one haptic tap to Android through the platform bridge. A request has to pass the two
 * switches and then the gap check; after that the window's view and two constants are looked up
 * and handed to the closing call. What was looked up stays in a state record held by CoreState, so
 * once all of it is found a later tap costs a single bridge call. The helpers throw when an answer
 * is missing and Vibrate catches it, so a failed tap ends as a warning in the log.
 */
#include "app/audio/HapticU.h"

#include "app/DeviceU.h"
#include "app/save/PrefsDB.h"
#include "backends/Platform.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "services/ABMgr.h"

#include <stdexcept>

namespace vr {
namespace {

constexpr const char* kFeedbackConstants = "android.view.HapticFeedbackConstants";

// The view stays empty and the two numbers stay -1 until they have been read from the platform.
struct HapticState {
    int64_t lastVibrateTime = 0;
    std::optional<Json> decorView;
    int32_t feedbackConstant = -1;
    int32_t flagIgnoreSetting = -1;
};

HapticState& S() { return CoreState::Current().Store<HapticState>(); }

// A platform answer that must be there; a missing one is a failure of the tap.
Json Ask(Platform& platform, const std::string& className, const std::string& method,
         const Json& args = Json::Array()) {
    auto answer = platform.CallBridge(className, method, args);
    // Only an absent answer throws; an answer that says false still counts as one and is returned.
    if (!answer) throw std::runtime_error(className + "." + method + " is not there");
    return *answer;
}

int32_t AskInt(Platform& platform, const std::string& className, const std::string& field) {
    auto value = Ask(platform, className, field).Int();
    if (!value) throw std::runtime_error(className + "." + field + " is not a number");
    return static_cast<int32_t>(*value);
}

}  // namespace

int64_t HapticU::lastVibrateTime() { return S().lastVibrateTime; }

void HapticU::Vibrate() {
    if (!ABMgr::GetABVersion_Vibrate() || !PrefsDB::IsVibrateOn()) return;
    HapticState& state = S();
    int64_t now = TimeU::Now();
    // A clock set back since the last tap does not hold taps back for as long as it moved.
    const int64_t since = now - state.lastVibrateTime;
    // With a last tap at 1000, a request at 1099 is dropped and one at 1100 goes through. A
    // negative gap also goes through.
    if (since >= 0 && since < kMinGapMs) return;
    // Stamped before the platform is asked, so a tap that fails further down still holds back the
    // next one for the full gap.
    state.lastVibrateTime = now;
    Platform* platform = DeviceU::GetPlatform();
    if (!platform) return;
    try {
        if (!state.decorView) {
            Json window = Ask(*platform, "android.app.Activity", "getWindow");
            Json args = Json::Array();
            args.Append(window);
            // Assigned only after both lookups have answered. If either throws, the field stays
            // empty and the next tap tries again.
            state.decorView = Ask(*platform, "android.view.Window", "getDecorView", args);
        }
        // The two constants are read as a pair: if the second read throws, its -1 remains and the
        // next tap reads both again.
        if (state.feedbackConstant == -1 || state.flagIgnoreSetting == -1) {
            state.feedbackConstant = AskInt(*platform, kFeedbackConstants, "KEYBOARD_TAP");
            state.flagIgnoreSetting = AskInt(*platform, kFeedbackConstants, "FLAG_IGNORE_GLOBAL_SETTING");
        }
        Json args = Json::Array();
        // The object the method is called on goes first, followed by the method's own arguments in
        // their order.
        args.Append(*state.decorView);
        args.Append(Json(state.feedbackConstant));
        args.Append(Json(state.flagIgnoreSetting));
        Ask(*platform, "android.view.View", "performHapticFeedback", args);
    } catch (const std::exception& failure) {
        Log::Warn("HapticFeedback failed: {}", failure.what());
    }
}

}  // namespace vr

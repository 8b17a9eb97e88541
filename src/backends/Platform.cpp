/*
 * Gives the game a desktop's answers to platform requests. By-name calls are looked up in a map
 * that the constructor fills and CallBridge reads, and taps and vibrations end up in a list.
 * Addresses go to the desktop's opener in a child process, and the clipboard is SDL's, backed by a
 * copy kept here. Headless, neither the opener nor SDL is used, but addresses and clipboard text
 * are still recorded.
 */
#include "backends/Platform.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vr {

namespace {

// The values the phone's haptic constants have.
constexpr int64_t kKeyboardTap = 3;
constexpr int64_t kFlagIgnoreGlobalSetting = 2;

}  // namespace

// Functions that capture `this` are stored in the object itself, so a Platform must stay where it
// was built: a copy would carry functions that still write to the first one.
Platform::Platform() {
    RegisterBridge("android.app.Activity", "getWindow", [](const Json&) { return Json("window"); });
    RegisterBridge("android.view.Window", "getDecorView", [](const Json&) { return Json("decorView"); });
    RegisterBridge("android.view.HapticFeedbackConstants", "KEYBOARD_TAP",
                   [](const Json&) { return Json(kKeyboardTap); });
    RegisterBridge("android.view.HapticFeedbackConstants", "FLAG_IGNORE_GLOBAL_SETTING",
                   [](const Json&) { return Json(kFlagIgnoreGlobalSetting); });
    RegisterBridge("android.view.View", "performHapticFeedback", [this](const Json&) {
        Log::Info("haptic tap");
        feedback_.push_back({"tap", 0});
        return Json(true);
    });
    RegisterBridge("android.app.Activity", "getSystemService", [](const Json& args) { return Json(args[0].Text()); });
    RegisterBridge("android.os.Vibrator", "hasVibrator", [](const Json&) { return Json(true); });
    // An effect is just its length: createOneShot with 40 as its first argument gives 40, and
    // vibrate, which reads its second argument, then records 40 ms.
    RegisterBridge("android.os.VibrationEffect", "createOneShot", [](const Json& args) { return Json(args[0]); });
    // Either form: a one-shot effect (its length) or a length.
    RegisterBridge("android.os.Vibrator", "vibrate", [this](const Json& args) {
        int64_t millis = args[1].Int().value_or(0);
        Log::Info("vibrate {} ms", millis);
        feedback_.push_back({"vibrate", millis});
        return Json(true);
    });
    // The store's in-app review: a desktop has none to show, so each step answers its error code (0: done) at once.
    RegisterBridge("android.review.ReviewManager", "requestReviewFlow", [this](const Json&) {
        Log::Info("review flow requested: {}", reviewErrors_.request);
        return Json(reviewErrors_.request);
    });
    RegisterBridge("android.review.ReviewManager", "launchReviewFlow", [this](const Json&) {
        Log::Info("review flow launched: {}", reviewErrors_.launch);
        return Json(reviewErrors_.launch);
    });
}

bool Platform::OpenUrl(const std::string& url) {
    // The prefix tests are case-sensitive. The explicit length 3 keeps the leading zero byte in
    // the set; without it the string would end there and match nothing.
    if (!(url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0) ||
        url.find_first_of(std::string("\0\n\r", 3)) != std::string::npos) {
        Log::Error("refused to open '{}': only web and mail addresses are opened", url);
        return false;
    }
    // Recorded before the opener is tried, so an address that no browser could be started for is
    // in the list too.
    opened_.push_back(url);
    if (headless_) return true;
    // The address is one argument to the opener, never text for a shell.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Warn("no browser could be started for {}", url);
        return false;
    }
    // The opener hands the address to the browser and ends at once; collect it so that no zombie is left.
    int status = 0;
    // Blocks the caller until the opener ends. Its exit status is not looked at, so true means
    // only that it was started.
    waitpid(pid, &status, 0);
    return true;
}

void Platform::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Platform::Clipboard() const {
    // SDL's clipboard needs its video part running. When the system holds no text, the last text
    // set here is the answer.
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    return clipboard_;
}

void Platform::RegisterBridge(const std::string& className, const std::string& method, BridgeMethod answer) {
    // Registering the same name again replaces the earlier answer.
    bridge_[className + "." + method] = std::move(answer);
}

std::optional<Json> Platform::CallBridge(const std::string& className, const std::string& method, const Json& args) {
    auto it = bridge_.find(className + "." + method);
    if (it == bridge_.end()) {
        Log::Warn("the platform has no {}.{}", className, method);
        // No value means that nothing is registered under the name, which a caller can tell from a
        // method that answered a JSON null.
        return std::nullopt;
    }
    return it->second(args);
}

}  // namespace vr

// What the game asks of the platform besides the engine: opening a web page, the clipboard, and the by-name bridge
// into the platform's own classes that some services go through (haptics, the vibrator, the store's review).
#pragma once
#include "engine/base/Json.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vr {

class Platform {
public:
    // Registers the desktop's stand-ins for the device's own classes (its window, haptics and vibrator).
    Platform();

    // Opens an http, https or mailto address with the desktop's opener; refuses anything else. Headless, only records
    // it.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return opened_; }
    void SetHeadless(bool headless) { headless_ = headless; }

    void SetClipboard(const std::string& text);
    std::string Clipboard() const;

    // The bridge: a call of `method` on the platform class `className`. Stand-ins register what they answer; a call
    // nobody answers is logged and answers nothing.
    using BridgeMethod = std::function<Json(const Json& args)>;
    void RegisterBridge(const std::string& className, const std::string& method, BridgeMethod answer);
    std::optional<Json> CallBridge(const std::string& className, const std::string& method,
                                   const Json& args = Json::Array());

    // What the device was asked to feel: a desktop has no vibrator, so each tap and vibration is logged and kept.
    struct Feedback {
        std::string kind;  // "tap" or "vibrate"
        int64_t millis = 0;
    };
    const std::vector<Feedback>& FeedbackGiven() const { return feedback_; }

    // The error codes the stand-in review service answers with: 0 for a review requested and shown.
    struct ReviewErrors {
        int64_t request = 0;
        int64_t launch = 0;
    };
    void SetReviewErrors(ReviewErrors errors) { reviewErrors_ = errors; }

private:
    bool headless_ = false;
    std::vector<std::string> opened_;
    std::string clipboard_;
    std::map<std::string, BridgeMethod> bridge_;
    std::vector<Feedback> feedback_;
    ReviewErrors reviewErrors_;
};

}  // namespace vr

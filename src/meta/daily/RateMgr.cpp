/*
 * A review is two bridge calls made from one routine, request and then launch, each followed by a
 * frame's wait. If either answers anything but 0, the store page opens instead. Whichever way the
 * routine finishes, it calls the callback once, if one was given, so a caller can close its window
 * there.
 */
#include "meta/daily/RateMgr.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "backends/Platform.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(RateMgr)

namespace {

// A step of the review service: its error code, 0 when it went through; -1 when the device has no such service.
int64_t ReviewStep(std::string_view method) {
    Platform* platform = DeviceU::GetPlatform();
    if (!platform) return -1;
    std::optional<Json> answer = platform->CallBridge(std::string(RateMgr::kReviewManager), std::string(method));
    // An answer that is no integer counts as -1, the same as no answer, and so leads to the store
    // page.
    return answer ? answer->Int().value_or(-1) : -1;
}

}  // namespace

std::string RateMgr::StorePageUrl() {
    return CoreState::Current().SettingOr("storeUrl", std::string(kStorePages) + std::string(QMC::kAppId));
}

void RateMgr::OpenStorePage() {
    if (Platform* platform = DeviceU::GetPlatform()) platform->OpenUrl(StorePageUrl());
}

void RateMgr::OpenStoreReview(std::function<void()> reviewFinsih) {
    StartRoutine(OpenAndroidReview(std::move(reviewFinsih)));
}

Routine RateMgr::OpenAndroidReview(std::function<void()> reviewFinsih) {
    const int64_t requested = ReviewStep("requestReviewFlow");
    // The wait puts the callback on a later frame than the request.
    co_await NextFrame();
    if (requested != 0) {
        Log::Warn("RateMgr requestFlowOperation Error:{0}", requested);
        OpenStorePage();
        if (reviewFinsih) reviewFinsih();
        co_return;
    }
    const int64_t launched = ReviewStep("launchReviewFlow");
    co_await NextFrame();
    if (launched == 0) {
        // Cleared only when the review was launched; opening the store page leaves it as it is.
        GameMgr::isNeedAutoStartLevel() = false;
        if (reviewFinsih) reviewFinsih();
        Log::Info("RateMgr OpenAndroidReview End!");
        co_return;
    }
    Log::Warn("RateMgr requestFlowOperation Error:{0}", launched);
    OpenStorePage();
    if (reviewFinsih) reviewFinsih();
}

void RateMgr::OnDestroy() {
    StopAllRoutines();
    Super::OnDestroy();
}

}  // namespace vr

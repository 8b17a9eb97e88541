/*
 * Plays the explanation as one timed routine and then returns to the window it came from. Awake
 * shrinks the steps to nothing, and OnEnable sets texts and spacing, raises the mask and starts
 * Reveal. Reveal takes its waits from Delays, grows the steps in list order, shows the tap line
 * and lowers the mask last.
 */
#include "play/flow/windows/SuperColorInfoAlert.h"

#include "app/text/TextU.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/windows/SuperColorAlert.h"
#include "ui/tween/TweenEx.h"

#include <charconv>

namespace vr {

VR_REGISTER_COMPONENT(SuperColorInfoAlert)

namespace {

constexpr std::string_view kDescText = "2021005";
constexpr std::string_view kTapText = "1002013";
// Fills the number in the description; it has to agree with SuperColorAlert::kSteps, which is a
// separate constant.
constexpr int kWinsToCharge = 10;
constexpr float kMaskAfterTap = 1.0f / 12.0f;

}  // namespace

// Linear between the two design heights: halfway between them gives 90. The two early returns
// leave only heights strictly between ui and best, so the division is never by zero.
float SuperColorInfoAlert::SpacingFor(float designHeight) {
    const float best = ScreenU::DesignBestSize.y;
    const float ui = ScreenU::DesignUISize.y;
    if (designHeight >= best) return kSpacingBest;
    if (designHeight <= ui) return kSpacingSmall;
    return kSpacingSmall + (kSpacingBest - kSpacingSmall) * (designHeight - ui) / (best - ui);
}

std::vector<float> SuperColorInfoAlert::Delays() const {
    std::vector<float> delays;
    size_t at = 0;
    while (at < aniDelays.size()) {
        const size_t start = aniDelays.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(aniDelays.find(' ', start), aniDelays.size());
        float value = 0;
        const auto [stop, failed] = std::from_chars(aniDelays.data() + start, aniDelays.data() + end, value);
        // The whole word must be a number: "0.4s" is refused, not read as 0.4. A zero is still
        // stored in its place, so the later waits keep matching their steps.
        if (failed != std::errc() || stop != aniDelays.data() + end) {
            Log::Error("SuperColorInfoAlert: the wait '{}' is no number", aniDelays.substr(start, end - start));
            value = 0;
        }
        delays.push_back(value);
        at = end;
    }
    if (delays.size() < aniObjs.size())
        Log::Error("SuperColorInfoAlert: {} waits for {} steps", delays.size(), aniObjs.size());
    return delays;
}

void SuperColorInfoAlert::Awake() {
    Super::Awake();
    for (const Ref<Node>& step : aniObjs)
        if (Node* node = step.Get()) node->SetLocalScale(glm::vec3(0.0f));
    // The tap line stays out of sight until the steps are all up.
    if (ClipPlayer* tap = tapToContinue.Get()) tap->GetNode().SetActive(false);
}

void SuperColorInfoAlert::OnEnable() {
    Super::OnEnable();
    SetUIPosition();
    if (Node* blocker = mask.Get()) blocker->SetActive(true);
    if (Label* desc = desc1Tex.Get()) desc->SetText(TextU::GetFormatText(kDescText, kWinsToCharge));
    if (ClipPlayer* tap = tapToContinue.Get())
        if (auto* label = tap->GetNode().Get<Label>()) label->SetText(TextU::GetText(kTapText));
    StartRoutine(Reveal());
}

void SuperColorInfoAlert::SetUIPosition() {
    if (VerticalLayoutGroup* column = laytouGroup.Get())
        column->spacing = SpacingFor(static_cast<float>(ScreenU::DesignSize_Height()));
}

Routine SuperColorInfoAlert::Reveal() {
    const std::vector<float> delays = Delays();
    for (size_t i = 0; i < aniObjs.size(); ++i) {
        co_await Seconds(i < delays.size() ? delays[i] : 0.0f);
        if (Node* step = aniObjs[i].Get()) TweenEx::ScaleToU(step, 1.0f, kGrowTime).SetEase(Ease::OutBack);
    }
    co_await Seconds(kTapDelay);
    if (ClipPlayer* tap = tapToContinue.Get()) {
        tap->GetNode().SetActive(true);
        tap->SetTrigger("showtaptxt");
    }
    co_await Seconds(kMaskAfterTap);
    if (Node* blocker = mask.Get()) blocker->SetActive(false);
}

void SuperColorInfoAlert::OnClose() {
    // A second press while the window is closing would open SuperColorAlert twice.
    if (closing_) return;
    closing_ = true;
    OnCloseBtn();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(std::string(SuperColorAlert::kPath), AlertOpenAnim::Play, AlertDim::None);
}

}  // namespace vr

/*
 * Runs the season's start window and a count-down window that closes itself. On enabling, both
 * take the season's end from MergeData if MergeLogic reports the module open. The start window
 * leaves the ticking to a Text_Time, while the count-down does its own in Update, from the
 * endTime, curTime and isCdStart that SetEndTime fills. Times are in milliseconds.
 */
#include "meta/merge/MergeStartAlert.h"

#include "core/AddressU.h"
#include "core/ModuleTypes.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "main/guide/GuideMgr.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"

#include <fmt/format.h>

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MergeStartAlert)
VR_REGISTER_COMPONENT(MergeCountDownAlert)

namespace {

constexpr auto kMergeGuide = static_cast<int32_t>(ModuleType::Merge);
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kMinute = 60'000;
constexpr int64_t kSecond = 1000;
constexpr float kCloseAfterEnd = 1.0f;

std::string TwoDigits(int64_t value) { return value <= 9 ? fmt::format("0{}", value) : fmt::format("{}", value); }

// Hours, minutes and seconds of a remaining span: under an hour the minutes are counted from the whole span.
std::array<std::string, 3> Split(int64_t r) {
    const int64_t h = r > kHour - 1 ? r / kHour : 0;
    // For r = 3,725,000: h = 1, m = (3725 - 3600) / 60 = 2 and s = 3725 - 62 * 60 = 5, shown as
    // 01:02:05.
    const int64_t m = r > kHour - 1 ? (r / kSecond - h * 3600) / 60 : r / kMinute;
    const int64_t s = r / kSecond - (r / kMinute) * 60;
    return {TwoDigits(h), TwoDigits(m), TwoDigits(s)};
}

}  // namespace

void MergeStartAlert::Start() {
    Super::Start();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
    if (ButtonEx* b = sureBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnGo(); }));
}

void MergeStartAlert::OnEnable() {
    Super::OnEnable();
    if (!MergeLogic::Instance().IsModuleOpen()) return;
    if (Text_Time* cd = cdTxt.Get()) cd->SetEndTime(MergeData::Instance().endTime);
}

void MergeStartAlert::OnClose() {
    OnCloseBtn();
    // The main screen's pop-ups are told to go on only if no guide was shown, so that they do not
    // come up over it.
    if (!GuideMgr::ShowActiviyGuide(kMergeGuide)) ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void MergeStartAlert::OnGo() {
    OnCloseBtn();
    if (GuideMgr::ShowActiviyGuide(kMergeGuide)) return;
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || !AddressU::IsAssetExist(NameAlert::Alert_MergeView())) return;
    mgr->ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::Play, AlertDim::Own, {}, MergeView::PreLoad());
}

std::string MergeCountDownAlert::FormatRemain(int64_t r) {
    const auto [h, m, s] = Split(r);
    return h + ":" + m + ":" + s;
}

void MergeCountDownAlert::Start() {
    Super::Start();
    for (const Ref<ButtonEx>& button : {closeBtn, sureBtn})
        if (ButtonEx* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
}

void MergeCountDownAlert::OnEnable() {
    Super::OnEnable();
    // A closed module gives an end of 0, which has passed, so SetEndTime shows 00:00:00 and closes
    // the window a second later.
    SetEndTime(MergeLogic::Instance().IsModuleOpen() ? MergeData::Instance().endTime : 0);
}

void MergeCountDownAlert::SetEndTime(int64_t end) {
    const int64_t now = TimeU::Now();
    if (now >= end) {
        isCdStart = false;
        UpdateTime(0);
        DelayedCall(kCloseAfterEnd, [this] { OnCloseBtn(); });
        return;
    }
    endTime = end;
    // Rounded down to a whole second so that Update redraws as the clock crosses a second: opened
    // at 12,345, it stores 12,000 and redraws at 13,000, not at 13,345.
    curTime = now / kSecond * kSecond;
    UpdateTime(endTime - now);
    isCdStart = true;
}

void MergeCountDownAlert::UpdateTime(int64_t remainTime) {
    // A layout with the whole label uses it alone; the three part labels are not touched then.
    if (Label* whole = cdTxt.Get()) {
        whole->SetText(FormatRemain(remainTime));
        return;
    }
    const auto [h, m, s] = Split(remainTime);
    if (Label* l = cdTxt1.Get()) l->SetText(h);
    if (Label* l = cdTxt2.Get()) l->SetText(m);
    if (Label* l = cdTxt3.Get()) l->SetText(s);
}

void MergeCountDownAlert::Update(float dt) {
    Super::Update(dt);
    if (!isCdStart) return;
    const int64_t now = TimeU::Now();
    if (now >= endTime) {
        EndCountDown();
        return;
    }
    if (endTime - now > 0 && now - curTime > kSecond - 1) {
        curTime = now / kSecond * kSecond;
        UpdateTime(endTime - now);
    }
}

void MergeCountDownAlert::EndCountDown() {
    // Cleared before the delayed close is set, or Update would schedule another close on the next
    // frame.
    isCdStart = false;
    DelayedCall(kCloseAfterEnd, [this] { OnCloseBtn(); });
}

}  // namespace vr

/*
 * Keeps the rating window's two pages in step with one number, star, where 0 means nothing chosen
 * yet. The star buttons change it through SetStar, and RefreshView derives the lit stars, the
 * face, the hint and the main button's text from it. OpenGoogleScore then reads it to choose
 * between the store page and the feedback page.
 */
#include "meta/daily/GameScoreAlert.h"

#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "backends/Platform.h"
#include "core/CoreState.h"
#include "engine/scene/Node.h"
#include "meta/daily/RateMgr.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(GameScoreAlert)

namespace {

// The window's own texts.
constexpr std::string_view kHintTextId = "2117000";
constexpr std::string_view kRateTextId = "2117001";
constexpr std::string_view kStoreAndroidTextId = "2117007";
constexpr std::string_view kStoreOtherTextId = "2117008";
constexpr std::string_view kTitleTextId = "2117009";
constexpr std::string_view kCancelTextId = "2117017";
constexpr std::string_view kSubmitTextId = "2117018";
// Entry i belongs to submitInfos[i]. The ids are deliberately not ascending in this table, so
// sorting them would put the texts beside other toggles.
constexpr std::array<std::string_view, 6> kReasonTextIds = {"2117010", "2117013", "2117016",
                                                            "2117012", "2117014", "2117015"};
constexpr std::array<std::string_view, 5> kStarTextIds = {"2117002", "2117003", "2117004", "2117005", "2117006"};
// The app's page in the other platform's store; the setting "iosStoreUrl" names it.
constexpr std::string_view kIosStoreUrl = "https://velvetrow.game/store/ios";

void SetText(const Ref<Label>& label, std::string_view textId) {
    if (Label* l = label.Get()) l->SetText(TextU::GetText(textId));
}

}  // namespace

void GameScoreAlert::Open() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert_Canvas(std::string(kPath), CanvasType::Alert2, AlertOpenAnim::Play, AlertDim::Own);
}

void GameScoreAlert::OnEnable() {
    Super::OnEnable();
    if (Node* page = subView1.Get()) page->SetActive(true);
    if (Node* page = subView2.Get()) page->SetActive(false);
    // Reset before RefreshView, which reads it, so a reopened window shows no stars from the last
    // visit.
    star = 0;
    RefreshView();
    SetText(showDesc, kHintTextId);
    SetText(tile, kTitleTextId);
    SetText(cancelTxt, kCancelTextId);
    SetText(submitTxt, kSubmitTextId);
    // Stops at the shorter of the two lists, so a layout with fewer labels than texts, or more,
    // stays within bounds.
    for (size_t i = 0; i < submitInfos.size() && i < kReasonTextIds.size(); ++i)
        SetText(submitInfos[i], kReasonTextIds[i]);
    for (size_t i = 0; i < starDesc.size() && i < kStarTextIds.size(); ++i) SetText(starDesc[i], kStarTextIds[i]);
    // Clears the ticks without running the toggles' change listeners.
    for (const Ref<Toggle>& box : toggles)
        if (Toggle* t = box.Get()) t->SetIsOnWithoutNotify(false);
}

void GameScoreAlert::SetStar(int32_t count) {
    star = std::clamp(count, 0, kStars);
    RefreshView();
}

// With star = 3, the stars at index 0 to 2 are lit and the face at index 2 is shown. With star =
// 0, no star or face shows and the hint appears instead.
void GameScoreAlert::RefreshView() {
    for (size_t i = 0; i < stars.size(); ++i)
        if (Node* lit = stars[i].Get()) lit->SetActive(static_cast<int32_t>(i) < star);
    for (size_t i = 0; i < starStatus.size(); ++i)
        if (Node* face = starStatus[i].Get()) face->SetActive(star == static_cast<int32_t>(i) + 1);
    if (Label* hint = showDesc.Get()) hint->GetNode().SetActive(star == 0);
    if (star == kStars)
        SetText(pingjiaBtnTxt, DeviceU::IsAndroid() ? kStoreAndroidTextId : kStoreOtherTextId);
    else
        SetText(pingjiaBtnTxt, kRateTextId);
}

// Does nothing at 0 stars. Five stars open the store page and close the window, while 1 to 4
// switch to the feedback page and leave it open.
void GameScoreAlert::OpenGoogleScore() {
    if (star == 0) return;
    if (star == kStars) {
        if (DeviceU::IsAndroid()) {
            RateMgr::OpenStorePage();
        } else if (Platform* platform = DeviceU::GetPlatform()) {
            platform->OpenUrl(CoreState::Current().SettingOr("iosStoreUrl", kIosStoreUrl));
        }
        OnCloseBtn();
        return;
    }
    if (Node* page = subView1.Get()) page->SetActive(false);
    if (Node* page = subView2.Get()) page->SetActive(true);
}

// Returns to the star page with the chosen stars and the ticked reasons left as they were.
void GameScoreAlert::OnCancel() {
    if (Node* page = subView1.Get()) page->SetActive(true);
    if (Node* page = subView2.Get()) page->SetActive(false);
}

// Without at least one ticked reason the press has no effect and the page stays.
void GameScoreAlert::OnSubmit() {
    const bool ticked = std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& box) {
        const Toggle* t = box.Get();
        return t && t->isOn;
    });
    if (ticked) OnCloseBtn();
}

}  // namespace vr

/*
 * Fills the collection window for a red or a plane round and decides where the player goes on
 * leaving it. SetData picks the look and the goal text from the round being collected, and stores
 * whether the stage list opened the window. Both ways out run through Close, which reads that
 * flag; the sure button clears it first and then opens the start window of the highest unlocked
 * level.
 */
#include "meta/daily/collect/StageRewardAlert.h"

#include "app/ConfigMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/collect/StageRewardProgressAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(StageRewardAlert)

namespace {

// The goal texts come in three wordings: one for the languages of the second, one for Russian, one for the rest.
struct GoalTexts {
    std::string_view others, latin, russian;
};
constexpr GoalTexts kRedGoal{"2005015", "2005016", "2005017"};
constexpr GoalTexts kPlaneGoal{"2105012", "2105013", "2105014"};

// Picks only the text id; the target count is filled in by SetData through GetFormatText.
std::string_view GoalText(const GoalTexts& texts) {
    switch (LangMgr::CurrentLangType()) {
        case LangType::EN:
        case LangType::ES:
        case LangType::PT:
        case LangType::IT:
        case LangType::FR:
        case LangType::PL:
            return texts.latin;
        case LangType::RU:
            return texts.russian;
        default:
            return texts.others;
    }
}

}  // namespace

AssetQueuePtr StageRewardAlert::PreLoad() { return AssetQueueU::ApplyQueue(); }

void StageRewardAlert::Start() {
    Super::Start();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    if (ButtonEx* b = sureBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnSureClick(); }));
}

void StageRewardAlert::SetData(bool isFormProgress) {
    isFormProgressView = isFormProgress;
    if (StageRewardBar* bar = activityBar.Get()) bar->SetData();
    const bool red = StageRewardLogic::IsCollecting_Red();
    const bool plane = StageRewardLogic::IsCollecting_Plane();
    // With no round running, the looks and the goal text stay as they were; the flag and the bar
    // are already set by then.
    if (!red && !plane) return;
    if (Node* look = redObj.Get()) look->SetActive(red);
    if (Node* look = planeObj.Get()) look->SetActive(plane);
    const int32_t target = StageRewardLogic::Instance().curTargetCount;
    RichTextEx* text = red ? contentRedTxt.Get() : contentPlaneTxt.Get();
    if (text) text->SetTextStr(TextU::GetFormatText(GoalText(red ? kRedGoal : kPlaneGoal), target));
}

// Asks for the stage list before closing this window, and only if the window was opened from
// there.
void StageRewardAlert::Close() {
    if (isFormProgressView)
        if (AlertMgr* alerts = AlertMgr::Instance())
            alerts->ShowAlert(std::string(StageRewardProgressAlert::kPath), AlertOpenAnim::Play, AlertDim::Own, {},
                              StageRewardProgressAlert::PreLoad());
    blackBgShowHideType = AlertDim::Own;
    Super::OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.5f);
}

void StageRewardAlert::OnCloseBtn() { Close(); }

void StageRewardAlert::OnSureClick() {
    // Cleared before Close, which would otherwise bring the stage list back on the way to the
    // level.
    isFormProgressView = false;
    Close();
    // The callback captures nothing of this window, which Close has already dismissed, and looks
    // up the alert manager for itself. Without a config or a manager no start window opens.
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([](const std::shared_ptr<LevelConfig>& config) {
        AlertMgr* alerts = AlertMgr::Instance();
        if (!config || !alerts) return;
        // Must come before ShowAlert, or the start window would be closed along with the rest.
        alerts->CloseAllAlert();
        // The captured shared pointer keeps the config alive until the window is there to take it.
        alerts->ShowAlert(std::string(GameStartAlert::kPath), OpenedAs<GameStartAlert>([config](GameStartAlert& start) {
                              start.Init(config, false, true, false, false, false);
                          }),
                          GameStartAlert::PreLoad(config, false));
    });
}

}  // namespace vr

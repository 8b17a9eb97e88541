// The level screen at the end of a level: the goal panel turns into the coin counter as the celebration begins,
// "tap to continue" skips the bonus phase to the rewards, the final coins are shown, and the bars slide away for the
// result windows.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "debug/VideoMakeData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/StageRewardItemPanel.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "ui/AlertMgr.h"
#include "ui/tween/TweenEx.h"

#include <any>

namespace vr {
namespace {

constexpr float kTapHideTime = 0.1f;

std::shared_ptr<LevelTarget> CoinGoal(int count) {
    auto coin = std::make_shared<LevelTarget>();
    coin->targetType = LevelTargetType::Collect;
    coin->collectType = LevelCollectType::Coin;
    coin->collectCount = count;
    return coin;
}

}  // namespace

void LevelSceneUI::GameOver() {
    isGameOver = true;
    LevelLogic* logic = LevelLogic::Instance();
    const bool coinLevel =
        logic && logic->levelConfig && logic->levelConfig->levelDifficultyType == LevelDifficultyType::Coin;
    if (!coinLevel && !uiGoalItems.empty()) {
        for (const Ref<GoalItem>& slot : uiGoalItems)
            if (GoalItem* item = slot.Get()) item->GetNode().SetActive(false);
        if (GoalItem* first = uiGoalItems[0].Get()) {
            const auto row = LevelRewardConfig::Instance().GetLevelRewardVo(levelDifficultyType);
            levelRewardCoin = row ? row->BaseCoins : 0;
            first->GetNode().SetActive(true);
            first->GetNode().SetLocalPosition(glm::vec3(0.0f));
            first->SetCountBeside(false);
            first->SetOriginScale(1.0f);
            first->Fill(this, CoinGoal(levelRewardCoin));
        }
    }
    ForbidClickBottomAndLeftButton();
}

void LevelSceneUI::ShowTapToContinueText() {
    if (ButtonEx* button = tapToContinueButton.Get()) {
        // Over the celebration, which draws above the board on the level's window canvas.
        AlertMgr* alerts = AlertMgr::Instance();
        Canvas* over = alerts ? alerts->GetCanvas(CanvasType::SceneLevelAlert) : nullptr;
        Node& layer = button->GetNode();
        if (over && layer.Parent() != &over->GetNode()) layer.SetParent(&over->GetNode(), false);
        layer.SetAsLastSibling();
        layer.SetActive(true);
    }
    // The very first level shows no hint: its player is still learning what a tap does. A video is recorded
    // without it when asked; the tap still skips.
    if (PlayerData::Instance().MaxUnlockLevelId() <= 0 || !VideoMakeData::ShowsTapContinue()) return;
    if (ClipPlayer* tap = tapToContinueAnimator.Get()) {
        tap->SetEnabled(true);
        tap->GetNode().SetLocalScale(glm::vec3(1.0f));
        tap->GetNode().SetActive(true);
        tap->SetTrigger("showtaptxt");
    }
}

void LevelSceneUI::HideTapToContinueText() {
    if (ClipPlayer* tap = tapToContinueAnimator.Get()) {
        tap->SetEnabled(false);
        TweenEx::ScaleToU(&tap->GetNode(), 0.0f, kTapHideTime);
    }
    if (ButtonEx* button = tapToContinueButton.Get()) button->GetNode().SetActive(false);
}

void LevelSceneUI::TapToContinueButtonCallback() {
    if (ButtonEx* button = tapToContinueButton.Get()) {
        if (!button->interactable) return;
        button->interactable = false;
    }
    HideTapToContinueText();
    // The bonus phase and the celebration both stop here.
    ObserverMgr::Notify_WithArray(LevelDoneCongratulateAlert::kSkipEvent);
    LevelLogic* logic = LevelLogic::Instance();
    if (logic) logic->CheckLevelReward();
    if (!isGameOver) GameOver();
    if (!uiGoalItems.empty())
        if (GoalItem* first = uiGoalItems[0].Get()) first->SetCount(GameMgr::lastLevelHadGetCoinCount(), true);
    if (Label* text = stepText.Get()) text->SetText("0");
}

void LevelSceneUI::OnLevelFinalRewardCoin(const EventArgs& args) {
    LevelLogic* logic = LevelLogic::Instance();
    if (logic && logic->isLevelPass) return;
    if (!isGameOver) GameOver();
    const auto* coins = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    if (coins && !uiGoalItems.empty())
        if (GoalItem* first = uiGoalItems[0].Get()) first->SetCount(*coins, true);
    if (Label* text = stepText.Get()) text->SetText("0");
}

void LevelSceneUI::OnFailed(const EventArgs&) {
    // The screen has no character to cry; a guide step may ask for one all the same.
    if (LevelSceneMgr::getRemainStep_IncludeExtra() <= 0 && !LevelTargetMgr::IsAllLevelTargetFinish(false))
        PlayAvatarAnimation("active_Cry");
}

void LevelSceneUI::SlideBar(Node* bar, float by, float duration) {
    if (!bar) return;
    TweenEx::KillTweensU(bar);
    TweenEx::LocalMoveYToU(bar, bar->LocalPosition().y + by, duration);
}

void LevelSceneUI::HideUI() {
    // Both bars slide back out of sight, the top one upwards and the bottom one (with the gear) down.
    for (Node* bar : {topHub.Get(), bottomHub.Get(), setting.Get()})
        if (UIEnableMove* move = bar ? bar->Get<UIEnableMove>() : nullptr) move->MoveBack();
    if (Node* panel = collectItemPanel.Get())
        if (auto* collect = panel->Get<StageRewardItemPanel>()) collect->Hide();
}

void LevelSceneUI::ShowBottomUI(bool isShow, float delay) {
    Ref<LevelSceneUI> self(this);
    auto slide = [self, isShow] {
        LevelSceneUI* screen = self.Get();
        if (!screen) return;
        for (Node* bar : {screen->bottomHub.Get(), screen->setting.Get()}) {
            UIEnableMove* move = bar ? bar->Get<UIEnableMove>() : nullptr;
            if (!move) continue;
            if (isShow)
                move->MoveFront();
            else
                move->MoveBack();
        }
    };
    if (delay > 0)
        DelayedCall(delay, slide);
    else
        slide();
}

void LevelSceneUI::PassGame() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    logic->StopAllRoutines();
    logic->isLevelPass = true;
    logic->CheckLevelReward();
    logic->SetEnabled(false);
}

void LevelSceneUI::ForbidClickBottomAndLeftButton() {
    if (Node* blocker = forbidClickBtnLayer.Get()) blocker->SetActive(true);
}

void LevelSceneUI::HideAllGameStartItemTip() {
    for (const Ref<LevelBoosterButton>& ref : levelBoosterList)
        if (LevelBoosterButton* button = ref.Get()) button->ShowLockTip(false);
}

void LevelSceneUI::InitLevelStepUI(const EventArgs& args) {
    const auto* count = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    const auto* addUp = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    if (!count) {
        remainStep = LevelSceneMgr::getRemainStep_IncludeExtra();
        UpdateStepCount();
    } else if (addUp && *addUp) {
        UpdateStep_AddExtra(*count);
    } else if (Label* text = stepText.Get()) {
        text->SetText(std::to_string(*count));
    }
}

}  // namespace vr

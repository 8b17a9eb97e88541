#include "play/flow/LevelSceneUI.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/TemplatePictures.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "main/guide/GuideMgr.h"
#include "meta/daily/StageRewardItemPanel.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/windows/GiveUpAlert.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADU.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/ScreenFitters.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(LevelSceneUI)

namespace {

struct LevelSceneUIState {
    Ref<LevelSceneUI> instance;
};

// The anchors under the top and bottom bars that frame the board, or none with an error.
std::pair<Node*, Node*> BarAnchors(const Ref<Node>& topHubPos, const Ref<Node>& bottomHubPos) {
    Node* top = topHubPos.Get() ? topHubPos.Get()->Find("TopUIPos") : nullptr;
    Node* bottom = bottomHubPos.Get() ? bottomHubPos.Get()->Find("BottomUIPos") : nullptr;
    if (top && bottom) return {top, bottom};
    Log::Error("LevelSceneUI: no TopUIPos or BottomUIPos to frame the board");
    return {nullptr, nullptr};
}

LevelSceneUIState& State() { return CoreState::Current().Store<LevelSceneUIState>(); }

constexpr int kFewStepsLeft = 5;
constexpr float kCountUpSeconds = 0.25f;
constexpr glm::vec2 kNarrowPanel{380, 200};
constexpr glm::vec2 kWidePanel{440, 200};

std::optional<int> IntArg(const EventArgs& args, size_t at) {
    if (args.size() <= at) return std::nullopt;
    if (const auto* value = std::any_cast<int32_t>(&args[at])) return *value;
    return std::nullopt;
}

std::optional<bool> BoolArg(const EventArgs& args, size_t at) {
    if (args.size() <= at) return std::nullopt;
    if (const auto* value = std::any_cast<bool>(&args[at])) return *value;
    return std::nullopt;
}

// Two rows of goals (three or four) put each count beside its icon: two rows of icon and count under them do not
// fit the panel.
constexpr size_t kCountsBesideFrom = 3;

// The goal panel's grid: one goal in the middle, two side by side, more in two rows of two. With the counts beside
// the icons each slot stands left of its column's middle, so that icon and count together are centred in it.
glm::vec3 SlotPosition(size_t i, size_t n) {
    if (n <= 1) return {0, 0, 0};
    if (n == 2) return {i == 0 ? -90.0f : 90.0f, 0, 0};
    if (n >= kCountsBesideFrom) return {i % 2 == 0 ? -140.0f : 84.0f, i < 2 ? 38.0f : -58.0f, 0};
    return {i % 2 == 0 ? -95.0f : 95.0f, i < 2 ? 45.0f : -50.0f, 0};
}

}  // namespace

LevelSceneUI* LevelSceneUI::Instance() { return State().instance.Get(); }

void LevelSceneUI::Awake() {
    Super::Awake();
    State().instance = this;
}

void LevelSceneUI::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    hasMapOffsetY = false;
    mapOffsetY = 0;
    centerPoint = glm::vec3(0.0f);
    StopRoutine(startBoard);
    Super::OnDestroy();
}

void LevelSceneUI::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_WithArray(kRefreshTargetEvent, this, &LevelSceneUI::UpdateLevelTargetUI);
    ObserverMgr::Add_WithArray("LevelRewardCoin", this, &LevelSceneUI::OnLevelRewardCoin);
    ObserverMgr::Add_Int("CoinLvCoin", this, &LevelSceneUI::OnCoinLvCoin);
    ObserverMgr::Add("GameOver", this, &LevelSceneUI::GameOver);
    ObserverMgr::Add_WithArray("LevelFinalRewardCoin", this, &LevelSceneUI::OnLevelFinalRewardCoin);
    ObserverMgr::Add("LevelDone_ShowTapToCointiue", this, &LevelSceneUI::ShowTapToContinueText);
    ObserverMgr::Add("LevelDone_HideTapToCointiue", this, &LevelSceneUI::HideTapToContinueText);
    ObserverMgr::Add_WithArray("LevelFailed", this, &LevelSceneUI::OnFailed);
}

void LevelSceneUI::OnDisable() {
    ObserverMgr::Remove_WithArray(kRefreshTargetEvent, this, &LevelSceneUI::UpdateLevelTargetUI);
    ObserverMgr::Remove_WithArray("LevelRewardCoin", this, &LevelSceneUI::OnLevelRewardCoin);
    ObserverMgr::Remove_Int("CoinLvCoin", this, &LevelSceneUI::OnCoinLvCoin);
    ObserverMgr::Remove("GameOver", this, &LevelSceneUI::GameOver);
    ObserverMgr::Remove_WithArray("LevelFinalRewardCoin", this, &LevelSceneUI::OnLevelFinalRewardCoin);
    ObserverMgr::Remove("LevelDone_ShowTapToCointiue", this, &LevelSceneUI::ShowTapToContinueText);
    ObserverMgr::Remove("LevelDone_HideTapToCointiue", this, &LevelSceneUI::HideTapToContinueText);
    ObserverMgr::Remove_WithArray("LevelFailed", this, &LevelSceneUI::OnFailed);
    Super::OnDisable();
}

void LevelSceneUI::Start() {
    Super::Start();
    LevelLogic* logic = LevelLogic::Instance();
    if (logic && logic->levelConfig) levelDifficultyType = logic->levelConfig->levelDifficultyType;
    isAllLevelTargetFinish = false;
    // The tap over a won level waits for the celebration; on the very first level it never shows.
    if (ButtonEx* tap = tapToContinueButton.Get()) {
        tap->GetNode().SetActive(false);
        tap->interactable = PlayerData::Instance().MaxUnlockLevelId() >= 1;
    }
    if (ClipPlayer* tapText = tapToContinueAnimator.Get()) tapText->GetNode().SetActive(false);
    if (Label* tapText = tapToContinueTxt.Get()) tapText->SetText(TextU::GetText("1002013"));
    if (Node* bottom = bottomHub.Get()) bottom_Pos = bottom->LocalPosition();
    if (Node* anchor = bottomHubPos.Get()) bottomHub_Pos = anchor->LocalPosition();
    SetUiPosition();
    isGameOver = false;
    InitSettings();
    ShowStepEffects(false, false);
    InitLevelTargetUI();
    remainStep = LevelSceneMgr::getRemainStep_IncludeExtra();
    UpdateStepCount();
    ApplyDifficultyLook();
    // Pressing one locked booster hides the lock tip another one shows.
    for (const Ref<LevelBoosterButton>& ref : levelBoosterList)
        if (LevelBoosterButton* button = ref.Get())
            button->HideOtherTipFunc = [self = Ref<LevelSceneUI>(this)] {
                if (LevelSceneUI* screen = self.Get()) screen->HideAllGameStartItemTip();
            };
    if (Node* blocker = forbidClickBtnLayer.Get()) blocker->SetActive(false);
    if (ADU::IsNeedShowBannerInLevelScene(logic && logic->levelConfig ? logic->levelConfig->GetRealRowCount() : 0))
        ADMgr::ShowBanner();
    else
        ADMgr::HideBanner();
    if (Node* panel = collectItemPanel.Get())
        if (auto* collect = panel->Get<StageRewardItemPanel>()) collect->Init();
    ShowAvatar();
    ShowDeveloperControls();
}

void LevelSceneUI::SetUiPosition() {
    // A banner under the board lifts the bottom bar above it.
    constexpr float kBannerLift = 170;
    // The top bar moves further than its anchor: the anchor frames the board, the bar clears the notch with room.
    constexpr float kTopBarShare = 1.68f;
    LevelLogic* logic = LevelLogic::Instance();
    const int rows = logic && logic->levelConfig ? logic->levelConfig->GetRealRowCount() : 0;
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    const float a = ScreenU::GetFloatByDSHeight(0, 0, 5);
    const float b = ScreenU::GetFloatByDSHeight(0, 0, 8) + static_cast<float>(ScreenU::GetIosBottomLineHeight()) +
                    (ADU::IsNeedShowBannerInLevelScene(rows) ? kBannerLift : 0.0f);
    const float topDown = (notch + a) * kTopBarShare;
    if (Node* bar = topHub.Get()) bar->SetLocalPosition(bar->LocalPosition() - glm::vec3(0, topDown, 0));
    if (Node* anchor = topHubPos.Get()) anchor->SetLocalPosition(anchor->LocalPosition() - glm::vec3(0, notch + a, 0));
    if (Node* bar = bottomHub.Get()) bar->SetLocalPosition({bar->LocalPosition().x, bottom_Pos.y + b, 0});
    if (Node* anchor = bottomHubPos.Get())
        anchor->SetLocalPosition({anchor->LocalPosition().x, bottomHub_Pos.y + b, 0});
    Node* tap = tapToContinueButton.Get() ? &tapToContinueButton.Get()->GetNode() : nullptr;
    for (Node* node : {setting.Get(), tap})
        if (node) node->SetLocalPosition(node->LocalPosition() + glm::vec3(0, b, 0));
    for (Node* node : {bottomHub.Get(), setting.Get(), forbidClickBtnLayer.Get()})
        if (node) node->SetAsLastSibling();
    ArmBarSlides(topDown, b);
}

void LevelSceneUI::ArmBarSlides(float topDown, float bottomUp) {
    constexpr float kSlideTime = 0.4f;
    constexpr EaseKind kSlideEase = 27;
    // The bars wait out of sight while the board is built and slide in with it; the gear rides with the bottom bar.
    auto arm = [&](Node* bar, float away) -> UIEnableMove* {
        if (!bar) return nullptr;
        const glm::vec3 home = bar->LocalPosition();
        UIEnableMove* move = bar->Get<UIEnableMove>();
        if (!move) move = &bar->Add<UIEnableMove>();
        move->gameScene = true;
        move->duration = kSlideTime;
        move->ease = kSlideEase;
        move->endPos = home;
        move->startPos = home + glm::vec3(0, away, 0);
        move->ResetToStart();
        return move;
    };
    const float topAway = topHub.Get() ? RectTransform::Of(*topHub.Get()).SizeDelta().y + topDown : 0.0f;
    const float bottomAway = bottomHub.Get() ? RectTransform::Of(*bottomHub.Get()).SizeDelta().y + bottomUp : 0.0f;
    topMove = arm(topHub.Get(), topAway);
    bottomMove = arm(bottomHub.Get(), -bottomAway);
    arm(setting.Get(), -bottomAway);
}

void LevelSceneUI::ShowAvatar() {
    Node* root = topHubHeadRoot.Get();
    if (!root) return;
    newHead = root;
    const bool animated = DeviceU::IsDevicePerform_BE(PerformLevel::Mid);
    AssetUEx::Instantiate(*this, animated ? kRoleHeadHigh : kRoleHeadLow, root,
                          InstanceCallback(*this, [this](const std::string&, Node* made) {
                              if (made) headAnim = made->Get<ClipPlayer>();
                          }));
}

bool LevelSceneUI::ScreenFitted() const {
    const Node* root = aspectRoot.Get();
    const auto* fitter = root ? root->Get<AspectScaleFitter>() : nullptr;
    return !fitter || fitter->isFitFinish;
}

Routine LevelSceneUI::StartBoard() {
    co_await NextFrame();
    KeepBoardClearOfBackButton();
    GetMapCenterPoint();
    co_await NextFrame();
    if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateLevelMap();
    startBoard = {};
}

float LevelSceneUI::GetMapOffsetY() {
    if (hasMapOffsetY) return mapOffsetY;
    const auto [top, bottom] = BarAnchors(topHubPos, bottomHubPos);
    if (!top) return 0;
    const glm::vec3 middle = (top->WorldPosition() + bottom->WorldPosition()) * 0.5f;
    mapOffsetY = GetNode().WorldToLocal(middle).y;
    hasMapOffsetY = true;
    return mapOffsetY;
}

glm::vec3 LevelSceneUI::GetMapCenterPoint() {
    if (centerPoint == glm::vec3(0.0f)) centerPoint = ToBoard(GetNode().LocalToWorld(glm::vec3(0, GetMapOffsetY(), 0)));
    return centerPoint;
}

float LevelSceneUI::GetBoardRoomHeight() {
    const auto [top, bottom] = BarAnchors(topHubPos, bottomHubPos);
    if (!top) return 0;
    return ToBoard(top->WorldPosition()).y - ToBoard(bottom->WorldPosition()).y;
}

namespace {

// A bar's world rectangle moved to where the bar stands once its slide in is over.
Rect AtRest(const Node& bar, Node& part, const Ref<UIEnableMove>& move) {
    Rect rect = RectTransform::Of(part).WorldRect();
    const UIEnableMove* slide = move.Get();
    const Node* parent = bar.Parent();
    if (!slide || !parent) return rect;
    const glm::vec3 shift = parent->LocalToWorld(slide->Destination()) - parent->LocalToWorld(bar.LocalPosition());
    rect.min += glm::vec2(shift);
    rect.max += glm::vec2(shift);
    return rect;
}

}  // namespace

std::pair<float, float> LevelSceneUI::BarEdgesAtRest() const {
    Node* top = topHub.Get();
    Node* bottom = bottomHub.Get();
    if (!top || !bottom) return {0.0f, 0.0f};
    // The bottom bar's velvet band stands a little above the bar's own box.
    Node* band = bottom->Find("Band");
    return {AtRest(*top, *top, topMove).min.y, AtRest(*bottom, band ? *band : *bottom, bottomMove).max.y};
}

// The back-to-editor button stands under the top bar, at the left. On a phone of 16:9 a board of eleven rows reaches
// under it, and the button hid the board's top-left cell: there the top of the board's room comes down so that the
// board, centred in it, starts below the button, or, when the board no longer fits, the room starts there and the
// board shrinks to it as a tall board does on a tablet. A board that already clears the button, or that the button
// stands beside (a tablet's), keeps its place.
void LevelSceneUI::KeepBoardClearOfBackButton() {
    // Room left between the button's lower edge and the board's top, in design pixels.
    constexpr float kGapBelowButton = 20.0f;
    const ButtonEx* back = backLevelEditLayerBtn.Get();
    Node* anchor = topHubPos.Get();
    const auto [top, bottom] = BarAnchors(topHubPos, bottomHubPos);
    const LevelLogic* logic = LevelLogic::Instance();
    if (!back || !back->GetNode().ActiveInHierarchy() || !anchor || !top || !logic || !logic->levelConfig) return;
    const LevelConfig& level = *logic->levelConfig;
    const float boardScale = QMC::kTileSizeX * ScreenU::GetPadMapScale();
    const RectTransform& box = RectTransform::Of(back->GetNode());
    const Rect button = box.WorldRect();
    const float halfWidth = 0.5f * boardScale * static_cast<float>(std::min(level.mapCol, QMC::kColMax));
    if (ToBoard(glm::vec3(button.max.x, button.min.y, 0.0f)).x < -halfWidth) return;
    // Heights on the screen's canvas: the room's ends, and half the board's height at its own scale.
    const float roomTop = top->WorldPosition().y;
    const float roomBottom = bottom->WorldPosition().y;
    const float boardPerCanvas =
        (ToBoard(top->WorldPosition()).y - ToBoard(bottom->WorldPosition()).y) / std::max(roomTop - roomBottom, 1e-3f);
    if (boardPerCanvas <= 0.0f) return;
    const float halfHeight = 0.5f * boardScale * static_cast<float>(level.GetRealRowCount()) / boardPerCanvas;
    const float clear = button.min.y - kGapBelowButton * button.Size().y / std::max(box.LocalRect().Size().y, 1.0f);
    if (0.5f * (roomTop + roomBottom) + halfHeight <= clear) return;
    const float newTop = clear - roomBottom >= 2.0f * halfHeight ? 2.0f * (clear - halfHeight) - roomBottom : clear;
    if (newTop >= roomTop) return;
    const glm::vec3 down =
        GetNode().WorldToLocal(glm::vec3(0.0f, roomTop, 0.0f)) - GetNode().WorldToLocal(glm::vec3(0.0f, newTop, 0.0f));
    anchor->SetLocalPosition(anchor->LocalPosition() - glm::vec3(0.0f, down.y, 0.0f));
}

float LevelSceneUI::ConvertScreenToWorld(float pixle) {
    return ToBoard(GetNode().LocalToWorld(glm::vec3(0, pixle, 0))).y;
}

glm::vec3 LevelSceneUI::ToBoard(glm::vec3 onScreen) {
    // The screen is drawn by the interface camera, the board by its own: they meet at the screen point.
    LevelLogic* logic = LevelLogic::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (!camera || !engine) return glm::vec3(onScreen.x, onScreen.y, 0.0f);
    const glm::vec2 screen = Canvas::WorldToScreen(glm::vec2(onScreen));
    return glm::vec3(camera->ScreenToWorld(screen, engine->ScreenSize()), 0.0f);
}

void LevelSceneUI::ShowCollectItemAni(int tileIndex, int num) {
    if (Node* panel = collectItemPanel.Get())
        if (auto* collect = panel->Get<StageRewardItemPanel>()) collect->ShowCollectAni(tileIndex, num);
}

void LevelSceneUI::ApplyDifficultyLook() {
    // The bars, the trays, the gear and its panel, the portrait's frame and the caption plates wear the difficulty.
    const LevelDifficultyType look =
        levelDifficultyType == LevelDifficultyType::Coin ? LevelDifficultyType::Normal : levelDifficultyType;
    const size_t skins = std::min({levelTypeChangeList.size(), fileNameList.size(), resNameList.size()});
    for (size_t i = 0; i < skins; ++i)
        if (Image* image = levelTypeChangeList[i].Get())
            AssetUEx::LoadSprite(*image, *this, "NotAtlas/" + fileNameList[i],
                                 resNameList[i] + std::string(EnumName(look)), {});
    // A hard level's captions wear its violet outline, a super-hard one's its red.
    const TextOutlineType outline =
        levelDifficultyType == LevelDifficultyType::SuperHard ? TextOutlineType::Outline_140_20_40_SuperHardTitle
        : levelDifficultyType == LevelDifficultyType::Hard    ? TextOutlineType::Outline_110_20_210_HardTitle
                                                              : TextOutlineType::None;
    if (outline != TextOutlineType::None)
        for (Label* caption : {goalText.Get(), movesText.Get()})
            if (auto* rich = caption ? caption->GetNode().Get<RichTextEx>() : nullptr)
                rich->SetOutlineColorType2(outline);
    if (Label* label = levelIdText.Get()) label->SetText("LV." + std::to_string(GameMgr::LastSelectLevelId()));
}

glm::vec3 LevelSceneUI::GetStepCounterWorldPosition() {
    Label* text = stepText.Get();
    return text ? ToBoard(text->GetNode().WorldPosition()) : glm::vec3(0.0f);
}

glm::vec3 LevelSceneUI::GetGoalSlotWorldPosition(int index) {
    if (index < 0 || index >= static_cast<int>(uiGoalItems.size()) || !uiGoalItems[index].Get()) {
        Log::Error("LevelSceneUI: no goal slot {}", index);
        return glm::vec3(0.0f);
    }
    return ToBoard(uiGoalItems[index].Get()->GetNode().WorldPosition());
}

float LevelSceneUI::AspectRootScale() const {
    const Node* root = aspectRoot.Get();
    return root ? root->LocalScale().x : 1.0f;
}

void LevelSceneUI::UpdateStep_Change(int step) {
    remainStep = step;
    UpdateStepCount();
}

void LevelSceneUI::ShowStepEffects(bool small, bool big) {
    if (Node* effect = stepSmallEffect.Get()) effect->SetActive(small);
    if (Node* effect = stepBigEffect.Get()) effect->SetActive(big);
}

void LevelSceneUI::UpdateStepCount() {
    if (Label* text = stepText.Get()) text->SetText(std::to_string(remainStep));
    LevelLogic* logic = LevelLogic::Instance();
    const bool over = logic && logic->gameStatus() == LevelGameStatus::Over;
    ClipPlayer* clips = stepAnimation.Get();
    if (!clips) return;
    if (remainStep > kFewStepsLeft || over)
        clips->Play("Idle");
    else if (remainStep > 0)
        clips->Play("DigitalBreathing");
}

void LevelSceneUI::UpdateStep_AddExtra(int count) {
    remainStep = LevelSceneMgr::getRemainStep_IncludeExtra();
    if (count <= 0) return;
    StopRoutine(countUp);
    countUp = StartRoutine(CountUpSteps(count));
}

Routine LevelSceneUI::CountUpSteps(int step) {
    co_await Seconds(kCountUpSeconds);
    for (int shown = remainStep - step + 1; shown <= remainStep; ++shown) {
        if (Label* text = stepText.Get()) text->SetText(std::to_string(shown));
        const bool last = shown == remainStep;
        // The effects are shown anew for each number, so that their bursts play again.
        ShowStepEffects(false, false);
        ShowStepEffects(!last, last);
        if (ClipPlayer* clips = stepAnimation.Get()) clips->Play(last ? "AddMovesFontBigClip" : "AddMovesFontClip");
        AudioMgr::PlaySound("LevelScene/Step_Number");
        co_await Seconds(kCountUpSeconds);
    }
    ShowStepEffects(false, false);
    UpdateStepCount();
}

void LevelSceneUI::InitLevelTargetUI() {
    LevelLogic* logic = LevelLogic::Instance();
    std::vector<std::shared_ptr<LevelTarget>> goals;
    if (logic && logic->levelConfig) {
        if (logic->levelConfig->levelDifficultyType == LevelDifficultyType::Coin) {
            auto coin = std::make_shared<LevelTarget>();
            coin->targetType = LevelTargetType::Collect;
            coin->collectType = LevelCollectType::Coin;
            goals.push_back(coin);
        } else {
            for (const auto& target : logic->levelConfig->levelTargetConfig->levelTargetList)
                if (target && target->targetType != LevelTargetType::None) goals.push_back(target);
        }
    }
    const size_t n = goals.size();
    const float scale = n == 2 ? 0.9f : n >= 3 ? 0.8f : 1.0f;
    if (Node* panel = uiGoalTran.Get()) RectTransform::Of(*panel).SetSizeDelta(n < 3 ? kNarrowPanel : kWidePanel);
    if (n > uiGoalItems.size()) Log::Error("LevelSceneUI: {} goals for {} goal slots", n, uiGoalItems.size());
    for (size_t i = 0; i < uiGoalItems.size(); ++i) {
        GoalItem* slot = uiGoalItems[i].Get();
        if (!slot) continue;
        slot->GetNode().SetActive(i < n);
        if (i >= n) continue;
        slot->GetNode().SetLocalPosition(SlotPosition(i, n));
        slot->SetCountBeside(n >= kCountsBesideFrom);
        slot->Fill(this, goals[i]);
        slot->SetOriginScale(scale);
        // A goal's tick and its other hidden looks show mid-level, the moment the goal is met.
        if (Engine* engine = CoreState::Current().GetEngine()) PreloadPicturesOf(slot->GetNode(), engine->Pictures());
    }
    if (n == 3 && uiGoalItems.size() > 2)
        if (GoalItem* third = uiGoalItems[2].Get()) {
            glm::vec3 at = third->GetNode().LocalPosition();
            third->GetNode().SetLocalPosition({0.0f, at.y, at.z});
        }
    if (logic) logic->UpdateGoalChanged(LevelTargetMgr::IsAllLevelTargetFinish(false));
}

void LevelSceneUI::UpdateLevelTargetUI(const EventArgs& args) {
    const std::optional<int> index = IntArg(args, 0);
    const bool animate = BoolArg(args, 1).value_or(true);
    if (!index) {
        for (auto& slot : uiGoalItems)
            if (GoalItem* item = slot.Get()) item->UpdateGoal(true);
    } else if (*index >= 0 && *index < static_cast<int>(uiGoalItems.size())) {
        if (GoalItem* item = uiGoalItems[*index].Get()) item->UpdateGoal(animate);
    }
    isAllLevelTargetFinish = LevelTargetMgr::IsAllLevelTargetFinish(false);
    LevelLogic* logic = LevelLogic::Instance();
    if (logic) logic->UpdateGoalChanged(isAllLevelTargetFinish);
    if (!isAllLevelTargetFinish || !logic) return;
    // A goal icon that lands after the win refreshes its goal again: the level is decided once, and a window opened
    // since (the next level's start) stays open.
    if (logic->gameStatus() == LevelGameStatus::Over && logic->overType == LevelGameOverType::Success) return;
    // A level given up has hidden its board and stopped its play: a goal still in flight that lands now does not win
    // it, which closed the retry window and left the level over with nothing to decide it, for good.
    if (logic->isChessHided) return;
    // Every goal is met: the level is won, and play stops taking moves.
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert();
    if (Node* blocker = forbidClickBtnLayer.Get()) blocker->SetActive(true);
    logic->gameStatus(LevelGameStatus::Over);
    logic->overType = LevelGameOverType::Success;
    logic->UpdateHandleInput();
}

void LevelSceneUI::Update(float dt) {
    Super::Update(dt);
    EventSystem* events = EventSystem::Current();
    if (events && events->BackPressedThisFrame()) OnBackKey();
    if (!isLevelMapCreated && ScreenFitted()) {
        isLevelMapCreated = true;
        startBoard = StartRoutine(StartBoard());
    }
}

void LevelSceneUI::OnBackKey() {
    AlertMgr* alerts = AlertMgr::Instance();
    // While the tutorial runs Back is silent, as it is over every other screen: a step just begun has its window
    // still to come, and a give-up window asked for now would open under the tutorial's pointer.
    if (!alerts || GuideMgr::IsInGuide()) return;
    for (auto it = alerts->openAlertList.rbegin(); it != alerts->openAlertList.rend(); ++it) {
        BaseAlert* alert = it->Get();
        if (!alert || !alert->GetNode().ActiveInHierarchy()) continue;
        if (alert == this) {
            OnExitButtonPressed(true);
        } else if (alert->supportEscapeClose) {
            alert->OnEscape();
        }
        return;
    }
}

void LevelSceneUI::OnExitButtonPressed(bool /*isEsc*/) {
    // A won level, or one whose moves have run out, is decided: leaving it then would cost a life for nothing.
    LevelLogic* logic = LevelLogic::Instance();
    if (isAllLevelTargetFinish || !logic || logic->gameStatus() == LevelGameStatus::Over) return;
    // The give-up window opens over a folded settings panel, whether its exit button or the Back key asked: the
    // Back key leaves a folded panel folded, and "Play On" comes back to the board rather than to the panel.
    if (logic->isOpenSetting) OpenSettingButton();
    ADMgr::LoadITRV();
    GiveUpAlert::Open();
}

void LevelSceneUI::FailHideUI() {
    // The retry window opens over the board: the top bar leaves upwards, the bottom bar and the gear downwards.
    constexpr float kTopAway = 0.2f;
    constexpr float kBottomAway = 1.0f / 6.0f;
    if (Node* top = topHub.Get()) SlideBar(top, RectTransform::Of(*top).SizeDelta().y * 2.0f, kTopAway);
    const float down = bottomHub.Get() ? -RectTransform::Of(*bottomHub.Get()).SizeDelta().y * 2.0f : 0.0f;
    for (Node* bar : {bottomHub.Get(), setting.Get()}) SlideBar(bar, down, kBottomAway);
    if (Node* panel = collectItemPanel.Get())
        if (auto* collect = panel->Get<StageRewardItemPanel>()) collect->Hide();
}

void LevelSceneUI::ShowLevelDoneCongratulateAlert() {
    constexpr float kCongratulateTime = 3;
    AlertMgr* alerts = AlertMgr::Instance();
    if (alerts) alerts->CloseAllAlert();
    // An open settings panel folds away, and the board no longer waits on it.
    if (!isSettingOpen) {
        OnShowLevelSetting(false);
        isSettingOpen = true;
        if (LevelLogic* logic = LevelLogic::Instance()) logic->isOpenSetting = false;
    }
    if (Node* blocker = forbidClickBtnLayer.Get()) blocker->SetActive(true);
    // Over the board's pieces, which draw above the level screen's own canvas: the level's window canvas.
    Canvas* over = alerts ? alerts->GetCanvas(CanvasType::SceneLevelAlert) : nullptr;
    Node* root = over ? &over->GetNode() : congratulateRoot.Get();
    auto finish = [] {
        if (LevelLogic* logic = LevelLogic::Instance()) logic->LevelDoneCongratulateEnd = true;
    };
    if (!root) {
        finish();
        return;
    }
    root->SetAsLastSibling();
    AssetUEx::Instantiate(*this, LevelDoneCongratulateAlert::kPath, root,
                          InstanceCallback(*this, [this, finish](const std::string&, Node* made) {
                              if (!made) {
                                  finish();
                                  return;
                              }
                              made->SetAsFirstSibling();
                              DelayCallU::DelayCall(&GetNode(), kCongratulateTime, finish);
                          }));
}

}  // namespace vr

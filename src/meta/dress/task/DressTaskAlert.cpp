/*
 * Builds one row per offered task and turns a tap on a row's button into a timed flight of stars,
 * after which the room enters dress mode. PreLoad must run before the window opens, because it
 * stores the counter's position in the shared store that Start reads. A tapped row checks the
 * price, sends Dress_FlyCostStar and puts its step in the same store. The window answers that
 * event with the FlyStar routine, whose last act is Dress_FlyCostStarFinish. The handler of that
 * second event asks for the close and passes the stored step on, so the step does not depend on
 * the row still existing.
 */
#include "meta/dress/task/DressTaskAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/MainSceneMgr.h"
#include "main/bars/StarBar.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/scene/DressWidgets.h"
#include "rewards/OneRewardTip.h"
#include "ui/tween/TweenMakeU.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(DressTaskAlert)
VR_REGISTER_COMPONENT(DressTaskScrollItem)
VR_REGISTER_COMPONENT(DressTaskProgressUI)

namespace {

constexpr std::string_view kStarFlySound = "MainScene/SFX_StarFly";
constexpr std::string_view kStarHitSound = "MainScene/SFX_StarHit";
constexpr float kStarHitVolume = 0.45f;
constexpr float kStarStartScale = 0.8f;
constexpr float kStarEndScale = 0.7f;
constexpr float kAfterLastStar = 0.3f;
// Six or more rewards make ShowRewards set the box to kBigRewardHeight; with up to five it keeps
// the height it came with.
constexpr int32_t kBigRewardCount = 5;
constexpr float kBigRewardHeight = 320;
constexpr glm::vec3 kRewardTipOffset{0, 0.6f, 0};
constexpr std::string_view kSubTitlePrefix = "20243";
constexpr std::string_view kStepNamePrefix = "2024";
constexpr std::string_view kDressBtnText = "2024004";

// What PreLoad hands the window it opens: where the main screen's star counter stands, and the task being started.
struct DressTaskShared {
    glm::vec3 mainUIStarBarPos{0};
    // Written on the tap and read when the flight is over, at least kAfterLastStar seconds later.
    DressStepPtr selectStepConfig;
};

// Kept in the core state and not in the window, since PreLoad is static and runs before there is a
// window to hold anything.
DressTaskShared& Shared() { return CoreState::Current().Store<DressTaskShared>(); }

// The offered tasks of the current chapter, as steps.
std::vector<DressStepPtr> OfferedSteps() {
    // PreLoad and Start both take their steps from here, so the icons queued are those of the rows
    // built. The list is empty without a current chapter, and an id the chapter lacks is logged
    // and skipped, so callers get no null steps.
    std::vector<DressStepPtr> steps;
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return steps;
    for (int32_t stepId : DressLogic::GetShowingStepIdList()) {
        if (DressStepPtr step = chapter->GetStepConfig(stepId))
            steps.push_back(std::move(step));
        else
            Log::Error("DressTaskAlert: chapter {} offers step {}, which it does not have", chapter->chapterId, stepId);
    }
    return steps;
}

StarBar* BarOf(const Ref<Node>& node) { return node ? node->Get<StarBar>() : nullptr; }

}  // namespace

// --- The window ---------------------------------------------------------------------------------------------------

AssetQueuePtr DressTaskAlert::PreLoad(glm::vec3 starBarPos) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const int32_t chapterId = PlayerData::Instance().DressChapterId();
    for (const DressStepPtr& step : OfferedSteps()) {
        // Uses the same rule as the row's Init, otherwise a row could ask for an icon that was not
        // queued.
        const int32_t icon = IconDressId(*step, chapterId);
        AssetUEx_AssetQueue::LoadSprite(queue, DressU::GetIconPath(icon), DressU::GetIconName(icon));
    }
    Shared().mainUIStarBarPos = starBarPos;
    return queue;
}

// Dearer tasks fly faster so that the flight does not drag. Up to three stars keep 0.15 s spacing
// and 0.5 s of flight; five stars give extra = 2, so about 0.133 s and 0.42 s. The flight time
// reaches its floor of 0.3 s at 8 stars, the spacing its floor of 1/12 s at 11.
DressTaskAlert::FlightTiming DressTaskAlert::TimingFor(int32_t starCount) {
    constexpr float kSpacing = 0.15f;
    constexpr float kMinFly = 0.5f;
    // Without this return, counts below three would make extra negative and stretch both times
    // beyond their base values.
    if (starCount <= 2) return {kSpacing, kMinFly};
    const auto extra = static_cast<float>(starCount - 3);
    return {std::max(kSpacing - extra * 0.5f / 60, 1.0f / 12), std::max(kMinFly - 0.04f * extra, 0.3f)};
}

// PreLoad and the rows share this choice. A chapter one hair step with a single outfit falls
// through to its first id, so index 1 is read only when it exists.
int32_t DressTaskAlert::IconDressId(const DressStepConfig& step, int32_t chapterId) {
    // Chapter one's hair task stands for its first look, which is the model's own hair: its second choice says more.
    if (chapterId == 1 && DressU::GetDressType(step.FirstDressId()) == DressItemType::Hair &&
        step.dressIdList.size() > 1)
        return step.dressIdList[1];
    return step.FirstDressId();
}

void DressTaskAlert::OnEnable() {
    Super::OnEnable();
    // Both events are removed again in OnDisable under the same names and handlers; keep the two
    // lists in step.
    ObserverMgr::Add_WithArray("Dress_FlyCostStar", this, &DressTaskAlert::OnFlyCostStar);
    ObserverMgr::Add_WithArray("Dress_FlyCostStarFinish", this, &DressTaskAlert::OnFlyCostStarFinish);
}

// The counter is a child of the window until Start moves it out. The IsChildOf test leaves an
// unmoved counter to go with the window, and the Ref is empty if it has already gone.
void DressTaskAlert::OnDisable() {
    ObserverMgr::Remove_WithArray("Dress_FlyCostStar", this, &DressTaskAlert::OnFlyCostStar);
    ObserverMgr::Remove_WithArray("Dress_FlyCostStarFinish", this, &DressTaskAlert::OnFlyCostStarFinish);
    // The counter stands outside the window's root, so it goes with the window by hand.
    if (Node* bar = starBar.Get(); bar && !bar->IsChildOf(GetNode())) GetNode().GetWorld().Destroy(*bar);
    Super::OnDisable();
}

void DressTaskAlert::Start() {
    Super::Start();
    // Loaded now with no callback, so the first star need not start these loads itself when the
    // player taps.
    AssetUEx::LoadAsset(*this, kTrail1Path, {});
    AssetUEx::LoadAsset(*this, kTrail2Path, {});
    AssetUEx::LoadAsset(*this, kStarHitPath, {});
    AudioMgr::PreLoadSound(kStarHitSound);

    const int32_t chapterId = PlayerData::Instance().DressChapterId();
    const std::vector<DressStepPtr> steps = OfferedSteps();
    if (Node* soon = comingSoon.Get()) soon->SetActive(steps.empty());
    // The chapter is padded to two digits: chapter 3 gives the text id "2024303".
    SetDressTextId(subTitle.Get(), fmt::format("{}{:02}", kSubTitlePrefix, chapterId));

    Node* templateRow = dressTaskScrollItem.Get();
    Node* content = scrollContent.Get();
    // The row in the prefab serves only as a template: it is hidden here and its copies are
    // switched on one by one.
    if (templateRow) templateRow->SetActive(false);
    for (const DressStepPtr& step : steps) {
        if (!templateRow || !content) break;
        Node& copy = GetNode().GetWorld().Instantiate(*templateRow, content);
        // Rows are named by their place, so that the guide and scripts can point at each.
        copy.SetName("Task" + std::to_string(rows.size() + 1));
        copy.SetActive(true);
        auto* row = copy.Get<DressTaskScrollItem>();
        if (!row) continue;
        // Init runs before the row joins the list, so FirstRow and SetAllDressBtnDisable meet rows
        // that already know their step and window.
        row->Init(step, *this);
        rows.emplace_back(*row);
    }

    if (Node* bar = starBar.Get()) {
        // Moved beside the window and set on the main screen's counter, which it replaces during
        // the flight. The parent changes first, since the unit scale set below is relative to the
        // new parent. It stays hidden until OnFlyCostStar shows it.
        bar->SetParent(GetNode().Parent(), true);
        bar->SetWorldPosition(Shared().mainUIStarBarPos);
        bar->SetLocalScale(1.0f);
        bar->SetActive(false);
    }
    ShowRewards();
    DelayedCall(kGuideCheckDelay, [this] { CheckGuide(); });
}

// Fills the reward box from the chapter's reward string. Nothing is drawn without a chapter, a box
// or its "RewardLayout" child.
void DressTaskAlert::ShowRewards() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    RectTransform* box = rewardContent.Get();
    if (!chapter || !box) return;
    const RewardConfigSet rewards = RewardConfigSet::Create(chapter->rewardStr);
    if (static_cast<int32_t>(rewards.rewardConfigList.size()) > kBigRewardCount)
        box->SetSizeWithCurrentAnchors(RectAxis::Vertical, kBigRewardHeight);
    Node* layout = box->GetNode().Find("RewardLayout");
    if (!layout) return;
    for (const RewardConfig& reward : rewards.rewardConfigList) {
        // The tip may arrive after this loop has ended, so the callback copies its reward instead
        // of keeping the loop's reference.
        AssetUEx::Instantiate(*this, kOneRewardTipPath, layout,
                              InstanceCallback(*this, [reward](const std::string&, Node* tip) {
                                  if (auto* one = tip ? tip->Get<OneRewardTip>() : nullptr) one->Init(reward, -1, true);
                              }));
    }
}

void DressTaskAlert::CheckGuide() {
    // Back or the close button may close the window in the frame the check is due: a guide opened then would lift
    // a row of a window that is going over the screen it leaves, or find the row gone.
    if (GetNode().Destroying()) return;
    // Only three saved steps lead on from this window: 1 to 2, 3 to 4 and 6 to 7. With another
    // value, or with no row to point at, no guide opens.
    const DressGuideStep saved = DressData::Instance().guideStep;
    DressGuideStep next = DressGuideStep::None;
    if (saved == DressGuideStep::Step1)
        next = DressGuideStep::Step2;
    else if (saved == DressGuideStep::Step3)
        next = DressGuideStep::Step4;
    else if (saved == DressGuideStep::Step6)
        next = DressGuideStep::Step7;
    DressTaskScrollItem* first = FirstRow().Get();
    if (next == DressGuideStep::None || !first) return;
    DressU::ShowDressGuide(next, &first->GetNode());
    supportEscapeClose = false;
}

void DressTaskAlert::OnClickCloseBtn() {
    // The flight also disables the button, but OnEscape and other callers reach this method
    // without it.
    if (isFlying) return;
    OnCloseBtn();
    // The current guide step is a reference held by the main scene, so this assignment changes it
    // there. It comes before the pop-up check below, which then finds the reminder already ended.
    if (MainSceneMgr::nowDressGuideStep() == DressGuideStep::Step9)
        MainSceneMgr::nowDressGuideStep() = DressGuideStep::None;
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void DressTaskAlert::OnEscape() {
    // During the flight the task is under way: the main screen has hidden its panels for dress mode.
    if (isFlying) return;
    OnClickCloseBtn();
}

// The box works as a toggle: a second tap hides the tip. The tip is filled again on each opening
// and then placed 0.6 world units above the box.
void DressTaskAlert::OnClickBox() {
    RewardBoxContentTip* tip = rewardTip.Get();
    Node* box = rewardBox.Get();
    if (!tip || !box) return;
    if (tip->isOnShow) {
        tip->Hide(true);
        return;
    }
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return;
    tip->Init(RewardConfigSet::Create(chapter->rewardStr), true, DirectionType::RightUp, nullptr);
    const glm::vec3 at = box->WorldPosition() + kRewardTipOffset;
    tip->SetWorldPosition(at);
}

// Called on the tap, before the flight event goes out, so that a second task cannot be started
// while the first is being paid. Rows whose component has gone are skipped.
void DressTaskAlert::SetAllDressBtnDisable() {
    for (const Ref<DressTaskScrollItem>& row : rows)
        if (DressTaskScrollItem* live = row.Get()) live->SetDressBtnDisable();
}

void DressTaskAlert::ShowStarBar(bool show) {
    if (Node* bar = starBar.Get()) bar->SetActive(show);
}

// The arguments go by position: the landing point, then the price as int32_t. A missing one, or a
// flight already under way, drops the event. The flag is set before the routine starts, so a
// repeated event cannot launch a second flight.
void DressTaskAlert::OnFlyCostStar(const EventArgs& args) {
    const glm::vec3* endPos = EventArg<glm::vec3>(args, 0);
    const int32_t* cost = EventArg<int32_t>(args, 1);
    if (!endPos || !cost || isFlying) return;
    isFlying = true;
    if (ButtonEx* close = closeBtn.Get()) close->interactable = false;
    ShowStarBar(true);
    StartRoutine(FlyStar(*endPos, *cost));
}

// Both parameters are taken by value, because the routine goes on long after the event's arguments
// are gone.
Routine DressTaskAlert::FlyStar(glm::vec3 endPos, int32_t cost) {
    // A price of zero still flies one star, so the finishing event is reached the same way.
    const int32_t n = std::max(cost, 1);
    Node* startNode = starFlyPosNode.Get();
    Node* parent = rootObj.Get();
    // Without a start node the distance becomes zero and the minimum flight time applies.
    const glm::vec3 startPos = startNode ? startNode->WorldPosition() : endPos;
    if (StarBar* bar = BarOf(starBar)) bar->PlayGenStarAnimation();
    const FlightTiming timing = TimingFor(n);
    // Read once, and the counter then shows this number less the stars that have left: with 10
    // stars and a price of 3 it reads 9, 8, 7. The player's real balance is not touched here.
    const int32_t stars = PlayerData::Instance().StarCount();
    float lastFlyTime = 0;
    for (int32_t i = 0; i < n; ++i) {
        AudioMgr::PlaySound(kStarFlySound, 1);
        if (StarBar* bar = BarOf(starBar)) bar->SetStarCountTextStr(stars - i - 1);
        Node* star = nullptr;
        if (startNode && parent) {
            star = &GetNode().GetWorld().Instantiate(*startNode, parent);
            star->SetActive(true);
            star->SetWorldPosition(startPos);
            star->SetLocalScale(kStarStartScale);
        }
        // Depth is dropped, so just the distance across the screen sets the time. At 15 units a
        // second, 12 units take 0.8 s, while 6 units would take 0.4 s and are raised to 0.5 s for
        // a price of up to three stars.
        const float distance = glm::length(glm::vec2(endPos - startPos));
        const float t = std::max(distance / kStarSpeed, timing.minFlyTime);
        lastFlyTime = FlyOneStarAction(star, t, startPos, endPos, kStarEndScale);
        // Sound and burst are timed from take-off and not from the tween's end, so they come even
        // if the star could not be made.
        DelayedCall(t, [this, endPos] {
            AudioMgr::PlaySound(kStarHitSound, kStarHitVolume);
            Node* root = rootObj.Get();
            if (!root) return;
            AssetUEx::Instantiate(*this, kStarHitPath, root,
                                  InstanceCallback(*this, [endPos](const std::string&, Node* hit) {
                                      if (hit) hit->SetWorldPosition(endPos);
                                  }));
        });
        if (StarBar* bar = BarOf(starBar)) bar->PlayGenStarAnimation();
        // Stars overlap in the air: the wait is the spacing and not the flight time, and the last
        // star has no wait after it.
        if (i < n - 1) co_await Seconds(timing.spacing);
    }
    // One star alone still waits the spacing, so the counter's last beat shows before the window goes.
    const float tail = (n == 1 ? timing.spacing : 0) + kAfterLastStar + lastFlyTime;
    // One star with a 0.5 s flight waits 0.15 + 0.3 + 0.5 = 0.95 s; three such stars wait 0.8 s
    // after the last take-off.
    co_await Seconds(tail);
    ShowStarBar(false);
    ObserverMgr::Notify_WithArray("Dress_FlyCostStarFinish");
}

// Asks for the first trail, then for the second from within its callback, and starts the motion
// when the needed ones have answered. It returns at once with the duration, or with 0 when there
// is no star or root and nothing will fly.
float DressTaskAlert::FlyOneStarAction(Node* starNode, float duration, glm::vec3 startPos, glm::vec3 endPos,
                                       float endScale) {
    Node* root = rootObj.Get();
    if (!starNode || !root) return 0;
    starNode->SetActive(true);
    // Held as a Ref because the star may be destroyed before the trails arrive.
    Ref<Node> star(*starNode);
    const bool oneTrail = DeviceU::IsLowDevice();
    AssetUEx::Instantiate(
        *this, kTrail1Path, root,
        InstanceCallback(
            *this, [this, star, oneTrail, duration, startPos, endPos, endScale](const std::string&, Node* trail1) {
                Node* live = star.Get();
                if (trail1 && live) {
                    trail1->SetWorldPosition(live->WorldPosition());
                    // Later siblings draw on top, so the trail goes last first and the star after
                    // it, which leaves the star above its trail.
                    trail1->SetAsLastSibling();
                    live->SetAsLastSibling();
                }
                // A trail that fails to load becomes an empty Ref, and the star flies without it.
                Ref<Node> first = trail1 ? Ref<Node>(*trail1) : Ref<Node>{};
                // Low devices skip the second trail and take off from here.
                if (oneTrail) {
                    StartStarFlight(star, first, {}, duration, startPos, endPos, endScale);
                    return;
                }
                Node* root = rootObj.Get();
                if (!root) return;
                AssetUEx::Instantiate(*this, kTrail2Path, root,
                                      InstanceCallback(*this, [this, star, first, duration, startPos, endPos, endScale](
                                                                  const std::string&, Node* trail2) {
                                          Node* live = star.Get();
                                          if (trail2 && live) {
                                              trail2->SetWorldPosition(live->WorldPosition());
                                              trail2->SetAsLastSibling();
                                              live->SetAsLastSibling();
                                          }
                                          StartStarFlight(star, first, trail2 ? Ref<Node>(*trail2) : Ref<Node>{},
                                                          duration, startPos, endPos, endScale);
                                      }));
            }));
    return duration;
}

// Runs three motions side by side over the same duration: a full turn, a change of size, and the
// path that star and trails follow together.
void DressTaskAlert::StartStarFlight(Ref<Node> star, Ref<Node> trail1, Ref<Node> trail2, float duration,
                                     glm::vec3 startPos, glm::vec3 endPos, float endScale) {
    Node* starNode = star.Get();
    Tweens* tweens = TweenMakeU::Engine();
    if (!starNode || !tweens) return;
    const float third = duration / 3;
    Sequence flight = tweens->MakeSequence();
    flight.Append(tweens->Rotate(starNode, glm::vec3(0, 0, 360), duration, RotateMode::FastBeyond360));
    Sequence scale = tweens->MakeSequence();
    // The size goes in thirds: in a 0.6 s flight the star grows from 0.8 to 1 in 0.2 s, holds for
    // 0.2 s and shrinks to endScale in the last 0.2 s.
    scale.Append(tweens->Scale(starNode, 1.0f, third));
    scale.AppendInterval(third);
    scale.Append(tweens->Scale(starNode, endScale, third));
    flight.Join(scale);
    // The getter and setter outlive this function and need one common value, hence the shared
    // pointer.
    auto progress = std::make_shared<float>(0);
    flight.Join(tweens->To([progress] { return *progress; },
                           [progress, star, trail1, trail2, startPos, endPos](float f) {
                               *progress = f;
                               const glm::vec3 at = startPos + (endPos - startPos) * f;
                               for (const Ref<Node>& node : {star, trail1, trail2})
                                   if (Node* live = node.Get()) live->SetWorldPosition(at);
                           },
                           1.0f, duration));
    flight.SetTarget(*starNode);
    flight.OnComplete(*this, [this, star, trail1] {
        for (const Ref<Node>& node : {star, trail1})
            if (Node* live = node.Get()) GetNode().GetWorld().Destroy(*live);
    });
}

// The main screen's counter comes back before the window is asked to close, and dress mode comes
// last. The step is read from the shared store, which is not part of the window being closed.
void DressTaskAlert::OnFlyCostStarFinish(const EventArgs&) {
    ObserverMgr::Notify_WithArray("Dress_SetStarBarActive", true);
    ObserverMgr::Notify_WithArray("Dress_CloseDressTaskAlert");
    ObserverMgr::Notify_Object("Dress_EnterDressMode", Shared().selectStepConfig);
}

// --- A task ---------------------------------------------------------------------------------------------------------

void DressTaskScrollItem::Init(DressStepPtr step, DressTaskAlert& alert) {
    stepConfig = std::move(step);
    taskAlert = Ref<DressTaskAlert>(alert);
    if (!stepConfig) return;
    const int32_t first = stepConfig->FirstDressId();
    // Integer division drops the last three digits of the outfit id: 12001 gives 12, so the text
    // id is "202412".
    SetDressTextId(stepName.Get(), fmt::format("{}{}", kStepNamePrefix, first / 1000));
    if (Label* cost = costStar.Get()) cost->SetText(std::to_string(stepConfig->costStarCount));
    if (Node* caption = dressBtn ? dressBtn->GetNode().Find("Label") : nullptr)
        SetDressTextId(caption->Get<Label>(), std::string(kDressBtnText));
    LoadDressIcon(stepIcon.Get(), *this,
                  DressTaskAlert::IconDressId(*stepConfig, PlayerData::Instance().DressChapterId()));
}

void DressTaskScrollItem::OnClickDressBtn() {
    if (!stepConfig) return;
    // The guide goes away on the tap even when the player cannot pay.
    DressU::HideDressGuide();
    // Too few stars open the star window and leave this one as it was, with its buttons still
    // active.
    if (PlayerData::Instance().StarCount() < stepConfig->costStarCount) {
        if (AlertMgr* alerts = AlertMgr::Instance())
            alerts->ShowAlert(std::string(DressTaskAlert::kGetStarAlertPath), AlertOpenAnim::Play, AlertDim::Own);
        return;
    }
    if (DressTaskAlert* alert = taskAlert.Get()) alert->SetAllDressBtnDisable();
    Node* landing = flyStarEndPosNode.Get();
    // Without a landing node the stars fly to the row itself.
    const glm::vec3 endPos = landing ? landing->WorldPosition() : GetNode().WorldPosition();
    ObserverMgr::Notify_WithArray("Dress_FlyCostStar", endPos, stepConfig->costStarCount);
    ObserverMgr::Notify_WithArray("Dress_SetStarBarActive", false);
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, true);
    // Asked for now, so that the next window can load while the stars fly.
    ObserverMgr::Notify_Object("Dress_PreloadDressSelectAlert", stepConfig);
    // Setting this after the flight event is early enough, since the finish comes after a wait of
    // at least 0.3 s.
    Shared().selectStepConfig = stepConfig;
}

void DressTaskScrollItem::SetDressBtnDisable() {
    if (ButtonEx* button = dressBtn.Get()) button->interactable = false;
}

// --- The chapter's progress ----------------------------------------------------------------------------------------

void DressTaskProgressUI::RefreshProgress() {
    // Expects a share of one: 0.25 fills a quarter of fillWidth and reads "25%". The percentage is
    // cut and not rounded, so 0.999 still reads "99%". OnEnable is what calls it, so the bar is
    // recomputed each time it is shown.
    const float value = DressLogic::GetProgressValue();
    if (RectTransform* fill = progress.Get()) {
        fill->SetSizeWithCurrentAnchors(RectAxis::Horizontal, fillWidth * value);
        // A sliced fill narrower than its rounded ends would draw them squeezed; none is better than that.
        fill->GetNode().SetActive(value > 0);
    }
    if (Label* rate = rateText.Get()) rate->SetText(std::to_string(static_cast<int32_t>(value * 100)) + "%");
}

}  // namespace vr

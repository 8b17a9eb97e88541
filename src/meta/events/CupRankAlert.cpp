/*
 * Builds the cup table from CupRankLogic's standings and, once the round is over, grants the
 * player's reward and closes behind its flight. UpdateUI is the hub: it fills the list and the
 * pinned line, lets UpdateFinish choose between the open and the final page, then has SetMyItemPos
 * place the pinned line, which scrolling also calls. isUpdated lets it run once, so whoever wants
 * a rebuild clears that flag first. Closing passes through CheckFinish, which grants the reward
 * and starts one of two flights before the window goes.
 */
#include "meta/events/CupRankAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/widgets/ScrollView.h"
#include "meta/events/CupRankConfig.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankHelpAlert.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankU.h"
#include "rewards/SingleReward.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "rewards/overlays/FlyRewardGiftBox.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"
#include "services/setting/UserSettingAlert.h"
#include "ui/AlertMgr.h"
#include "ui/ShowRef.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CupRankAlert)

namespace {

constexpr auto kModule = static_cast<int32_t>(ModuleType::CupRank);
constexpr std::string_view kSource = "CupRank";
constexpr std::string_view kPictures = "NotAtlas_Activity/CupRankAlert_remote";
constexpr std::string_view kGiftBoxPath = "Effects/Spine/UI/MainScene/GiftBox";
constexpr std::string_view kGiftBoxInside = "Box";
constexpr std::string_view kCollectText = "1001021";
constexpr std::string_view kContinueText = "1001003";
constexpr std::string_view kOfflineText = "2015004";
constexpr std::string_view kNamePromptKey = "CupRankNamePopup";
// The pinned line's place: it shows while the player's own line lies this far below the window's top.
constexpr int32_t kPinnedMargin = 198;
// Stands in for a row number in the pinned line's entry slide, which thus starts and times itself
// like the eighth row whatever the player's place is.
constexpr int32_t kPinnedEntryIndex = 7;
// While the player's line is pinned the list ends above it, so that no row lies half under it; otherwise the list
// reaches the foot of its area, with no empty strip where the pinned line would stand.
constexpr float kPinnedStrip = 188;
constexpr float kPinnedFoot = 6;  // the pinned line's foot in the list's area, as its template places it

// The list's height as it reaches the foot of its area, whether or not it now ends above the pinned line.
int32_t FullListHeight(const ScrollView& view) {
    // The viewport shrinks by as much as the list's foot is raised, so adding the raised foot back
    // gives the same height in both states. Without that, SetMyItemPos would shorten the list
    // further from its own last result.
    const RectTransform* viewport = view.Viewport();
    if (!viewport) return 0;
    return static_cast<int32_t>(viewport->Height() + RectTransform::Of(view.GetNode()).OffsetMin().y);
}

// Where the list ends while the pinned line stands under it: after the last whole row that the room above the line
// holds, so that the list at rest shows no sliver of a row over the line, which stands right under that row.
float PinnedListFoot(float fullHeight, const RingList& list) {
    // With a height of 1200, a first row at 0 and a gap of 8, (1200 - 188 + 8) / 188 holds 5 whole
    // rows. They end at 5 * 188 - 8 + 4 = 936, so the foot is 1200 - 936 = 264. At least one row
    // is counted, and the foot is not less than the strip.
    constexpr float kRowShadow = 4;
    const float firstRowTop = -list.firstOffset;
    const auto gap = static_cast<float>(list.cellSpace);
    const auto pitch = static_cast<float>(CupRankAlert::ITEM_HEIGHT);
    const float rows = std::max(1.0f, std::floor((fullHeight - kPinnedStrip - firstRowTop + gap) / pitch));
    return std::max(kPinnedStrip, fullHeight - (firstRowTop + rows * pitch - gap + kRowShadow));
}

// The delays handed to DelayedCall are in seconds; kFinishLiftBy is a distance in layout units.
constexpr float kScrollPause = 0.6f;
constexpr float kFinishLift = 0.6f;
constexpr float kFinishLiftBy = 300.0f;
constexpr float kNamePromptDelay = 0.1f;
constexpr float kNamePromptOpen = 0.5f;
constexpr float kTipAbove = 0.8f;
constexpr float kGiftBoxScale = 0.58f;
constexpr float kSingleRewardScale = 0.9f;
// The table's top edge below the header, with and without a notch.
constexpr float kTopWithNotch = -900.0f;
constexpr float kTopWithoutNotch = -825.0f;

// Groups players for the collect event by the level they joined at. Upper ends are inclusive: 40
// gives k1, 41 gives k2, and 201 or more gives k5.
const char* RankKey(int32_t joinLevel) {
    if (joinLevel <= 40) return "k1";
    if (joinLevel <= 100) return "k2";
    if (joinLevel <= 150) return "k3";
    if (joinLevel <= 200) return "k4";
    return "k5";
}

void NotifyButton() { ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule); }

}  // namespace

AssetQueuePtr CupRankAlert::PreLoad() {
    // The folders and names must stay the same as those CupRankCell::SetData and UpdateFinish ask
    // for, or the preloaded pictures are not the ones shown.
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (std::string_view name :
         {"lcr_rank1", "lcr_rank2", "lcr_rank3", "lcr_reward2", "lcr_reward4", "lcr_reward5", "lcr_reward6"})
        AssetUEx_AssetQueue::LoadSprite(queue, kPictures, name);
    for (int avatar = 0; avatar <= 8; ++avatar)
        AssetUEx_AssetQueue::LoadSprite(queue, "NotAtlas/HeadIcon", std::to_string(avatar));
    AssetUEx_AssetQueue::LoadSprite(queue, "NotAtlas/HeadBorder", "0");
    return queue;
}

// The scroll view sits on the ring list's own node. The result is null when either is absent, so
// callers check it.
ScrollView* CupRankAlert::List() const {
    RingList* list = scrollList.Get();
    return list ? list->GetNode().Get<ScrollView>() : nullptr;
}

void CupRankAlert::Start() {
    Super::Start();
    isPlayEnter = true;
    // The layout comes before the measuring, since moving the middle part's top edge changes the
    // height that scrollH records.
    PlaceLayout();
    if (ScrollView* view = List(); view && view->Viewport()) scrollH = FullListHeight(*view);
    auto wire = [this](const Ref<ButtonEx>& button, void (CupRankAlert::*handler)()) {
        if (ButtonEx* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this, handler] { (this->*handler)(); }));
    };
    wire(closeBtn, &CupRankAlert::OnCloseBtn);
    wire(clainmBtn, &CupRankAlert::OnCloseBtn);
    wire(helpBtn, &CupRankAlert::OnHelpClick);
    wire(rewardBtn, &CupRankAlert::OnRewardBtnClick);
    Show(goOpen, true);
    Show(goFinish, false);
    if (RingList* list = scrollList.Get())
        list->SetBeginDragCallback(OwnedCallback<>(*this, [this] { OnListDragBegin(); }));

    // The round is brought up to date before its end time is read and the table filled; otherwise
    // both would show the state of the last refresh.
    CupRankLogic::Instance().RefreshLogic(TimeU::Now());
    if (ScrollView* view = List())
        view->AddListener(OwnedCallback<glm::vec2>(*this, [this](glm::vec2) { SetMyItemPos(); }));

    const int64_t roundEnd = CupRankData::Instance().roundEndTime;
    isFinished = TimeU::Now() >= roundEnd;
    Show(cdTime, !isFinished);
    Show(txtFinished, isFinished);
    // A round already over gets no countdown, as UpdateUI below goes straight to the final page.
    // The callback holds a Ref, so a countdown that outlasts the window does nothing.
    if (Text_Time* cd = cdTime.Get(); cd && !isFinished)
        cd->SetEndTime(roundEnd, [self = Ref<CupRankAlert>(*this)] {
            if (CupRankAlert* window = self.Get()) window->OnCountdownFinishCD();
        });
    isFillData = false;
    isUpdated = false;
    UpdateUI();
    if (!DeviceU::IsNetworkAvailable() && isFinished)
        if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowTipAlert(TextU::GetText(kOfflineText));
    Show(debugRoot, false);
}

void CupRankAlert::PlaceLayout() {
    const float scaleX = GetNode().LocalScale().x;
    // Dividing by the window's scale keeps the bar's width after scaling: 1080 at a scale of 0.9
    // becomes 1200, which is drawn as 1080 again.
    if (RectTransform* bottom = goBottom.Get(); bottom && scaleX > 0)
        bottom->SetSizeDelta({bottom->SizeDelta().x / scaleX, bottom->SizeDelta().y});
    RectTransform* top = goTopContent.Get();
    RectTransform* middle = midContent.Get();
    const int notch = ScreenU::GetNotchHeight();
    // With a notch the header moves down by its height and the table's top follows: a header at 0
    // and a notch of 80 put the top at -980. Without one the header stays and the top is fixed at
    // -825.
    if (notch >= 1 && top) {
        const glm::vec2 at = top->AnchoredPosition();
        top->SetAnchoredPosition({at.x, at.y - static_cast<float>(notch)});
        if (middle) middle->SetOffsetMax({middle->OffsetMax().x, at.y - static_cast<float>(notch) + kTopWithNotch});
    } else if (middle) {
        middle->SetOffsetMax({middle->OffsetMax().x, kTopWithoutNotch});
    }
}

void CupRankAlert::OnEnable() {
    Super::OnEnable();
    ADMgr::HideBanner();
}

void CupRankAlert::OnDisable() {
    ADMgr::ShowBanner();
    Super::OnDisable();
}

void CupRankAlert::OnDestroy() {
    for (const Ref<ButtonEx>& button : {closeBtn, clainmBtn, helpBtn, rewardBtn})
        if (ButtonEx* b = button.Get()) b->RemoveAllListeners();
    // The logic and the button are touched only while a save is loaded, since the window may also
    // be destroyed when there is none.
    if (SaveState::HasCurrent()) {
        CupRankLogic::Instance().RefreshLogic(TimeU::Now());
        NotifyButton();
    }
    Super::OnDestroy();
}

void CupRankAlert::HideLoading() { Show(goLoading, false); }

void CupRankAlert::UpdateUI() {
    HideLoading();
    // Later calls only hide the loading sign until someone clears isUpdated, so the list is not
    // filled again and its entry slide does not restart.
    if (isUpdated) return;
    isUpdated = true;
    if (Destroying()) return;
    Show(myRankItem, false);
    RingList* list = scrollList.Get();
    if (list) {
        // Scrolling is held back while the rows slide in, then allowed again after kScrollPause.
        list->SetScrollViewEnable(false);
        DelayedCall(kScrollPause, [this] {
            if (RingList* l = scrollList.Get()) l->SetScrollViewEnable(true);
        });
    }
    // Cleared before the list is filled, because the cell callback reads it to decide whether a
    // row slides in.
    isListDrag = false;
    CupRankLogic& logic = CupRankLogic::Instance();
    if (list) {
        list->Init(
            static_cast<int>(logic.rankInfoList.size()),
            [this](Node& node) -> RingCell* {
                CupRankCell* cell = node.Get<CupRankCell>();
                if (!cell) return nullptr;
                // 1 asks for a slide, which the cell's next Refresh plays once; 0 makes the row
                // appear in place, as it should once the player is dragging.
                cell->playEnterAnim = isListDrag ? 0 : 1;
                Ref<CupRankCell> row(*cell);
                cell->SetRewardHandler(OwnedCallback<>(*this, [this, row] {
                    CupRankCell* live = row.Get();
                    if (!live) return;
                    // The index is read at the tap and not captured, because the list reuses its
                    // cells for other rows. A tap while the tip is open only closes it, whichever
                    // row was tapped.
                    const int index = live->scrollDataIndex();
                    RewardBoxContentTip* tip = rewardTip.Get();
                    if (tip && tip->isOnShow) {
                        tip->Hide(true);
                        return;
                    }
                    // Only the first ten places, 0 to 9, open a reward tip.
                    if (index < 0 || index > 9 || !live->btnReward.Get()) return;
                    ToggleRewardTip(CupRankConfig::Instance().GetRankReward(index), live->btnReward->GetNode());
                }));
                return cell;
            },
            1.0f);
    }
    // The pinned line is no row of the list, so it gets its data and handler here and asks the
    // logic for the player's place at each tap.
    if (CupRankCell* pinned = myRankItem.Get()) {
        pinned->playEnterAnim = 1;
        if (const CupRankInfo* self = logic.GetSelfRankInfo()) pinned->SetData(*self, logic.GetSelfRankIndex());
        pinned->SetRewardHandler(OwnedCallback<>(*this, [this] {
            RewardBoxContentTip* tip = rewardTip.Get();
            CupRankCell* own = myRankItem.Get();
            if (tip && tip->isOnShow) {
                tip->Hide(true);
                return;
            }
            const int32_t index = CupRankLogic::Instance().GetSelfRankIndex();
            if (own && own->btnReward.Get() && index >= 0 && index <= 9)
                ToggleRewardTip(CupRankConfig::Instance().GetRankReward(index), own->btnReward->GetNode());
        }));
    }
    // Until this is set SetMyItemPos keeps the pinned line hidden, so a scroll event during the
    // filling cannot show it too early. UpdateFinish must also run before that call below, as it
    // measures scrollH anew for it.
    isFillData = true;
    UpdateFinish();
    if (isPlayEnter) {
        isPlayEnter = false;
        // The key is stored before the prompt is due, so this happens once per save: a player who
        // already has a name, or who meets the final page first, is not asked on a later opening.
        if (DBU::GetInt(std::string(kNamePromptKey)) < 1) {
            DBU::SetInt(std::string(kNamePromptKey), 1);
            DelayedCall(kNamePromptDelay, [this] {
                const bool finalPage = goFinish.Get() && goFinish->ActiveSelf();
                if (!finalPage && PlayerData::Instance().NickName().empty()) ShowTip();
            });
        }
    }
    SetMyItemPos();
}

// Shared by the rows, the pinned line and the final page's box. One tip serves them all, so a tap
// while it is open hides it and does not move it to the new button.
void CupRankAlert::ToggleRewardTip(const RewardConfigSet& set, Node& button) {
    RewardBoxContentTip* tip = rewardTip.Get();
    if (!tip) return;
    if (tip->isOnShow) {
        tip->Hide(true);
        return;
    }
    tip->Init(set, true, DirectionType::RightUp, &button);
    tip->SetWorldPosition(button.WorldPosition() + glm::vec3(0.0f, kTipAbove, 0.0f));
    AudioMgr::PlaySound("MainScene/Bubble_Unfold");
}

void CupRankAlert::ShowTip() {
    // The prompt may close after this window is gone, hence the Ref. The cup count and time are
    // passed back unchanged: only the standings are rebuilt, and isUpdated is cleared so that
    // UpdateUI draws them.
    DelayedCall(kNamePromptOpen, [this] {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return;
        mgr->ShowAlert(std::string(NameSettingAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<NameSettingAlert>(*this, [this](NameSettingAlert& prompt) {
                           Ref<CupRankAlert> self(*this);
                           prompt.onCloseCallBack = [self] {
                               CupRankAlert* window = self.Get();
                               if (!window) return;
                               const CupRankData& cup = CupRankData::Instance();
                               CupRankLogic::Instance().RefreshRankInfo(cup.cupNum, cup.getCupTime);
                               window->isUpdated = false;
                               window->UpdateUI();
                           };
                       }));
    });
}

void CupRankAlert::SetMyItemPos() {
    CupRankCell* pinned = myRankItem.Get();
    ScrollView* view = List();
    if (!pinned || !view || !view->Content()) return;
    const int32_t index = CupRankLogic::Instance().GetSelfRankIndex();
    const float y = view->Content()->AnchoredPosition().y;
    // Row 10 with a scrollH of 1200 gives 1880 - 1200 + 198 = 878. Scrolled to 878 the list's foot
    // is at 2078, just below that row's end at 2068, so the pinned line leaves only when the whole
    // row is in view.
    const auto threshold = static_cast<float>(index * ITEM_HEIGHT - scrollH + kPinnedMargin);
    const bool pin = isFillData && index >= 0 && y < threshold;
    // Acts only on the change from hidden to shown, as this runs at every scroll step. The slide
    // belongs to the first showing alone: if that comes during a drag it is skipped and not made
    // up for later.
    if (pin && !pinned->GetNode().ActiveSelf()) {
        pinned->GetNode().SetActive(true);
        if (isFirstShowMyItem) {
            isFirstShowMyItem = false;
            if (!isListDrag) pinned->ShowEntryAni(kPinnedEntryIndex);
        }
    } else if (!pin) {
        pinned->GetNode().SetActive(false);
    }
    // The foot is written only when it differs, which spares a layout change at each scroll step.
    // Once the line is unpinned it returns to 0 and the list fills its area again.
    RectTransform& listBox = RectTransform::Of(view->GetNode());
    const RingList* rows = scrollList.Get();
    const float foot = pin && rows ? PinnedListFoot(static_cast<float>(FullListHeight(*view)), *rows) : 0.0f;
    if (listBox.OffsetMin().y != foot) listBox.SetOffsetMin({listBox.OffsetMin().x, foot});
    // At the smallest foot, 188, the line stands at its template's place, 6; a foot of 264 lifts
    // it by the same 76 to 82, so it stays right under the last whole row.
    if (pin) RectTransform::Of(pinned->GetNode()).SetAnchoredPosition({0.0f, kPinnedFoot + foot - kPinnedStrip});
    // The list's own line of the player steps aside while the pinned one stands in for it.
    if (RingList* list = scrollList.Get())
        if (RingCell* own = list->GetItemAt(index); own && own->Kind().IsA(CupRankCell::StaticKind()))
            if (Node* root = static_cast<CupRankCell*>(own)->goRoot.Get()) root->SetActive(!pin);
}

void CupRankAlert::UpdateFinish() {
    myReward.reset();
    // isFinished must be set before UpdateUI gets here. A place with a gift picture shows a box
    // whose content opens in the tip; a place without one shows the first entry of its reward
    // directly.
    if (isFinished) {
        const int32_t index = CupRankLogic::Instance().GetSelfRankIndex();
        myReward = CupRankConfig::Instance().GetRankReward(index);
        if (Label* rank = txtRank.Get()) rank->SetText(std::to_string(index + 1));
        const int32_t gift = CupRankU::GetGiftIconId(index);
        Show(noReward, false);
        if (gift != 0) {
            Show(rewardBtn, true);
            Show(oneReward, false);
            if (Image* picture = rewardImg.Get())
                AssetUEx::LoadSprite(*picture, *this, kPictures, "lcr_reward" + std::to_string(gift));
        } else {
            Show(rewardBtn, false);
            Show(oneReward, true);
            if (OneRewardTip* one = oneReward.Get(); one && !myReward->rewardConfigList.empty())
                one->Init(myReward->rewardConfigList.front(), -1, true);
        }
    }
    UpdateFinishShow(isFinished);
}

void CupRankAlert::UpdateFinishShow(bool isFinish) {
    Show(goOpen, !isFinish);
    Show(goFinish, isFinish);
    Show(helpBtn, !isFinish);
    Show(closeBtn, !isFinish);
    Show(goBottom, isFinish);
    if (Label* claim = txtClaim.Get()) claim->SetText(TextU::GetText(myReward ? kCollectText : kContinueText));
    // Measured again after the page's parts are switched, because SetMyItemPos compares the scroll
    // position with this height.
    if (ScrollView* view = List(); view && view->Viewport()) scrollH = FullListHeight(*view);
    if (isFinish)
        DelayedCall(kFinishLift, [this] {
            if (RectTransform* middle = midContent.Get())
                middle->SetOffsetMin({middle->OffsetMin().x, middle->OffsetMin().y + kFinishLiftBy});
            SetMyItemPos();  // the list's room changed under the pinned line
        });
}

// The same path as opening a finished round, taken while the window is open: the flag is set
// first, then the rebuild is forced and UpdateFinish switches to the final page.
void CupRankAlert::OnCountdownFinishCD() {
    isFinished = true;
    Show(cdTime, false);
    Show(txtFinished, true);
    isUpdated = false;
    UpdateUI();
}

void CupRankAlert::OnRewardBtnClick() {
    if (!myReward) return;
    if (ButtonEx* button = rewardBtn.Get()) ToggleRewardTip(*myReward, button->GetNode());
}

void CupRankAlert::OnListDragBegin() {
    // Cells handed to the list from here on appear in place, so rows coming into view under the
    // finger do not slide in from the side.
    isListDrag = true;
    if (RingList* list = scrollList.Get()) list->ResetAll();
}

void CupRankAlert::RefreshView() {
    if (Node* root = rootObj.Get(); root && !root->ActiveSelf())
        if (RingList* list = scrollList.Get()) list->Refresh();
}

void CupRankAlert::OnHelpClick() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    mgr->ShowAlert(std::string(CupRankHelpAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<CupRankHelpAlert>(*this, [](CupRankHelpAlert& help) { help.ShowNormal(nullptr); }));
}

// Calls the base close directly, past CheckFinish, then refreshes the button and lets the main
// screen go on with its pop-ups. Used where no reward flight follows.
void CupRankAlert::CloseAndResume() {
    Super::OnCloseBtn();
    NotifyButton();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void CupRankAlert::OnCloseBtn() {
    if (CheckFinish()) return;
    CloseAndResume();
}

void CupRankAlert::OnEscape() {
    // The final page is left only by collecting.
    if (ButtonEx* close = closeBtn.Get(); close && close->GetNode().ActiveInHierarchy()) OnCloseBtn();
}

// False means the window is not on its final page and the caller closes it as usual. True means
// the tap is dealt with here, even if the window stays open for now.
bool CupRankAlert::CheckFinish() {
    const bool finalPage = goFinish.Get() && goFinish->ActiveSelf();
    if (!finalPage) return false;
    // Collected: the window is on its way out behind the reward's flight.
    if (collected_) return true;
    if (!myReward) {
        CloseAndResume();
        return true;
    }
    // The reward leaves the window as it is granted, in one save with the mark that it was: a second tap, or a
    // kill at any instant, grants it once or not at all.
    const RewardConfigSet reward = *myReward;
    CupRankData& cup = CupRankData::Instance();
    {
        SaveBatch batch;
        RewardU::PickReward(reward, kSource);
        cup.status = CupRankStatus::Picked;
        cup.SaveData();
        // When the save fails nothing flies and the window stays: myReward and collected_ are
        // still as they were, so another tap tries again.
        if (!batch.Commit()) return true;
    }
    myReward.reset();
    collected_ = true;
    NotifyButton();
    const int32_t index = CupRankLogic::Instance().GetSelfRankIndex();
    // The place is sent counted from 1: a join level of 120 and index 4 report k3 and 5.
    EventMgr::FibEvent("CupRank", RankKey(cup.joinLevel), std::to_string(index + 1));
    const int32_t gift = CupRankU::GetGiftIconId(index);
    if (gift != 0)
        FlyGiftBox(reward, gift);
    else
        FlySingleReward(reward);
    return true;
}

Node* CupRankAlert::Stage() const {
    Node* parent = GetNode().Parent();
    return parent ? parent : &GetNode();
}

void CupRankAlert::FlyGiftBox(const RewardConfigSet& reward, int32_t gift) {
    const std::string path = std::string(kGiftBoxPath) + std::to_string(gift);
    // The box outlives this window, which closes as it flies: it stands on the window's canvas, where the box of
    // the final page stood.
    AssetUEx::Instantiate(
        *this, path, Stage(), InstanceCallback(*this, [this, reward, path](const std::string&, Node* box) {
            // The reward is already granted at this point, so a box that fails to load costs only
            // the animation.
            if (!box) {
                CloseAndResume();
                return;
            }
            if (Node* at = rewardBoxRoot.Get()) box->SetWorldPosition(at->WorldPosition());
            box->SetLocalScale(kGiftBoxScale);
            // The window's own picture is hidden once the flying box stands in its place, or two
            // boxes would show.
            Show(rewardImg, false);
            // Each place's box wears the reward windows' gift box, whose clips play on the box itself.
            Node* animated = box->Find(kGiftBoxInside);
            const Ref<Node> shown(animated ? *animated : *box);
            // The flight's window is opened with the alert manager as owner, not this window,
            // which closes a frame later. For the same reason its callback captures nothing of
            // this window.
            if (AlertMgr* mgr = AlertMgr::Instance())
                mgr->ShowAlert(std::string(FlyRewardGiftBox::kPath), AlertOpenAnim::None, AlertDim::None,
                               OpenedAs<FlyRewardGiftBox>(*mgr, [shown, reward, path](FlyRewardGiftBox& fly) {
                                   // The box's window does not go on with the main screen's pop-ups by itself.
                                   fly.closeCallback = OwnedCallback<>(
                                       [] { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); });
                                   fly.ShowRewardLayer(shown.Get(), reward, std::string(kSource), path);
                               }));
            CloseKeepingDimNextFrame();
        }));
}

// The counterpart of FlyGiftBox for places without a gift picture. Only the first entry flies;
// with no icon or an empty reward the window just closes, the grant being done.
void CupRankAlert::FlySingleReward(const RewardConfigSet& reward) {
    AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, Stage(),
                          InstanceCallback(*this, [this, reward](const std::string&, Node* obj) {
                              SingleReward* icon = obj ? obj->Get<SingleReward>() : nullptr;
                              if (!icon || reward.rewardConfigList.empty()) {
                                  CloseAndResume();
                                  return;
                              }
                              if (OneRewardTip* tip = oneReward.Get())
                                  obj->SetWorldPosition(tip->GetNode().WorldPosition());
                              obj->SetLocalScale(kSingleRewardScale);
                              icon->SetData(reward.rewardConfigList.front(), SingleRewardType::NewFriendTask, {}, 0,
                                            true, ShowCoinBarType::ShowCoinBarType_None);
                              obj->SetActive(true);
                              // Hidden only after its position was taken for the flying icon,
                              // which now replaces it.
                              Show(oneReward, false);
                              const Ref<Node> shown(*obj);
                              if (AlertMgr* mgr = AlertMgr::Instance())
                                  mgr->ShowAlert(
                                      std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::None,
                                      OpenedAs<FlyRewardCollectActivity>(*mgr, [shown](FlyRewardCollectActivity& fly) {
                                          fly.ShowRewardLayer(shown.Get(), std::nullopt, false);
                                      }));
                              CloseKeepingDimNextFrame();
                          }));
}

// Ends both flights' set-up. It sends no notice itself: CheckFinish has already refreshed the
// button, and the pop-ups should wait for the flight.
void CupRankAlert::CloseKeepingDimNextFrame() {
    // Not through the base's close keeping the dim: that comes back through this window's own close, which finds the
    // reward collected and stays open.
    DelayedCall(1.0f / 60.0f, [this] {
        blackBgShowHideType = AlertDim::None;
        Super::OnCloseBtn();
    });
}

}  // namespace vr

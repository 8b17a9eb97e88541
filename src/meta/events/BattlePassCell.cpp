/*
 * Draws one level's row of the pass track and answers its taps. SetData supplies the list and the
 * callbacks, InitComponent wires the buttons once, and InitView redraws the row for its scroll
 * index from the claims, the ticket and the list's shown level. A tap leads either to a tip, which
 * goes through BeginClick, or to Collect, which checks the conditions again and makes the claim.
 * SetState plays the lock and partition animations and redraws through InitView where the row's
 * look has changed.
 */
#include "meta/events/BattlePassCell.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(BattlePassCell)
VR_REGISTER_COMPONENT(BattlePassCellPress)

namespace {

constexpr int32_t kLivesItemId = 1;
constexpr int32_t kCoinItemId = 2;
constexpr float kPopIn = 0.5f;
constexpr float kMarkScale = 0.7f;
constexpr float kLockShakeDelay = 0.05f;
constexpr float kUnlockRefresh = 0.7f;
constexpr float kPartitionSound = 1.0f / 6.0f;
constexpr float kPartitionSorted = 1.0f;
constexpr float kPartitionClose = 0.4333f;
// The sorting order that a lock or partition canvas gets while its opening plays.
constexpr int32_t kLiftedOrder = 14002;
// Below or above the button a tip opens from.
constexpr float kTipGap = 100.0f;
// The rewards pop up from the side they were collected on.
constexpr float kPopOffset2 = 50.0f;
constexpr float kPopOffset3 = 100.0f;
// How many parents Collect climbs to find the node that hosts the popping rewards.
constexpr int kPopUpAncestor = 4;
// The level number's outline: the green of a reached level, the pink of the themed seasons, the window text's plum.
const TextOutline kReachedOutline{3.0f, {0x2E / 255.0f, 0x7D / 255.0f, 0x32 / 255.0f, 1.0f}};
const TextOutline kPinkOutline{3.0f, {0xC2 / 255.0f, 0x3B / 255.0f, 0x6E / 255.0f, 1.0f}};
const TextOutline kAlertOutline{2.5f, {0x5A / 255.0f, 0x2A / 255.0f, 0x5C / 255.0f, 1.0f}};
constexpr std::string_view kIconSheet = "NotAtlas/Common_Icon";
constexpr std::string_view kChestSheet = "NotAtlas/RewardBox_Icon";
constexpr std::string_view kCoinIcon = "Icon_CoinMore";
constexpr std::string_view kCollectedText = "2012019";
constexpr std::string_view kTicketNeededText = "2012021";

// Reads the node's own flag and not its ancestors', so a part counts as shown even while the whole
// row is hidden.
bool Shown(const Ref<Node>& node) {
    const Node* n = node.Get();
    return n && n->ActiveSelf();
}

void PopIn(Node* node) {
    if (!node) return;
    node->SetLocalScale(0.0f);
    TweenEx::ScaleToU(node, 1.0f, kPopIn).SetEase(Ease::OutBack);
}

}  // namespace

// Sits on the button's own node and passes the press on to the row.
void BattlePassCellPress::OnPointerDown(PointerEventData&) {
    if (BattlePassCell* c = cell.Get()) c->OnPointerDown();
}

// Belongs before the first draw: without the list IsReached() is false and the row is drawn as not
// reached, and InitView needs isUnlockAni to keep the lock visible for a bought ticket.
void BattlePassCell::SetData(BattlePassAlert& listAlert, std::function<void()> onClick,
                             std::function<void(const std::string&)> onLoadSprite, bool isUnlockAni) {
    curListAlert = Ref<BattlePassAlert>(listAlert);
    clickCallback = std::move(onClick);
    loadCallback = std::move(onLoadSprite);
    isUnlockTicketAni = isUnlockAni;
}

void BattlePassCell::InitComponent() {
    // Read before the base call, since mInited may have changed once that returns. The wiring must
    // run once per cell object, or a reused row would answer one tap several times.
    const bool first = !mInited;
    Super::InitComponent();
    if (first) {
        for (const Ref<ButtonEx>& button : {rewardBtn1, rewardBtn2, lvBtn}) {
            ButtonEx* b = button.Get();
            if (!b) continue;
            BattlePassCellPress* press = b->GetNode().Get<BattlePassCellPress>();
            // An existing press component is reused; one is added only where the button has none.
            if (!press) press = &b->GetNode().Add<BattlePassCellPress>();
            press->cell = Ref<BattlePassCell>(*this);
        }
        auto wire = [this](const Ref<ButtonEx>& button, void (BattlePassCell::*handler)()) {
            if (ButtonEx* b = button.Get())
                b->AddListener(OwnedCallback<>(*this, [this, handler] { (this->*handler)(); }));
        };
        wire(rewardBtn1, &BattlePassCell::OnRewardBtn1Click);
        wire(rewardBtn2, &BattlePassCell::OnRewardBtn2Click);
        wire(lvBtn, &BattlePassCell::OnLvBtnClick);
        wire(claimBtn1, &BattlePassCell::OnClaimBtn1Click);
        wire(claimBtn2, &BattlePassCell::OnClaimBtn2Click);
    }
    InitView(false);
}

void BattlePassCell::Refresh() {
    Super::Refresh();
    InitView(false);
}

// Differs from Refresh only in the flag: with it set, a claim button that was hidden and now
// appears pops in instead of just showing.
void BattlePassCell::RefreshView(bool isNeedBtnAni) {
    Super::Refresh();
    InitView(isNeedBtnAni);
}

// Strictly below the list's shown level: with CurShowLv() at 5, rows 0 to 4 are reached and row 5
// is the next one, which carries the partition. With no list nothing is reached.
bool BattlePassCell::IsReached() const {
    const BattlePassAlert* alert = curListAlert.Get();
    return alert && curLv < alert->CurShowLv();
}

bool BattlePassCell::HasTicket() const { return BattlePassLogic::Instance().isBpTicketActivated; }

bool BattlePassCell::IsGuide() const { return GameMgr::isBpGuide(); }

void BattlePassCell::InitView(bool isNeedBtnAni) {
    const bool low = DeviceU::IsLowDevice();
    Show(paidEff, !low);
    // Undoes the lift that SetState gives these canvases, so a redrawn row does not keep standing
    // over its neighbours.
    for (const Ref<Canvas>& canvas : {lockLineCanvas, unlockCanvas})
        if (Canvas* c = canvas.Get()) c->SetOverrideSorting(false);
    // The row's level is its scroll index; row 0 is the ticket's own row.
    curLv = mScrollIndex;
    // Named for its level, so that a script can tap a row's parts.
    GetNode().SetName("Level" + std::to_string(curLv));
    curRewardVo = BattlePassLogic::Instance().GetBattlePassVo(curLv);
    // A level with no reward entry has its name and number set but is not drawn further. The
    // reward handlers and Collect test the same pointer.
    if (!curRewardVo) return;
    const BattlePassData& pass = BattlePassData::Instance();
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    const bool ticket = HasTicket();
    if (Label* number = lvText.Get()) number->SetText(std::to_string(curLv));
    // Once the ticket is bought the lock would vanish at the next redraw; the flag keeps it on
    // screen until SetState(1) has played its opening.
    Show(unlockObj, isUnlockTicketAni || !ticket);
    const bool ticketRow = curLv == 0;
    Show(bpTicketCell, ticketRow);
    Show(bpNormalCell, !ticketRow);
    // The ticket row has two layouts, and the one for a player whose ads are already gone replaces
    // the other.
    const bool adsGone = PlayerData::Instance().IsRemoveAdBySomeWay();
    Show(bpTicketReward1, ticketRow && !adsGone);
    Show(bpTicketReward2, ticketRow && adsGone);
    Show(lvStarObj, ticketRow);
    Show(lvText, !ticketRow);

    if (IsReached()) {
        const bool f = pass.HasClaimed(curRewardVo->Id);
        // Both sides of a level share one claim record: the free side is kept under the level's Id
        // and the paid side under that Id plus the offset.
        const bool g = pass.HasClaimed(curRewardVo->Id + BattlePassLogic::kPaidKeyOffset);
        // Must be read before Show changes it; otherwise the row could not tell a newly shown
        // button from one already visible, and either none or each would pop.
        const bool wasHidden1 = !Shown(claimBtnObj1);
        Show(claimBtnObj1, !f);
        if (!f && isNeedBtnAni && wasHidden1) PopIn(claimBtnObj1.Get());
        Show(complete1, f);
        // The ticket row is marked done by the ticket alone, the other rows by a claim on top of
        // it. During the unlocking animation the mark is held back.
        Show(complete2, !isUnlockTicketAni && ticket && (ticketRow || g));
        const bool wasHidden2 = !Shown(claimBtnObj2);
        // Without the ticket the paid button offers it, on the ticket's own row too.
        const bool claim2 = !g;
        Show(claimBtnObj2, claim2);
        if (claim2 && isNeedBtnAni && wasHidden2) PopIn(claimBtnObj2.Get());
        Show(doneLvBg, true);
        Show(lvBtn, false);
        if (Label* number = lvText.Get()) number->SetOutline(kReachedOutline);
        Show(lockLine, false);
    } else {
        Show(claimBtnObj1, false);
        Show(claimBtnObj2, false);
        Show(complete1, false);
        Show(complete2, false);
        Show(doneLvBg, false);
        Show(lvBtn, true);
        const ActivityTheme theme = pass.Theme;
        const bool pink = theme == ActivityTheme::Halloween || theme == ActivityTheme::ThanksgivingDay;
        if (Label* number = lvText.Get()) number->SetOutline(pink ? kPinkOutline : kAlertOutline);
        const BattlePassAlert* alert = curListAlert.Get();
        // Only the first row not yet reached carries the partition. Row 0 never does, even when
        // the shown level is 0.
        const bool next = curLv > 0 && alert && curLv == alert->CurShowLv();
        Show(lockLine, next);
        if (next)
            if (ClipPlayer* partition = lockLine.Get()) partition->Play("idle2", ClipPlay{.loop = true});
    }
    // With a maximum of 30, rows 0 to 28 show this line and row 29 does not.
    Show(pinkLine, curLv < n - 1);
    curRewardSet = RewardConfigSet::Create(curRewardVo->FreeReward);
    ShowSide(curRewardVo->FreeReward, curRewardVo->FreeChest, boxRewardImg1, rewardImg1, rewardNumTxt1, endless1,
             boxRewardPath1);
    // Row 0 has no paid reward to draw. A reused row may still hold the paid set of another level
    // here, which is why OnRewardBtn2Click returns for level 0 before it reads the set.
    if (curLv >= 1) {
        curPaidRewardSet = RewardConfigSet::Create(curRewardVo->PaidReward);
        ShowSide(curRewardVo->PaidReward, curRewardVo->PaidChest, boxRewardImg2, rewardImg2, rewardNumTxt2, endless2,
                 boxRewardPath2);
    }
}

// More than one reward is shown as a chest, a single one as its icon with a count. The paths of
// the loaded sprites are reported through loadCallback; the chest's path is also kept in boxPath.
void BattlePassCell::ShowSide(const std::string& rewardText, const std::string& chest, const Ref<Image>& box,
                              const Ref<Image>& icon, const Ref<Label>& count, const Ref<Node>& endless,
                              std::string& boxPath) {
    const RewardConfigSet set = RewardConfigSet::Create(rewardText);
    const bool several = set.rewardConfigList.size() > 1;
    Show(box, several);
    Show(icon, !several);
    Show(count, !several);
    Show(endless, false);
    if (several) {
        if (Image* image = box.Get()) boxPath = AssetUEx::LoadSprite(*image, *this, kChestSheet, chest);
        if (loadCallback && !boxPath.empty()) loadCallback(boxPath);
        return;
    }
    if (set.rewardConfigList.empty()) return;
    const RewardConfig& reward = set.rewardConfigList.front();
    // Coins take a fixed picture; other items get theirs by id and duration.
    const std::string name = reward.itemId == kCoinItemId ? std::string(kCoinIcon)
                                                          : RewardU::GetRewardsIcon2(reward.itemId, reward.rewardTime);
    if (Image* image = icon.Get()) {
        const std::string path = AssetUEx::LoadSprite(*image, *this, kIconSheet, name);
        if (loadCallback && !path.empty()) loadCallback(path);
    }
    if (Label* text = count.Get()) {
        // A duration wins over a count. Otherwise 500 coins read "500", while 3 of another item
        // read "x3".
        if (reward.rewardTime > 0)
            text->SetText(RewardU::GetRewardsShowTime(reward.rewardTime));
        else
            text->SetText(reward.itemId == kCoinItemId ? std::to_string(reward.rewardCount)
                                                       : "x" + std::to_string(reward.rewardCount));
    }
    // The mark is for timed rewards other than lives, whose duration shows in the text alone.
    Show(endless, reward.itemId != kLivesItemId && reward.rewardTime > 0);
}

void BattlePassCell::ResetState() {
    if (ContentBaseTip* tip = txtTip.Get()) tip->Hide(false);
    if (ContentBaseTip* tip = rewardTip.Get()) tip->Hide(false);
    lastShowState = 0;
}

// Makes a second tap on the same button close its tip. If the tip of state 1 is open, another tap
// with 1 hides it and returns false, so nothing reopens; a tap with 3 hides it and returns true.
// The caller records its own state after showing, because the reset here sets it to 0.
bool BattlePassCell::BeginClick(int32_t state) {
    const bool wasOpen = (txtTip.Get() && txtTip->isOnShow) || (rewardTip.Get() && rewardTip->isOnShow);
    // Kept before ResetState clears it, and before the click callback runs, which may reset the
    // rows too.
    const int32_t was = lastShowState;
    ResetState();
    if (clickCallback) clickCallback();
    return !(wasOpen && was == state);
}

void BattlePassCell::ShowTextTip(std::string_view textId, Node& button, int32_t state, DirectionType above,
                                 DirectionType below, glm::vec2 offset) {
    TxtContentTip* tip = txtTip.Get();
    if (!tip || !BeginClick(state)) return;
    // A button in the upper half of the world, y above 0, opens its tip downwards and one in the
    // lower half upwards, which keeps the tip towards the middle.
    const bool upper = button.WorldPosition().y > 0;
    tip->Init(std::string(textId), upper ? below : above);
    // Only the size of offset.y counts, the sign comes from the half: 0 gives the usual gap of
    // 100, so an upper button puts its tip at local y -100. The point is in the button's own space
    // and therefore follows its scale.
    const float dy = offset.y == 0 ? kTipGap : std::abs(offset.y);
    tip->SetWorldPosition(button.LocalToWorld(glm::vec3(offset.x, upper ? -dy : dy, 0.0f)));
    tip->Show(&button);
    lastShowState = state;
}

void BattlePassCell::ShowRewardTip(const RewardConfigSet& set, Node& button, int32_t state, DirectionType above,
                                   DirectionType below) {
    // A missing tip returns before BeginClick, so then neither the open tips nor the click
    // callback are touched.
    RewardBoxContentTip* tip = rewardTip.Get();
    if (!tip || !BeginClick(state)) return;
    const bool upper = button.WorldPosition().y > 0;
    tip->Init(set, false, upper ? below : above, &button);
    tip->SetWorldPosition(button.LocalToWorld(glm::vec3(0.0f, upper ? -kTipGap : kTipGap, 0.0f)));
    tip->Show(&button);
    lastShowState = state;
}

void BattlePassCell::OnRewardBtn1Click() {
    ButtonEx* button = rewardBtn1.Get();
    if (!curRewardVo || !button) return;
    Node& at = button->GetNode();
    const BattlePassData& pass = BattlePassData::Instance();
    const bool reached = IsReached();
    const bool claimed = pass.HasClaimed(curRewardVo->Id);
    // A single reward is collected by tapping its picture. Several open a tip listing them, even
    // when they can be claimed, and are collected with the claim button. States 1 and 2 keep the
    // two kinds of tip apart for BeginClick.
    if (curRewardSet.rewardConfigList.size() <= 1) {
        if (reached && !claimed) {
            // Collecting works during the guide as well; only the tips are held back then.
            Collect(false);
        } else if (!IsGuide()) {
            const std::string_view text =
                reached ? kCollectedText
                        : BattlePassData::Instance().ThemedText("2012018", "2012042", "2012062", "2012082");
            ShowTextTip(text, at, 1, DirectionType::LeftUp, DirectionType::LeftDown);
        }
    } else if (!IsGuide()) {
        if (reached && claimed)
            ShowTextTip(kCollectedText, at, 2, DirectionType::LeftUp, DirectionType::LeftDown);
        else
            ShowRewardTip(curRewardSet, at, 2, DirectionType::LeftUp, DirectionType::LeftDown);
    }
    // Runs whatever the tap led to, so the guide hears of it even when no tip was opened.
    if (guideClickCallback) guideClickCallback(1);
    AudioMgr::PlaySound("MainScene/Bubble_Unfold");
}

void BattlePassCell::OnRewardBtn2Click() {
    ButtonEx* button = rewardBtn2.Get();
    if (!curRewardVo || !button) return;
    Node& at = button->GetNode();
    const bool ticket = HasTicket();
    if (!ticket) {
        // The delayed call holds a reference to the lock and not the row; it tests that reference
        // again when it fires, since the lock may be gone by then.
        Ref<ClipPlayer> lock = unlockObj;
        DelayCallU::DelayCall(&GetNode(), kLockShakeDelay, [lock] {
            AudioMgr::PlaySound("MainScene/Lock_Swing");
            if (ClipPlayer* l = lock.Get()) l->SetTrigger("click");
        });
    }
    if (curLv == 0) {
        // The ticket row reports to the guide here and returns below, so the call at the end of
        // the method does not report the same tap twice.
        if (guideClickCallback) guideClickCallback(2);
        if (ticket)
            ShowTextTip(kCollectedText, at, 6, DirectionType::RightUp, DirectionType::RightDown);
        else
            OpenTicketOffer();
        return;
    }
    const BattlePassData& pass = BattlePassData::Instance();
    const bool reached = IsReached();
    const bool claimed = pass.HasClaimed(curRewardVo->Id + BattlePassLogic::kPaidKeyOffset);
    if (curPaidRewardSet.rewardConfigList.size() <= 1) {
        // Unlike on the free side, the guide holds back collecting here too, not just the tips.
        if (!IsGuide()) {
            if (reached && ticket && !claimed) {
                Collect(true);
            } else if (reached) {
                const std::string_view text =
                    ticket ? kCollectedText
                           : BattlePassData::Instance().ThemedText(kTicketNeededText, "2012044", "2012064", "2012084");
                ShowTextTip(text, at, 3, DirectionType::RightUp, DirectionType::RightDown);
            } else {
                // Before the level is reached the text depends on the ticket: with it only the
                // level is lacking, without it another line is shown.
                const std::string_view text =
                    ticket ? BattlePassData::Instance().ThemedText("2012018", "2012042", "2012062", "2012082")
                           : BattlePassData::Instance().ThemedText("2012020", "2012043", "2012063", "2012083");
                ShowTextTip(text, at, 3, DirectionType::RightUp, DirectionType::RightDown);
            }
        }
    } else if (reached && claimed) {
        ShowTextTip(kCollectedText, at, 4, DirectionType::RightUp, DirectionType::RightDown);
    } else {
        ShowRewardTip(curPaidRewardSet, at, 4, DirectionType::RightUp, DirectionType::RightDown);
    }
    if (guideClickCallback) guideClickCallback(2);
    AudioMgr::PlaySound("MainScene/Bubble_Unfold");
}

void BattlePassCell::OnLvBtnClick() {
    ButtonEx* button = lvBtn.Get();
    if (!button) return;
    // InitView shows this button only on rows not yet reached, so one text is enough.
    ShowTextTip(BattlePassData::Instance().ThemedText("2012018", "2012042", "2012062", "2012082"), button->GetNode(), 5,
                DirectionType::Up, DirectionType::Down, midleUpPos);
}

void BattlePassCell::OnClaimBtn1Click() {
    // Needs no test before it: Collect does nothing for a row that is not reached.
    Collect(false);
    if (guideClickCallback) guideClickCallback(1);
}

// With the ticket this claims; without it the same button opens the offer, and only row 0 reports
// that tap to the guide.
void BattlePassCell::OnClaimBtn2Click() {
    if (HasTicket()) {
        Collect(true);
        return;
    }
    if (curLv == 0 && guideClickCallback) guideClickCallback(2);
    OpenTicketOffer();
}

void BattlePassCell::OnPointerDown() {
    if (!IsReached()) AudioMgr::PlaySound("MainScene/Click_Card");
}

void BattlePassCell::OpenTicketOffer() {
    // Tips may be open in any row, so the whole list is reset before the offer covers it.
    if (BattlePassAlert* alert = curListAlert.Get())
        alert->ForEachCell([](BattlePassCell& cell) { cell.ResetState(); });
    BattlePassBuyAlert::Open(BattlePassBuyAlert::kFromPass);
}

void BattlePassCell::Collect(bool isPaid) {
    // The claim buttons call this unchecked, so the level and ticket conditions are enforced here
    // for each way in.
    if (!curRewardVo || !IsReached()) return;
    if (isPaid && !HasTicket()) return;
    // A collecting tap is a tap on the track like the others: the tips left open go.
    if (clickCallback) clickCallback();
    const std::string rewards = isPaid ? curRewardVo->PaidReward : curRewardVo->FreeReward;
    // The claim comes before anything is shown: if it is refused, the button stays and no mark,
    // reward or sound follows.
    if (!BattlePassLogic::Instance().ClaimBattlePassRewards(*curRewardVo, isPaid)) return;
    Show(isPaid ? claimBtnObj2 : claimBtnObj1, false);
    if (Node* mark = (isPaid ? complete2 : complete1).Get()) {
        mark->SetActive(true);
        mark->SetLocalScale(0.0f);
        // The mark ends at 0.7 of its size and not at 1, so PopIn cannot be used for it.
        TweenEx::ScaleToU(mark, kMarkScale, kPopIn).SetEase(Ease::OutBack);
    }
    Node* from = (isPaid ? rightRoot : leftRoot).Get();
    Node* host = &GetNode();
    // Climbs at most four parents and stops at the topmost node if there are fewer. The rewards
    // thus hang above the row in the tree and are not tied to it while they pop up.
    for (int i = 0; i < kPopUpAncestor && host->Parent(); ++i) host = host->Parent();
    if (from) RewardU::PopUpRewards(*this, rewards, host, from->WorldPosition(), kPopOffset2, kPopOffset3, true);
    AudioMgr::PlaySound("MainScene/Collect");
}

// State 1 springs the ticket lock, 2 opens the partition and 3 closes it on the new next row.
// Other values do nothing.
void BattlePassCell::SetState(int state) {
    switch (state) {
        case 1: {
            if (loadCallback) loadCallback(std::string(kHitEffect));
            ClipPlayer* lock = unlockObj.Get();
            if (!lock) break;
            Ref<Node> lockNode(lock->GetNode());
            AssetUEx::Instantiate(*this, kHitEffect, lock->GetNode().Parent(),
                                  InstanceCallback(*this, [lockNode](const std::string&, Node* effect) {
                                      if (effect && lockNode) effect->SetWorldPosition(lockNode->WorldPosition());
                                  }));
            if (Canvas* c = unlockCanvas.Get()) {
                c->SetOverrideSorting(true);
                c->SetSortingOrder(kLiftedOrder);
            }
            lock->SetTrigger("unlock");
            AudioMgr::PlaySound("Common/Lock_Open");
            DelayCallU::DelayCall(&GetNode(), kUnlockRefresh, [self = Ref<BattlePassCell>(*this)] {
                if (BattlePassCell* cell = self.Get()) {
                    // Cleared before the redraw, since InitView would otherwise show the lock
                    // again and hold back the done mark. The same redraw lowers the lifted canvas.
                    cell->isUnlockTicketAni = false;
                    cell->InitView(true);
                }
            });
            break;
        }
        case 2: {
            ClipPlayer* partition = lockLine.Get();
            // Rows whose partition is not on screen ignore this state, so it may be sent to a row
            // that has none.
            if (!partition || !partition->GetNode().ActiveInHierarchy()) break;
            if (Canvas* c = lockLineCanvas.Get()) {
                c->SetOverrideSorting(true);
                c->SetSortingOrder(kLiftedOrder);
            }
            partition->SetTrigger("Open");
            AudioMgr::PlaySound("Common/Lock_Open");
            DelayCallU::DelayCall(&GetNode(), kPartitionSound, [] { AudioMgr::PlaySound("MainScene/BP_Partition"); });
            Ref<Canvas> canvas = lockLineCanvas;
            // This state does not redraw the row, so the canvas is lowered by its own call after a
            // second, when the opening has had its time.
            DelayCallU::DelayCall(&GetNode(), kPartitionSorted, [canvas] {
                if (Canvas* c = canvas.Get()) c->SetOverrideSorting(false);
            });
            break;
        }
        case 3: {
            const BattlePassAlert* alert = curListAlert.Get();
            // Only the row at the shown level gets the partition; another row sent this state is
            // simply redrawn, with its claim buttons popping in if they are new.
            if (!alert || curLv != alert->CurShowLv()) {
                InitView(true);
                break;
            }
            Show(lockLine, true);
            if (ClipPlayer* partition = lockLine.Get()) partition->SetTrigger("Close");
            AudioMgr::PlaySound("MainScene/BP_Partition");
            DelayCallU::DelayCall(&GetNode(), kPartitionClose, [self = Ref<BattlePassCell>(*this)] {
                AudioMgr::PlaySound("MainScene/Lock_Swing");
                // The redraw waits 0.4333 seconds for the closing clip, because InitView starts
                // the partition's looping idle clip and would cut it short.
                if (BattlePassCell* cell = self.Get()) cell->InitView(true);
            });
            break;
        }
        default:
            break;
    }
}

}  // namespace vr

/*
 * Shows one stage in a recycled list cell and answers taps on its reward. The list calls
 * UpdateIndex, which leads to InitView; that turns the index into a stage number and stores the
 * stage's row and rewards in the cell. OnClick works from these stored values together with the
 * current stage, read afresh from StageRewardLogic. Callbacks set by the owning window let a tap
 * put away the tips of other cells and report the pictures loaded here.
 */
#include "meta/daily/collect/StageRewardCell.h"

#include "app/AudioMgr.h"
#include "core/AssetQueue.h"
#include "meta/daily/StageRewardBar.h"
#include "meta/daily/StageRewardLogic.h"
#include "ui/widgets/UIEventListener.h"

namespace vr {

VR_REGISTER_COMPONENT(StageRewardCell)

namespace {

constexpr std::string_view kCardSound = "MainScene/Click_Card";
constexpr std::string_view kUnfoldSound = "MainScene/Bubble_Unfold";
constexpr std::string_view kLockSound = "MainScene/Lock_Swing";
constexpr std::string_view kLockedRedTip = "2005007";
constexpr std::string_view kLockedPlaneTip = "2005004";
constexpr int32_t kDoubleTimeItem = 31;
constexpr float kLockSwingDelay = 0.05f;

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Press and click are separate events, so the card sound comes on touch and the tip only on a
// completed click.
void StageRewardCell::Start() {
    RingCell::Start();
    ButtonEx* button = rewardBtn.Get();
    if (!button) return;
    UIEventListener& events = UIEventListener::Get(button->GetNode());
    events.onDown = UIEventListener::VoidDelegate(*this, [this](Node&) { OnPress(); });
    events.onClick = UIEventListener::VoidDelegate(*this, [this](Node&) { OnClick(); });
}

void StageRewardCell::UpdateIndex(int index) {
    RingCell::UpdateIndex(index);
    Refresh();
}

void StageRewardCell::Refresh() { InitView(); }

void StageRewardCell::InitView() {
    StageRewardLogic& logic = StageRewardLogic::Instance();
    const int32_t stages = static_cast<int32_t>(logic.GetStageRewardVoList().size());
    if (stages == 0) return;
    const int index = scrollDataIndex();
    // The list runs from the last stage down: with 20 stages, index 0 is stage 20 and index 19 is
    // stage 1.
    curLv = stages - index;
    const StageRewardVo* row = logic.GetStageRewardVo(curLv);
    if (!row) {
        // The cell may have shown another stage before; dropping its row makes OnClick stop before
        // it opens a tip.
        curRewardVo.reset();
        return;
    }
    // A copy, so the cell doesn't depend on the logic's list staying in place.
    curRewardVo = *row;
    const int32_t current = logic.curStageId;
    const bool done = curLv < current;
    SingleReward* single = reward.Get();
    Image* chest = boxReward.Get();
    // A done stage hides both pictures and leaves curRewardSet as it was; OnClick turns such
    // stages away before reading it.
    if (done) {
        Show(single ? &single->GetNode() : nullptr, false);
        Show(chest ? &chest->GetNode() : nullptr, false);
    } else {
        curRewardSet = RewardConfigSet::Create(row->Reward);
        // Two or more rewards show as a chest, a single one as its own item.
        const bool isChest = curRewardSet.rewardConfigList.size() >= 2;
        Show(single ? &single->GetNode() : nullptr, !isChest);
        Show(chest ? &chest->GetNode() : nullptr, isChest);
        if (isChest && chest) {
            boxRewardPath = AssetUEx::LoadSprite(*chest, *this, StageRewardBar::kChestSheet, row->ChestIcon);
            if (loadCallback && !boxRewardPath.empty()) loadCallback(boxRewardPath);
        } else if (single) {
            // An empty reward set hands over an empty optional, so SetData is still called and the
            // cell isn't simply left with its former item.
            std::optional<RewardConfig> first;
            if (!curRewardSet.rewardConfigList.empty()) first = curRewardSet.rewardConfigList.front();
            const std::string path = single->SetData(first, SingleRewardType::CollectActivity);
            if (loadCallback && !path.empty()) loadCallback(path);
        }
    }
    if (RichTextEx* text = lvText.Get()) {
        text->SetTextStr(std::to_string(curLv));
        const bool red = StageRewardData::Instance().collectionType == CollectionType::Red;
        // Done wins over the round's colour: a finished stage is green in both kinds of round.
        text->SetOutlineColorType(done  ? RichOutlineType_Old::Outline1_ButtonTextOutline_Green
                                  : red ? RichOutlineType_Old::Outline2_AlertText_Normal
                                        : RichOutlineType_Old::Outline30_Pink,
                                  true);
        Show(RedLvBg.Get(), red);
        Show(PlaneLvBg.Get(), !red);
    }
    // With a single stage, index 0 is also the last, so the top and bottom backgrounds both show
    // and the middle one doesn't.
    Show(UpBg.Get(), index == 0);
    Show(DownBg.Get(), index == stages - 1);
    Show(MidBg.Get(), index != 0 && index != stages - 1);
    Show(DoneLvBg.Get(), done);
    Show(CompleteObj.Get(), done);
    // The current stage and the locked ones can be tapped; stages already done can't.
    if (ButtonEx* button = rewardBtn.Get()) button->SetInteractable(curLv >= current);
    Show(UnlockObj ? &UnlockObj->GetNode() : nullptr, curLv > current);
    Show(iconLight.Get(), curLv == current);
}

void StageRewardCell::OnPress() {
    if (curLv >= StageRewardLogic::Instance().curStageId) AudioMgr::PlaySound(kCardSound);
}

void StageRewardCell::OnClick() {
    // A tap while one of this cell's tips is open only closes that tip. The check stands before
    // clickCallback, through which the window resets its cells, this one included; the tip would
    // otherwise be told to hide before the tap could count as closing it.
    for (ContentBaseTip* tip :
         {static_cast<ContentBaseTip*>(txtTip.Get()), static_cast<ContentBaseTip*>(doubleTip.Get()),
          static_cast<ContentBaseTip*>(rewardTip.Get())}) {
        if (tip && tip->isOnShow) {
            tip->Hide(true);
            return;
        }
    }
    if (clickCallback) clickCallback();
    const int32_t current = StageRewardLogic::Instance().curStageId;
    // Comes after clickCallback, so even a tap that opens nothing here puts away the tips of other
    // cells.
    if (!curRewardVo || curLv < current) return;
    // A cell above the world's origin opens its tip downward at tipDownPos, any other upward at
    // tipUpPos.
    const bool below = GetNode().WorldPosition().y > 0;
    const DirectionType direction = below ? DirectionType::Down : DirectionType::Up;
    const glm::vec2 offset = below ? tipDownPos : tipUpPos;
    Node* asker = rewardBtn ? &rewardBtn->GetNode() : nullptr;
    const auto& entries = curRewardSet.rewardConfigList;
    // The double-time item gets its own tip, but only when it is the stage's sole reward; within a
    // chest it is listed with the rest.
    const bool timeReward = entries.size() == 1 && entries.front().itemId == kDoubleTimeItem;
    const bool chest = entries.size() >= 2;
    // On the current stage a single ordinary item opens no tip, since the text tip speaks of a
    // locked stage. The return also keeps the lock from swinging.
    if (curLv == current) {
        if (timeReward && doubleTip) {
            doubleTip->Init("", 2, direction);
            doubleTip->SetAnchoredPosition(offset);
            doubleTip->Show(asker);
            AudioMgr::PlaySound(kUnfoldSound);
        } else if (chest && rewardTip) {
            ShowChestTip(direction, offset, asker);
        }
        return;
    }
    if (timeReward && doubleTip) {
        doubleTip->Init("", 2, direction);
        doubleTip->SetAnchoredPosition(offset);
        doubleTip->Show(asker);
        AudioMgr::PlaySound(kUnfoldSound);
    } else if (entries.size() == 1 && txtTip) {
        const bool red = StageRewardData::Instance().collectionType == CollectionType::Red;
        txtTip->Init(std::string(red ? kLockedRedTip : kLockedPlaneTip), direction);
        txtTip->SetAnchoredPosition(offset);
        txtTip->Show(asker);
        AudioMgr::PlaySound(kUnfoldSound);
    } else if (chest && rewardTip) {
        ShowChestTip(direction, offset, asker);
    }
    // Only locked stages get this far, and the lock swings whether or not a tip was opened.
    After(kLockSwingDelay, [this] {
        AudioMgr::PlaySound(kLockSound);
        if (ClipPlayer* lock = UnlockObj.Get()) lock->SetTrigger("click");
    });
}

void StageRewardCell::ShowChestTip(DirectionType direction, glm::vec2 offset, Node* asker) {
    // The tip shows itself once its rows have loaded: asked to show at once, a chest's first tap showed nothing.
    rewardTip->SetAnchoredPosition(offset);
    // Takes the asker along because the tip does its own showing; the other tips get it through
    // Show.
    rewardTip->Init(curRewardSet, true, direction, asker);
    AudioMgr::PlaySound(kUnfoldSound);
}

// Hides with false where a tap on the cell hides with true. The window calls this for its cells
// when a drag begins or a cell is tapped.
void StageRewardCell::ResetState() {
    for (ContentBaseTip* tip :
         {static_cast<ContentBaseTip*>(txtTip.Get()), static_cast<ContentBaseTip*>(doubleTip.Get()),
          static_cast<ContentBaseTip*>(rewardTip.Get())})
        if (tip && tip->isOnShow) tip->Hide(false);
}

}  // namespace vr

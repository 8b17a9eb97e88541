/*
 * Builds the stage list and ties its cells to the window. Start calls SetData, which sets the
 * look, creates the cells through RingList and scrolls to the player's place. Each cell gets two
 * callbacks: one clears open tips across the list, the other gathers loaded picture paths in
 * resList until OnDestroy. The help button swaps this window for StageRewardAlert, which can lead
 * back here.
 */
#include "meta/daily/collect/StageRewardProgressAlert.h"

#include "app/items/RewardU.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/collect/StageRewardAlert.h"
#include "meta/daily/collect/StageRewardCell.h"
#include "ui/AlertMgr.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(StageRewardProgressAlert)

namespace {

constexpr int32_t kPreloadAhead = 2;
constexpr int32_t kPreloadAtLeast = 4;

}  // namespace

// Run by whoever opens the window, which passes the queue to ShowAlert.
AssetQueuePtr StageRewardProgressAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    StageRewardLogic& logic = StageRewardLogic::Instance();
    const int32_t from = logic.curStageId;
    // At stage 1 this gives max(3, 4), so stages 1 to 4; at stage 5 it gives stages 5 to 7.
    // Numbers without a row, such as those past the last stage, are skipped.
    const int32_t to = std::max(from + kPreloadAhead, kPreloadAtLeast);
    for (int32_t stage = from; stage <= to; ++stage)
        if (const StageRewardVo* row = logic.GetStageRewardVo(stage)) RewardU::PreLoadStageRewardIcon(*row, queue);
    return queue;
}

void StageRewardProgressAlert::Start() {
    Super::Start();
    SetData();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    if (ButtonEx* b = helpBtn.Get()) {
        b->AddListener(OwnedCallback<>(*this, [this] { OnHelpClick(); }));
        b->GetNode().SetActive(false);
    }
}

void StageRewardProgressAlert::OnDestroy() {
    resList.clear();
    Super::OnDestroy();
}

void StageRewardProgressAlert::ResetCells() {
    RingList* list = ringList.Get();
    if (!list) return;
    // Goes over the list's current index range, both ends included; an index without a cell is
    // passed over.
    for (int index = list->StartIndex(); index <= list->EndIndex(); ++index)
        if (RingCell* cell = list->GetItemAt(index)) cell->ResetState();
}

void StageRewardProgressAlert::SetData() {
    if (StageRewardBar* bar = activityBar.Get()) bar->SetData();
    const bool red = StageRewardLogic::IsCollecting_Red();
    if (Node* look = redObj.Get()) look->SetActive(red);
    if (Node* look = planeObj.Get()) look->SetActive(!red);
    RingList* list = ringList.Get();
    if (!list) return;
    StageRewardLogic& logic = StageRewardLogic::Instance();
    const int stages = static_cast<int>(logic.GetStageRewardVoList().size());
    // Scrolling puts open tips away, since a tip belongs to a cell that is about to move.
    list->SetBeginDragCallback(OwnedCallback<>(*this, [this] { ResetCells(); }));
    list->Init(
        stages,
        [this](Node& node) -> RingCell* {
            StageRewardCell* cell = node.Get<StageRewardCell>();
            if (!cell) return nullptr;
            // The cells' callbacks hold a Ref and look the window up at each call, so a late call
            // finds nothing instead of a destroyed window.
            Ref<StageRewardProgressAlert> self(this);
            cell->clickCallback = [self] {
                if (StageRewardProgressAlert* window = self.Get()) window->ResetCells();
            };
            cell->loadCallback = [self](const std::string& path) {
                if (StageRewardProgressAlert* window = self.Get()) window->resList.insert(path);
            };
            return cell;
        },
        1.0f);
    // With 20 stages and stage 5 current, 20 - 5 - 1 = 14, and the cell at index 14 shows stage 6.
    // On the last stage the sum is -1, which max raises to 0, the top of the list.
    list->SkipToIndex(std::max(0, stages - logic.curStageId - 1));
}

void StageRewardProgressAlert::OnHelpClick() {
    OnCloseBtn_KeepBlackBg();
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // SetData(true) marks the window as opened from here, so closing it shows this list again.
    alerts->ShowAlert(std::string(StageRewardAlert::kPath), AlertOpenAnim::Play, AlertDim::None,
                      OpenedAs<StageRewardAlert>([](StageRewardAlert& window) { window.SetData(true); }),
                      StageRewardAlert::PreLoad());
}

}  // namespace vr

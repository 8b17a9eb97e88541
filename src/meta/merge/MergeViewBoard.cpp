// The merge board's rules: building it from the record, boxes, drops, merges, the pieces a merge drops and those
// that wait, taps on pieces, and the idle hint.
#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/save/DBU.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeGuideAlert.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "rewards/OneRewardTip.h"
#include "rewards/overlays/FlyRewardMergeActivity.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/TipU.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {

namespace {

constexpr std::string_view kGetSound = "MainScene/Prop_Get";
constexpr std::string_view kMergeSound = "MainScene/Prop_Merge";
constexpr std::string_view kCollectSound = "MainScene/Collect";
// A zero-based grid number. LoadBoard puts the guide's first piece here, which leaves grids 0 to
// 15 and 17 to 29 empty, so slot 16 among the empty cells is grid 17.
constexpr int32_t kGuideCell = 16;
constexpr size_t kGuideDropSlot = 16;  // the 17th empty cell: cell 17 of the guide's fresh board
constexpr float kStockSwapDelay = 1.0f;
constexpr float kStockSwapTime = 0.5f;
constexpr float kTipRise = 90.0f;
constexpr float kTipSideLimit = 180.0f;
constexpr float kFlyUpGrow = 1.5f;
constexpr float kFlyUpSettle = 1.3f;
constexpr float kFlyUpGrowTime = 0.3f;
constexpr float kFlyUpSettleTime = 0.15f;
constexpr float kFlyUpRise = 120.0f;
constexpr float kFlyUpRiseTime = 0.6f;
constexpr float kFlyUpFadeTime = 0.3f;

MergeData& Data() { return MergeData::Instance(); }

// Gives the position of the first match, or -1. One match is enough because a grid is added to the
// waiting and handout lists only after a Contains check.
int32_t Find(const std::vector<int32_t>& list, int32_t grid) {
    const auto at = std::ranges::find(list, grid);
    return at == list.end() ? -1 : static_cast<int32_t>(at - list.begin());
}

bool Contains(const std::vector<int32_t>& list, int32_t grid) { return Find(list, grid) >= 0; }

// After a move or a swap of two pieces, an entry of either grid follows its piece to the other.
void SwapGrids(std::vector<int32_t>& list, int32_t a, int32_t b) {
    // Both positions are looked up before either is written. With {4, 9} and a = 4, b = 9 the
    // result is {9, 4}; a lookup of b after the first write would find the entry just changed and
    // turn it back.
    const int32_t at = Find(list, a);
    const int32_t bt = Find(list, b);
    if (at >= 0) list[static_cast<size_t>(at)] = b;
    if (bt >= 0) list[static_cast<size_t>(bt)] = a;
}

// The piece a box opens at the season's level.
int32_t BoxPiece(int32_t showLevel) {
    // Draws include their upper bound, as the index draws with size - 1 rely on. At level 2, 80 of
    // the 95 values give piece 1 and 15 give piece 2; from level 3 on, 100 values split into 80,
    // 15 and 5 for pieces 1, 2 and 3.
    if (showLevel <= 1) return 1;
    if (showLevel == 2) return RandomU::RandomInt(94) < 80 ? 1 : 2;
    const int32_t draw = RandomU::RandomInt(99);
    if (draw < 80) return 1;
    return draw < 95 ? 2 : 3;
}

std::string_view ChainSound(int32_t n) {
    // The number is the id of the piece the merge made, not of the two that went into it. An empty
    // result means no sound, and ChangeTwoItem tests for it before playing.
    switch (n) {
        case 13:
        case 17:
            return "MainScene/Prop_Merge1";
        case 14:
        case 18:
            return "MainScene/Prop_Merge2";
        case 15:
        case 19:
            return "MainScene/Prop_Merge3";
        case 16:
        case 20:
            return "MainScene/Prop_Merge4";
        case 21:
            return "MainScene/Prop_Merge5";
        default:
            return {};
    }
}

DirectionType TipDirection(float x) {
    // The x is in the board's own space, as CellX gives it. Both limits belong to the middle: -180
    // and 180 still point straight up.
    if (x < -kTipSideLimit) return DirectionType::LeftUp;
    if (x > kTipSideLimit) return DirectionType::RightUp;
    return DirectionType::Up;
}

}  // namespace

MergeItem* MergeView::Cell(int32_t grid) const {
    // A grid outside the board and a cell whose node is gone both give null, so callers handle one
    // case for records that name a bad grid.
    if (grid < 0 || grid >= static_cast<int32_t>(mergeItems.size())) return nullptr;
    return mergeItems[static_cast<size_t>(grid)].Get();
}

// The cells come in grid order, which the guide's fixed drop slot in OnClickBox depends on.
std::vector<MergeItem*> MergeView::EmptyCells() const {
    std::vector<MergeItem*> cells;
    for (const Ref<MergeItem>& ref : mergeItems)
        if (MergeItem* cell = ref.Get(); cell && !cell->HasPiece()) cells.push_back(cell);
    return cells;
}

MergeItem* MergeView::RandomEmptyCell() const {
    const std::vector<MergeItem*> cells = EmptyCells();
    if (cells.empty()) return nullptr;
    return cells[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(cells.size()) - 1))];
}

void MergeView::RemoveFrom(std::vector<int32_t>& list, int32_t grid) { std::erase(list, grid); }

bool MergeView::GuideWindowOpen() const { return GameMgr::isMergeGuide() && guideView.Get() != nullptr; }

// --- Building the board -------------------------------------------------------------------------------------------

void MergeView::UpdateMap() {
    Node* first = item.Get();
    Node* parent = itemPos.Get();
    // The template itself becomes cell 0 and its copies cells 1 to 29. Once they exist, a further
    // call skips this block and only reloads the pieces.
    if (mergeItems.size() <= 1 && first && parent) {
        mergeItems.clear();
        mergeItems.emplace_back(first->Get<MergeItem>());
        for (int32_t i = 1; i < kCellCount; ++i) {
            Node& copy = GetWorld().Instantiate(*first, parent);
            copy.SetName(fmt::format("{}{}", MergeItem::kNamePrefix, i));
            mergeItems.emplace_back(copy.Get<MergeItem>());
        }
    }
    LoadBoard();
}

void MergeView::LoadBoard() {
    const MergeData& d = Data();
    // The loop below reads all 30 entries by index, so the split has to yield that many even for
    // an empty record.
    std::vector<std::string> cells = MergeBoardU::SplitLayout(d.MergeShowScore);
    // Only an empty record gets the guide's starting piece; a guide resumed with a saved board
    // keeps what is on it.
    if (d.MergeShowScore.empty() && GameMgr::isMergeGuide()) cells[kGuideCell] = "1";
    haveQiPaoNum = 0;
    for (int32_t i = 0; i < kCellCount; ++i) {
        mergeItemsIconID1[static_cast<size_t>(i)] = cells[static_cast<size_t>(i)];
        MergeItem* cell = Cell(i);
        if (!cell) continue;
        // A piece's node can hang under another parent, as the drag layer during a drag, so it is
        // put back under its own cell before the cell is set up again.
        if (cell->childTransform && cell->parentTransform)
            cell->childTransform->SetParent(cell->parentTransform.Get(), false);
        // Waiting pieces are cleared here and read back by InitSaveItems, so a reload does not
        // keep those of the board being replaced.
        cell->ClearSaveItems();
        cell->Init(*this, i, cells[static_cast<size_t>(i)]);
    }
    // Writes the layout back as the cells now hold it, the guide's starting piece included.
    // InitSaveItems has to come after the cells are filled, because it drops entries whose cell
    // holds no piece.
    SaveItem();
    InitSaveItems();
}

void MergeView::InitSaveItems() {
    const std::string& saved = Data().MergeSaveID;
    if (saved.empty()) return;
    mergeSaveItems.clear();
    mergeSaveMaxItems.clear();
    // One entry can carry both waiting pieces and handouts, so its grid may land in both lists.
    // The entries' order becomes the order of mergeSaveItems, which is the queue FlySaveItems
    // serves from the front.
    for (const MergeBoardU::Entry& entry : MergeBoardU::SplitSaveIds(saved)) {
        MergeItem* cell = Cell(entry.grid);
        // A dropped entry is in neither list, so the next SaveSaveID, which writes from the lists,
        // also leaves it out of the record.
        if (!cell || !cell->HasPiece()) {
            Log::Warn("Merge waiting pieces of cell {} are dropped: the cell holds no piece", entry.grid);
            continue;
        }
        if (!entry.waiting.empty()) {
            cell->SetSaveItems(entry.waiting);
            if (!Contains(mergeSaveItems, entry.grid)) mergeSaveItems.push_back(entry.grid);
        }
        if (!entry.handouts.empty()) {
            cell->SetSaveMaxItems(entry.handouts);
            if (!Contains(mergeSaveMaxItems, entry.grid)) mergeSaveMaxItems.push_back(entry.grid);
        }
    }
}

void MergeView::SaveItem() {
    // "0" is the text of an empty cell. The cells' own texts are the source here; the array and
    // the record are copies made from them, so a change to a cell lasts only once this has run.
    std::vector<std::string> cells(kCellCount, "0");
    for (int32_t i = 0; i < kCellCount; ++i) {
        if (const MergeItem* cell = Cell(i)) cells[static_cast<size_t>(i)] = cell->iconIDAndTime;
        mergeItemsIconID1[static_cast<size_t>(i)] = cells[static_cast<size_t>(i)];
    }
    MergeData& d = Data();
    d.MergeShowScore = MergeBoardU::JoinLayout(cells);
    d.SaveData();
}

void MergeView::SaveSaveID() {
    std::string text;
    // Entries are joined by '|', each holding one cell's text. The cell is asked for its text at
    // this moment, so the lists and the cells must both be up to date before the save.
    const auto add = [&](int32_t grid) {
        const MergeItem* cell = Cell(grid);
        if (!text.empty()) text += '|';
        if (cell) text += cell->GetSaveItemStr();
    };
    // The waiting queue is written first and in order, so it resumes the same way after a load. A
    // grid in both lists is written once: with {5, 8} waiting and {8, 12} for handouts, the record
    // holds cells 5, 8 and 12.
    for (int32_t grid : mergeSaveItems) add(grid);
    for (int32_t grid : mergeSaveMaxItems)
        if (!Contains(mergeSaveItems, grid)) add(grid);
    MergeData& d = Data();
    d.MergeSaveID = text;
    d.SaveData();
}

// --- Boxes --------------------------------------------------------------------------------------------------------

void MergeView::OnClickBox() {
    if (GuideWindowOpen())
        if (MergeGuideAlert* guide = guideView.Get()) guide->FinishFirstGuide();
    MergeData& d = Data();
    if (d.MergeItemNum < 1) return;
    const std::vector<MergeItem*> empty = EmptyCells();
    // Room is checked before anything is spent, so a full board costs no box.
    if (empty.empty()) {
        TipU::ShowTip(TextU::GetText(std::string(kNoRoomText)));
        return;
    }
    // Pieces already waiting have first claim on free cells, so no box opens until their queue is
    // empty. ChangeTwoItem clears itemCanChange when a new level is reached, which holds the boxes
    // back as well.
    if (!mergeSaveItems.empty() || !itemCanChange) return;
    const bool guided = GuideWindowOpen();
    // In the guide the piece lands in a fixed slot, provided at least 17 cells are empty;
    // otherwise the cell is drawn at random.
    MergeItem* target = guided && empty.size() > kGuideDropSlot
                            ? empty[kGuideDropSlot]
                            : empty[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(empty.size()) - 1))];
    const int32_t piece = BoxPiece(d.MergeShowLevel);
    {
        // The box spent and the piece gained are committed together, so a record cannot hold one
        // without the other. If the commit fails, the board and the stock are shown again from the
        // data and neither sound nor flight is played.
        SaveBatch batch;
        d.MergeItemNum -= 1;
        d.SaveData();
        target->ChangeIcon(std::to_string(piece), false);
        SaveItem();
        if (!batch.Commit()) {
            LoadBoard();
            RefreshStock(false);
            return;
        }
    }
    // The buttons are swapped with an animation only when this was the last box; otherwise just
    // the number and the plain state are refreshed.
    RefreshStock(d.MergeItemNum == 0);
    AudioMgr::PlaySound(kGetSound);
    Node* box = boxBtn.Get();
    target->CreateInit(box ? box->WorldPosition() : target->GetNode().WorldPosition());
}

void MergeView::RefreshStock(bool animate) {
    const int32_t stock = Data().MergeItemNum;
    if (Label* label = txtBoxNum.Get()) label->SetText(std::to_string(stock));
    const bool toPlay = stock == 0;
    if (!animate) {
        for (Node* button : {boxBtn.Get(), playBtn.Get()}) {
            if (!button) continue;
            // True for exactly one of the two. With 3 in stock toPlay is false, so the box button
            // is shown at scale 1 and the play button is hidden at scale 0.
            const bool shown = (button == playBtn.Get()) == toPlay;
            // A swap still running would go on changing the scale after it is set here, so it is
            // stopped first.
            TweenEx::KillTweensU(button);
            button->SetActive(shown);
            button->SetLocalScale(shown ? 1.0f : 0.0f);
        }
        return;
    }
    SwapStockButtons(toPlay, toPlay ? kStockSwapDelay : 0.0f);
}

// The button that goes shrinks away and is put out of reach of taps; the other grows in its place.
void MergeView::SwapStockButtons(bool toPlay, float delay) {
    Node* grows = toPlay ? playBtn.Get() : boxBtn.Get();
    Node* shrinks = toPlay ? boxBtn.Get() : playBtn.Get();
    if (grows) {
        TweenEx::KillTweensU(grows);
        // Only a hidden button starts from zero; one caught while shrinking grows on from its
        // present size instead of jumping.
        if (!grows->ActiveSelf()) {
            grows->SetLocalScale(0.0f);
            grows->SetActive(true);
        }
        TweenEx::ScaleToU(grows, 1.0f, kStockSwapTime).SetDelay(delay);
    }
    if (shrinks) {
        TweenEx::KillTweensU(shrinks);
        // The callback can run up to one and a half seconds later, so it holds a Ref and checks it
        // rather than keeping a bare pointer to a node that may be gone by then.
        const Ref<Node> going(*shrinks);
        TweenEx::ScaleToU(shrinks, 0.0f, kStockSwapTime).SetDelay(delay).OnComplete([going] {
            if (Node* live = going.Get()) live->SetActive(false);
        });
    }
}

// --- The drop -----------------------------------------------------------------------------------------------------

void MergeView::ChangeTwoItem(MergeItem& current, MergeItem& target) {
    // The piece nodes themselves change cells, so the nodes, texts, id and row are all read before
    // the first SetChild overwrites them. A drop ends in one of two ways: a move or swap, which
    // returns early, or a merge into the next id.
    Node* dragged = current.childTransform.Get();
    Node* other = target.childTransform.Get();
    const std::string draggedText = current.iconIDAndTime;
    const std::string otherText = target.iconIDAndTime;
    const int32_t id = current.iconID;
    const std::shared_ptr<const MergeItemVo> row = current.mergeItemVo;
    const std::shared_ptr<const MergeItemVo> next =
        id > 0 ? MergeItemExcel::Instance().getVo(id + 1) : std::shared_ptr<const MergeItemVo>();
    // Pieces flagged isHaveAD, the bubbles, are never equal to anything here, so dropping one on
    // its like swaps them instead of merging.
    const bool same = target.HasPiece() && target.iconID == id && !current.isHaveAD && !target.isHaveAD;
    // Level 1 marks a piece at the end of its chain, which does not merge further. For two pieces
    // 10 the merge needs row 11 to exist.
    const bool merges = same && row && row->Level != 1 && next;
    if (same && row && row->Level != 1 && !next)
        Log::Error("Merge piece {} has no next piece {} in the MergeItem table; the two are swapped", id, id + 1);

    if (!merges) {
        // An empty target takes the dragged text whole, with any time part it has, and the old
        // cell becomes "0". Two equal pieces that cannot merge are rewritten with their bare id,
        // and unlike pieces exchange their texts.
        if (!target.HasPiece()) {
            target.SetChild(dragged, draggedText, false);
            current.SetChild(other, "0", false);
        } else if (same) {
            target.SetChild(dragged, std::to_string(id), false);
            current.SetChild(other, std::to_string(id), false);
        } else {
            target.SetChild(dragged, draggedText, false);
            current.SetChild(other, otherText, false);
        }
        ShowItemLight(nullptr, false, "dragLightEnd", false);
        selectItem = Ref<MergeItem>(target);
        SetSide(true, target.GetNode().WorldPosition());
        SaveItem();
        // Waiting pieces and handouts travel with the piece, so the lists must follow: moving a
        // piece from grid 4 to an empty grid 9 turns {4} into {9}. SaveSaveID reads the lists and
        // therefore comes last.
        SwapGrids(mergeSaveItems, current.gridID, target.gridID);
        SwapGrids(mergeSaveMaxItems, current.gridID, target.gridID);
        current.RefreshSaveItems();
        target.RefreshSaveItems();
        SaveSaveID();
        return;
    }

    const int32_t n = id + 1;
    // Taken before SetChild moves the nodes. From then on draggedIcon is the icon of the merged
    // piece in the target, and emptiedIcon the one left behind in the empty cell.
    MergeIcon* draggedIcon = current.mergeIcon.Get();
    MergeIcon* emptiedIcon = target.mergeIcon.Get();
    current.SetChild(other, "0", false);
    target.SetChild(dragged, std::to_string(n), true);
    selectItem = Ref<MergeItem>(target);
    SetSide(true, target.GetNode().WorldPosition());
    ShowItemLight(nullptr, false, {}, false);
    isNeedCreateAniReward = false;
    MergeData& d = Data();
    if (next->Type == 1) {
        if (draggedIcon && emptiedIcon) {
            // The merged piece inherits what both were holding, the target's pieces first: {13} on
            // the target and {17, 13} on the dragged one become {13, 17, 13}. The emptied icon is
            // cleared so they are not counted twice.
            std::vector<int32_t> waiting = emptiedIcon->saveItems;
            waiting.insert(waiting.end(), draggedIcon->saveItems.begin(), draggedIcon->saveItems.end());
            draggedIcon->ResetSaveItems(waiting);
            emptiedIcon->ClearSaveItems();
        }
        if (next->Level == 1) {
            // Reaching the chain's end loads the piece with its handouts, which ClickOnMaxItem
            // gives out one per tap.
            target.SetSaveMaxItems(maxClickRewards);
            if (!maxClickRewards.empty() && !Contains(mergeSaveMaxItems, target.gridID))
                mergeSaveMaxItems.push_back(target.gridID);
        }
        const int32_t at = Find(mergeSaveItems, current.gridID);
        const int32_t bt = Find(mergeSaveItems, target.gridID);
        // Two queue entries become one at the earlier place, so the merged piece does not lose its
        // turn. With {3, 7, 12}, dragging 12 onto 3 gives {3, 7}, and dragging 3 onto 12 gives
        // {12, 7}. If only the target is listed, its entry is already right.
        if (at >= 0 && bt >= 0) {
            mergeSaveItems[static_cast<size_t>(std::min(at, bt))] = target.gridID;
            mergeSaveItems.erase(mergeSaveItems.begin() + std::max(at, bt));
        } else if (at >= 0) {
            mergeSaveItems[static_cast<size_t>(at)] = target.gridID;
        }
        // Runs after the queue is settled, because CreateAniReward lets drops fly only while that
        // queue is empty and may add the merged piece to it.
        if (!next->Reward.empty()) {
            PlayLight(target);
            isNeedCreateAniReward = true;
            CreateAniReward(target, n);
        }
        // The first time a level is reached, closing, box opening and further changes are locked
        // before the new-piece sequence starts. The level is raised and saved first, so reaching
        // it again does not repeat the sequence.
        if (d.MergeShowLevel < n) {
            canClose = false;
            itemIsMoving = true;
            itemCanChange = false;
            d.MergeShowLevel = n;
            d.SaveData();
            if (GuideWindowOpen())
                if (MergeGuideAlert* guide = guideView.Get()) guide->FinishSecondGuide();
            StartNewPiece();
        }
        // The sound carries the id of the pieces merged: two pieces 3 make piece 4 and play
        // Prop_Merge3.
        AudioMgr::PlaySound(fmt::format("{}{}", kMergeSound, n - 1));
    } else {
        // The status goes from 2 to 3 and is saved before the guide step opens, so this step is
        // shown for one merge only.
        if (next->Level == 1 && d.guideStatus == 2) {
            d.guideStatus = 3;
            d.SaveData();
            OpenGuideStep(target, &MergeGuideAlert::ShowItemMaxLevelGuide);
        }
        if (const std::string_view sound = ChainSound(n); !sound.empty()) AudioMgr::PlaySound(sound);
    }
    // CreateAniReward saves as well, but merges without a reward do not pass through it, so the
    // board and the waiting pieces are saved here for all merges.
    SaveItem();
    SaveSaveID();
}

// --- Drops of a merge ---------------------------------------------------------------------------------------------

void MergeView::CreateAniReward(MergeItem& piece, int32_t level) {
    const auto row = MergeItemExcel::Instance().getVo(level);
    if (!row) return;
    // Despite its name, level is the id of the piece just made; it selects the row here and is
    // also the piece put in the bubble below.
    std::vector<int32_t> drops = MergeBoardU::ExpandReward(row->Reward);
    std::vector<MergeItem*> empty = EmptyCells();
    const glm::vec3 from = piece.GetNode().WorldPosition();
    MergeData& d = Data();
    // The bubble takes its cell before the drops do. Bubble is a chance in a hundred: at 15, the
    // draws 0 to 14 pass. The draw comes last, so it is made only when there is room and both the
    // limit on the board and the running total allow one.
    if (!empty.empty() && d.MergeMaxQiPaoNum <= kMostBubblesMade && haveQiPaoNum < bubbleMax && row->Bubble > 0 &&
        RandomU::RandomInt(99) < row->Bubble) {
        const size_t at = static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(empty.size()) - 1));
        MergeItem* cell = empty[at];
        // Taken out of the list so that no drop below can land on the bubble's cell.
        empty.erase(empty.begin() + static_cast<std::ptrdiff_t>(at));
        cell->CreateReward(MergeBoardU::BubbleText(level, MergeBoardU::BubbleDeadline(TimeU::Now())), from);
        d.MergeMaxQiPaoNum += 1;
        d.SaveData();
    }
    // While older pieces wait, new drops do not fly past them; they all join the queue below.
    if (mergeSaveItems.empty()) {
        bool first = true;
        // Cells and drops are both drawn without repeats until either runs out. With three drops
        // and two empty cells, two fly and one stays in drops to wait.
        while (!drops.empty() && !empty.empty()) {
            const size_t cellAt = static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(empty.size()) - 1));
            const size_t dropAt = static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(drops.size()) - 1));
            MergeItem* cell = empty[cellAt];
            const float flight = cell->CreateReward(std::to_string(drops[dropAt]), from);
            empty.erase(empty.begin() + static_cast<std::ptrdiff_t>(cellAt));
            drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(dropAt));
            // The first drop flown at this guide stage becomes the piece the guide points at, and
            // the mask goes up at once.
            if (first && d.guideStatus == 1) {
                rewardGuideItem = Ref<MergeItem>(cell);
                if (Node* mask = Mask.Get()) mask->SetActive(true);
                // ChangeTwoItem raises MergeShowLevel only after this call, so for a level reached
                // for the first time the test is false and the reward guide is not started from
                // here. For a known level it opens when the piece has landed.
                if (d.MergeShowLevel >= level) DelayedCall(flight, [this] { ShowRewardGuide(); });
            }
            first = false;
        }
    }
    // Saved ahead of the early return, since a bubble or drops may have filled cells even when
    // nothing is left to wait.
    SaveItem();
    if (drops.empty()) return;
    // What found no room stays with the merged piece, whose grid joins the end of the queue unless
    // it is already in it.
    for (int32_t id : drops) piece.AddSaveItem(id);
    if (!Contains(mergeSaveItems, piece.gridID)) mergeSaveItems.push_back(piece.gridID);
    SaveSaveID();
}

void MergeView::FlySaveItems() {
    if (mergeSaveItems.empty()) return;
    // One piece leaves per call. The free cell is found before anything is popped, so on a full
    // board the waiting piece stays where it is.
    MergeItem* target = RandomEmptyCell();
    if (!target) return;
    const int32_t grid = mergeSaveItems.front();
    MergeItem* cell = Cell(grid);
    if (!cell || !cell->HasPiece()) {
        // Nothing can come out of an empty cell; its entry would hold up every piece behind it.
        Log::Warn("Merge cell {} is listed with waiting pieces but holds none; its entry is dropped", grid);
        RemoveFrom(mergeSaveItems, grid);
        SaveSaveID();
        return;
    }
    const int32_t id = cell->PopOneSaveItem();
    // The entry goes as soon as its last piece is popped, which lets the next cell have its turn
    // and, once the queue is empty, lets boxes open again.
    if (cell->GetSaveItemCount() == 0) RemoveFrom(mergeSaveItems, grid);
    if (id == -1) {
        SaveSaveID();
        return;
    }
    PlayLight(*cell);
    target->CreateReward(std::to_string(id), cell->GetNode().WorldPosition());
    SaveItem();
    SaveSaveID();
}

void MergeView::ClickOnMaxItem(MergeItem& target) {
    MergeItem* free = RandomEmptyCell();
    if (!free) {
        TipU::ShowTip(TextU::GetText(std::string(kNoRoomText)));
        return;
    }
    // A piece's waiting drops go out through FlySaveItems first; its handouts stay untouched until
    // those are gone.
    if (target.GetSaveItemCount() > 0) return;
    PlayLight(target);
    const int32_t id = target.PopOneSaveMaxItem();
    // The grid leaves the list before SaveSaveID runs, so a piece with no handouts left is not
    // written to the record.
    if (target.GetSaveMaxItemCount() == 0) RemoveFrom(mergeSaveMaxItems, target.gridID);
    if (id == -1) return;
    free->CreateReward(std::to_string(id), target.GetNode().WorldPosition());
    SaveItem();
    SaveSaveID();
}

// --- Taps ---------------------------------------------------------------------------------------------------------

void MergeView::TapSelected(MergeItem& cell, const MergeItemVo& row) {
    // Both kinds pay their row's reward and empty the cell. They differ in what is shown: type 3
    // opens the reward overlay, type 2 floats the reward up from the cell.
    if (row.Type == 3 || row.Type == 2) {
        const RewardConfigSet set = RewardConfigSet::Create(row.Reward);
        const glm::vec3 at = cell.GetNode().WorldPosition();
        {
            // The reward and the emptied cell are one save: a kill in between pays it once or not at all.
            SaveBatch batch;
            if (row.Type == 3)
                RewardU::PickReward(set, kRewardSource);
            else
                FlyReward(at, row);
            cell.ItemInit();
            SaveItem();
            // On failure the board is built again and the selection dropped, and the method leaves
            // before any reward is shown.
            if (!batch.Commit()) {
                LoadBoard();
                SaveSelectItem(nullptr);
                return;
            }
        }
        if (row.Type == 3) {
            ShowSmallBoxReward(false, nullptr);
            if (AlertMgr* mgr = AlertMgr::Instance())
                mgr->ShowAlert(std::string(FlyRewardMergeActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                               OpenedAs<FlyRewardMergeActivity>(*this, [set](FlyRewardMergeActivity& overlay) {
                                   overlay.ShowRewardLayer(set, {}, {}, false);
                               }));
        } else {
            ShowFlyUp(at, set);
        }
        AudioMgr::PlaySound(kCollectSound);
        SaveSelectItem(nullptr);
        return;
    }
    if (row.Type != 1) return;
    if (row.Level != 1) {
        cell.PlayAni("click");
        return;
    }
    ClickOnMaxItem(cell);
    // The top piece stays while it still has something to give. With two handouts, the first tap
    // leaves one and returns here; the second takes the last, and the cell is then emptied and
    // saved.
    if (cell.GetSaveMaxItemCount() > 0 || cell.GetSaveItemCount() > 0) return;
    RemoveFrom(mergeSaveMaxItems, cell.gridID);
    cell.ItemInit();
    SaveItem();
    SaveSaveID();
    SaveSelectItem(nullptr);
}

void MergeView::FlyReward(glm::vec3, const MergeItemVo& row) {
    RewardU::PickReward(RewardConfigSet::Create(row.Reward), kRewardSource);
}

void MergeView::ShowFlyUp(glm::vec3 pos, const RewardConfigSet& set) {
    Node* holder = tranFlyReward.Get();
    OneRewardTip* tip = holder ? holder->GetInChildren<OneRewardTip>(true) : nullptr;
    if (!holder) return;
    // Hidden before the checks below, so a reward with nothing to show does not leave the previous
    // one on screen.
    holder->SetActive(false);
    holder->SetWorldPosition(pos);
    if (!tip || set.rewardConfigList.empty()) return;
    // Only the first reward of the set is displayed; the whole set has been paid by the caller
    // already.
    tip->Init(set.rewardConfigList.front(), 0, false);
    // Every fly-up uses the same holder, so the sequence before it is ended; otherwise its last
    // callback could hide the new one.
    flySeq.Pause();
    flySeq.Kill();
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    holder->SetActive(true);
    holder->SetLocalScale(1.0f);
    CanvasGroup* fade = holder->Get<CanvasGroup>();
    // The previous run faded this to zero, so it has to be made visible again.
    if (fade) fade->alpha = 1.0f;
    Node& tipNode = tip->GetNode();
    tipNode.SetLocalPosition(glm::vec3(0.0f));
    tipNode.SetLocalScale(0.0f);
    flySeq = tweens->MakeSequence();
    flySeq.Append(tweens->Scale(&tipNode, kFlyUpGrow, kFlyUpGrowTime))
        .Append(tweens->Scale(&tipNode, kFlyUpSettle, kFlyUpSettleTime))
        .Append(tweens->LocalMoveY(&tipNode, kFlyUpRise, kFlyUpRiseTime));
    // Joined to the rise, which starts at 0.45 s. After its own 0.3 s delay the fade runs 0.3 s,
    // so it ends together with the 0.6 s rise, at 1.05 s.
    if (fade) flySeq.Join(tweens->Fade(fade, 0.0f, kFlyUpFadeTime).SetDelay(kFlyUpFadeTime));
    flySeq.AppendCallback(*this, [this] {
        if (Node* live = tranFlyReward.Get()) live->SetActive(false);
    });
}

void MergeView::ShowSmallBoxReward(bool isOpen, MergeItem* cell) {
    RewardBoxContentTip* tip = rewardBoxTip.Get();
    if (!tip) return;
    if (!isOpen || !cell || !cell->mergeItemVo) {
        tip->Hide(false);
        return;
    }
    Node& node = tip->GetNode();
    Node* parent = node.Parent();
    // The cell and the tip have different parents, so the position goes through world space into
    // the tip's. The arrow's side is judged by CellX instead, in the board's space.
    const glm::vec3 local = parent ? parent->WorldToLocal(cell->GetNode().WorldPosition()) : glm::vec3(0.0f);
    tip->Init(RewardConfigSet::Create(cell->mergeItemVo->Reward), true, TipDirection(CellX(*cell)), nullptr);
    tip->SetLocalPosition(local + glm::vec3(0.0f, kTipRise, 0.0f));
}

float MergeView::CellX(const MergeItem& cell) const {
    const Node* parent = itemPos.Get();
    return parent ? parent->WorldToLocal(cell.GetNode().WorldPosition()).x : cell.GetNode().LocalPosition().x;
}

bool MergeView::SaveSelectItem(MergeItem* cell) {
    if (!cell) {
        selectItem = {};
        SetSide(false, glm::vec3(0.0f));
        return false;
    }
    // True is returned only for a cell that was already selected, which is how a caller tells a
    // second tap from a first. Selecting another cell or passing null gives false.
    if (selectItem.Get() == cell) return true;
    selectItem = Ref<MergeItem>(cell);
    if (cell->HasPiece()) {
        SetSide(true, cell->GetNode().WorldPosition());
        if (ClipPlayer* frame = sideAni.Get()) frame->SetTrigger("click");
    } else {
        SetSide(false, glm::vec3(0.0f));
    }
    return false;
}

void MergeView::SetSide(bool isOpen, glm::vec3 pos) {
    Node* frame = side.Get();
    if (!frame) return;
    frame->SetActive(isOpen);
    if (isOpen) frame->SetWorldPosition(pos);
}

void MergeView::ShowItemLight(MergeItem* target, bool isOpenLight1, const std::string& lightName, bool) {
    MergeItem* shown = showLightMergeItem.Get();
    if (isOpenLight1 && target) {
        // At most one cell is lit. Hovering on over the same cell changes nothing, so its
        // highlight does not start again; moving to another puts out the old one first.
        if (shown == target) return;
        if (shown) shown->OnItemOut(true);
        target->OnItemIn();
        showLightMergeItem = Ref<MergeItem>(target);
        return;
    }
    // The light's name is used only as a yes or no: a move or swap passes one, a merge passes an
    // empty one, and OnItemOut is told which.
    if (shown) shown->OnItemOut(!lightName.empty());
    showLightMergeItem = {};
}

void MergeView::HideHand() {
    if (Node* light = handLight.Get()) light->SetActive(false);
    timeDown = 0;
}

// --- The idle hint ------------------------------------------------------------------------------------------------

void MergeView::CreateGuide() {
    guide1.clear();
    mergeItemMaxLevel = {};
    for (int32_t i = 0; i < kCellCount; ++i) {
        MergeItem* cell = Cell(i);
        // Bubbles are left out, since ChangeTwoItem does not merge them and a hint to pair them
        // would mislead.
        if (!cell || !cell->HasPiece() || cell->isHaveAD) continue;
        if (cell->iconID == maxLevel) {
            mergeItemMaxLevel = Ref<MergeItem>(cell);
            // Leaving early means guide1 may be incomplete, which does no harm: with a top piece
            // found, the method points at it and returns before reading the map.
            break;
        }
        guide1[cell->iconID].push_back(i);
    }
    if (MergeItem* top = mergeItemMaxLevel.Get()) {
        PointHand(*top);
        return;
    }
    std::vector<int32_t> chainPairs;
    std::vector<int32_t> tapPieces;
    std::vector<int32_t> rewardPairs;
    // Each id falls into one group at most, tested in this order: pairs below maxLevel, then 16
    // and 21, which are hinted as taps even when there are two, then pairs from 13 to 20. Pieces
    // {3, 3, 16} therefore hint the pair of 3s.
    for (const auto& [id, grids] : guide1) {
        if (id < maxLevel && grids.size() >= 2)
            chainPairs.push_back(id);
        else if (id == 16 || id == 21)
            tapPieces.push_back(id);
        else if (id >= 13 && id <= 20 && grids.size() >= 2)
            rewardPairs.push_back(id);
    }
    // The list must not be empty, since the draw's bound is its size less one; each call below
    // stands behind such a check, and guide1 holds no id without a grid.
    const auto pick = [](const std::vector<int32_t>& list) {
        return list[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(list.size()) - 1))];
    };
    if (!chainPairs.empty()) {
        HintPair(pick(chainPairs));
        return;
    }
    if (!tapPieces.empty()) {
        const std::vector<int32_t>& grids = guide1[pick(tapPieces)];
        if (MergeItem* cell = Cell(pick(grids))) PointHand(*cell);
        return;
    }
    if (!rewardPairs.empty()) HintPair(pick(rewardPairs));
}

void MergeView::HintPair(int32_t id) {
    HideHand();
    // A copy, because the first pick is removed from it below so that the second cannot be the
    // same cell; guide1 keeps both.
    std::vector<int32_t> grids = guide1[id];
    if (grids.size() < 2) return;
    const size_t first = static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(grids.size()) - 1));
    MergeItem* a = Cell(grids[first]);
    grids.erase(grids.begin() + static_cast<std::ptrdiff_t>(first));
    MergeItem* b = Cell(grids[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(grids.size()) - 1))]);
    if (!a || !b || !a->childTransform || !b->childTransform) return;
    // Both places are read before either piece is told to move, so each gets the other's resting
    // position as its goal.
    const glm::vec3 pa = a->childTransform->WorldPosition();
    const glm::vec3 pb = b->childTransform->WorldPosition();
    a->Guide(pb);
    b->Guide(pa);
}

void MergeView::PointHand(MergeItem& cell) {
    Node* light = handLight.Get();
    if (!light) return;
    light->SetActive(true);
    light->SetWorldPosition(cell.GetNode().WorldPosition());
    if (ClipPlayer* clips = hand.Get())
        clips->Play("point", {.onComplete = OwnedCallback<>(*this, [this] {
                                  if (Node* done = handLight.Get()) done->SetActive(false);
                              })});
}

}  // namespace vr

/*
 * Runs a bubble's life on a piece and keeps the piece's two id lists. Init starts a check of the
 * clock once a second; the bubble then ends by running out, by being given up or by being paid
 * for. Each of these goes through PlayBurst first and a fresh Init of the cell after it. The
 * methods that change a list finish in RefreshSaveItems, which writes the cell's flags and picks
 * the glow. Cell and board are reached through mergeItem, so Init has to bind the icon again when
 * the piece changes cells.
 */
#include "meta/merge/MergeIcon.h"

#include "app/AudioMgr.h"
#include "core/CoroutineU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeItem.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeIcon)

namespace {

constexpr float kBurstScale = 1.2f;
constexpr float kBurstScaleTime = 0.2f;
constexpr float kBurstFadeTime = 0.4f;
constexpr double kTimeCheck = 1.0;

void Show(const Ref<Node>& part, bool shown) {
    if (Node* n = part.Get()) n->SetActive(shown);
}

// Level 1 is the top of a chain, not its start. A piece without a table row does not count as one.
bool IsTopPiece(const std::shared_ptr<const MergeItemVo>& row) { return row && row->Level == 1; }

}  // namespace

void MergeIcon::Init(MergeItem* item, bool isShowAD, int64_t time) {
    mergeItem = Ref<MergeItem>(item);
    mergeItemVo = item && item->iconID > 0 ? MergeItemExcel::Instance().getVo(item->iconID) : nullptr;
    if (isShowAD) {
        Show(timeObj, true);
        if (Image* bubble = pao.Get()) {
            // A bubble may start on a piece whose last burst is still fading. The fade is ended
            // and bursting_ cleared by hand, or the old fade would go on thinning the new bubble.
            TweenEx::KillTweensU(bubble);
            bursting_ = false;
            bubble->GetNode().SetActive(true);
            bubble->GetNode().SetLocalScale(1.0f);
            bubble->color.a = 1.0f;
        }
        Show(paoEff, false);
        endTime = time;
        isStartTimeDown = true;
        PlayAni("rewardIdle");
        // On the shared runner: a piece of a board that is still being built is not active yet.
        CoroutineU::StopCoroutine(timeDown_);
        timeDown_ = CoroutineU::StartCoroutine(TimeDown(Ref<MergeIcon>(*this)));
    } else {
        StopTimeDown();
        // A bubble bursting keeps its picture until its fade is over.
        Image* bubble = pao.Get();
        if (bubble && !bursting_) bubble->GetNode().SetActive(false);
    }
    Show(max, IsTopPiece(mergeItemVo));
    RefreshSaveItems();
}

void MergeIcon::PlayAni(std::string_view name) {
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    clips->SetEnabled(true);
    clips->SetTrigger(name);
}

void MergeIcon::SetSaveItems(const std::string& rewards) {
    std::vector<int32_t> ids = MergeBoardU::ParseIds(rewards);
    // An empty list leaves the old one in place; only ClearSaveItems empties it. The other setters
    // keep the same rule.
    if (ids.empty()) return;
    saveItems = std::move(ids);
    RefreshSaveItems();
}

void MergeIcon::SetSaveMaxItems(const std::string& rewards) {
    std::vector<int32_t> ids = MergeBoardU::ParseIds(rewards);
    if (ids.empty()) return;
    saveMaxItems = std::move(ids);
    RefreshSaveItems();
}

void MergeIcon::SetSaveMaxItems(const std::vector<int32_t>& list) {
    if (list.empty()) return;
    saveMaxItems = list;
    RefreshSaveItems();
}

void MergeIcon::ResetSaveItems(const std::vector<int32_t>& ids) {
    if (ids.empty()) return;
    saveItems = ids;
    RefreshSaveItems();
}

void MergeIcon::AddSaveItem(int32_t id) {
    saveItems.push_back(id);
    RefreshSaveItems();
}

void MergeIcon::ClearSaveItems() {
    saveItems.clear();
    saveMaxItems.clear();
    RefreshSaveItems();
}

namespace {

int32_t PopFront(std::vector<int32_t>& list) {
    if (list.empty()) return -1;
    const int32_t id = list.front();
    list.erase(list.begin());
    return id;
}

}  // namespace

int32_t MergeIcon::PopOneSaveItem() {
    const int32_t id = PopFront(saveItems);
    RefreshSaveItems();
    return id;
}

int32_t MergeIcon::PopOneSaveMaxItem() {
    const int32_t id = PopFront(saveMaxItems);
    RefreshSaveItems();
    return id;
}

void MergeIcon::RefreshSaveItems() {
    MergeItem* cell = mergeItem.Get();
    // Before Init has bound a cell there is nowhere to write the flags. Init calls this again, so
    // lists set earlier are not lost.
    if (!cell) return;
    cell->isSaveItems = !saveItems.empty();
    cell->isSaveMaxItems = !saveMaxItems.empty();
    RefreshMarks();
}

void MergeIcon::RefreshMarks() {
    const MergeItem* cell = mergeItem.Get();
    const bool waiting = cell && cell->isSaveItems;
    Show(upStarEff, waiting);
    // The waiting glow wins: a top piece with pieces still to fly out shows upStarEff alone.
    Show(maxStarEff, !waiting && IsTopPiece(mergeItemVo));
}

std::string MergeIcon::GetSaveItemStr() const {
    const MergeItem* cell = mergeItem.Get();
    return MergeBoardU::SaveEntry(cell ? cell->gridID : 0, saveItems, saveMaxItems);
}

// Static and given a Ref, not this, because it runs on the shared runner and can outlast the icon.
// The Ref is read again after each wait, and a destroyed icon ends the loop.
Routine MergeIcon::TimeDown(Ref<MergeIcon> icon) {
    for (MergeIcon* live = icon.Get(); live && live->isStartTimeDown; live = icon.Get()) {
        live->UpdateTime();
        co_await Seconds(kTimeCheck);
    }
}

void MergeIcon::StopTimeDown() {
    isStartTimeDown = false;
    CoroutineU::StopCoroutine(timeDown_);
    timeDown_ = {};
    Show(timeObj, false);
}

void MergeIcon::UpdateTime() {
    MergeItem* cell = mergeItem.Get();
    const int64_t now = TimeU::Now();
    // The deadline is in ticks and the clock is not, hence the conversion. At the exact deadline
    // the bubble still lives.
    if (!cell || MergeBoardU::ToTicks(now) <= endTime) {
        if (Label* text = txtTime.Get()) text->SetText(MergeBoardU::Remaining(endTime, now));
        return;
    }
    // The player is deciding about this bubble, or watching its video: it waits for the answer.
    if (cell->isShowTip || cell->isShowAD) return;
    // Has to come before the cell's Init: that call comes back to this icon's Init, which hides
    // the bubble at once unless bursting_ is already set.
    PlayBurst();
    cell->isShowTip = false;
    cell->isShowAD = false;
    MergeView* board = cell->mergeView.Get();
    if (!board) return;
    cell->Init(*board, cell->gridID, std::to_string(MergeLogic::kBubblePiece));
    board->SaveItem();
    board->OnClickCloseGetTipUpdate(cell);
    LowerBubbleCount();
}

void MergeIcon::PlayBurst() {
    StopTimeDown();
    // The clip player is off while the tweens move the piece; PlayAni("idle") switches it on again
    // when the fade ends.
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
    Node& piece = GetNode();
    // Two loops of 0.1 each, up to 1.2 and back, so the swell takes 0.2 in all.
    TweenEx::ScaleToU(&piece, kBurstScale, kBurstScaleTime / 2).SetLoops(2, LoopType::Yoyo);
    if (Image* bubble = pao.Get()) {
        bursting_ = true;
        TweenEx::FadeToU(bubble, 0.0f, kBurstFadeTime).OnComplete(*this, [this] {
            bursting_ = false;
            PlayAni("idle");
            if (Image* live = pao.Get()) live->GetNode().SetActive(false);
            Show(paoEff, true);
        });
    }
    AudioMgr::PlaySound(kBurstSound);
}

void MergeIcon::LowerBubbleCount() {
    const MergeItem* cell = mergeItem.Get();
    MergeView* board = cell ? cell->mergeView.Get() : nullptr;
    // The count never drops below zero.
    if (board && board->haveQiPaoNum > 0) --board->haveQiPaoNum;
}

void MergeIcon::OnClickGiveUp() {
    PlayBurst();
    MergeItem* cell = mergeItem.Get();
    if (!cell) return;
    cell->isShowTip = false;
    cell->isShowAD = false;
    if (MergeView* board = cell->mergeView.Get())
        cell->Init(*board, cell->gridID, std::to_string(MergeLogic::kBubblePiece));
    LowerBubbleCount();
}

void MergeIcon::OnBuySuccess(bool) {
    PlayBurst();
    MergeItem* cell = mergeItem.Get();
    if (!cell) return;
    cell->isShowTip = false;
    cell->isShowAD = false;
    LowerBubbleCount();
    // Passing the bare id drops the deadline, so the cell keeps its piece but no longer treats it
    // as a bubble.
    if (MergeView* board = cell->mergeView.Get()) cell->Init(*board, cell->gridID, std::to_string(cell->iconID));
}

void MergeIcon::OnCloseTip() {
    if (MergeItem* cell = mergeItem.Get()) {
        cell->isShowTip = false;
        cell->isShowAD = false;
    }
}

void MergeIcon::OnDestroy() {
    isStartTimeDown = false;
    CoroutineU::StopCoroutine(timeDown_);
    Super::OnDestroy();
}

}  // namespace vr

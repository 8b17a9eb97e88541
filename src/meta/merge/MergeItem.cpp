/*
 * Handles one cell of the merge board: what it holds, how pieces arrive in it, and the taps and
 * drags on it. The cell stays put while its piece, a child node with its own MergeIcon, can be
 * handed to another cell; ReadPiece then has to fetch the piece's parts again. Contents arrive as
 * text, an id with an optional deadline, and ChangeIcon is the one place that turns it into the
 * cell's state and passes it to the icon. A drag runs from OnBeginDrag, which sets canMove, to
 * OnEndDrag, which sends the piece home or gives both cells to the board.
 */
#include "meta/merge/MergeItem.h"

#include "app/GameMgr.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/PointerEvents.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/UIEventListener.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(MergeItem)

MergeView* MergeItem::Board() const { return mergeView.Get(); }

namespace {

constexpr float kSettleTime = 0.1f;
constexpr float kAddSwapDelay = 0.067f;
constexpr float kArrivalPerUnit = 0.001f;
constexpr float kArrivalGrow = 1.2f;
constexpr float kFlightPerUnit = 0.000147f;
constexpr float kFlightBase = 0.6f;
constexpr float kFlightRise = 200.0f;
constexpr float kFlightStartScale = 0.3f;
constexpr float kWiggleReach = 0.2f;
constexpr float kWiggleStep = 0.2f;
constexpr float kWigglePause = 0.1f;
constexpr float kWiggleFar = 1.1f;
constexpr float kWiggleNear = 1.05f;
constexpr float kLightFadeDelay = 0.25f;
constexpr float kLightFadeTime = 0.3f;
constexpr std::string_view kGuideCellA = "mergeItem_16";
constexpr std::string_view kGuideCellB = "mergeItem_17";

int64_t NowTicks() { return MergeBoardU::ToTicks(TimeU::Now()); }

}  // namespace

void MergeItem::Awake() {
    Super::Awake();
    UIEventListener& input = UIEventListener::Get(GetNode());
    input.useDefaultSound = false;
    input.onClick = UIEventListener::VoidDelegate(*this, [this](Node&) { OnClick(); });
    // The delegate brings only the node, so the pointer data is fetched from the listener on it.
    input.onBeginDrag = UIEventListener::VoidDelegate(*this, [this](Node& node) {
        if (auto* l = node.Get<UIEventListener>()) OnBeginDrag(l->CurrentPointerData());
    });
    input.onDrag = UIEventListener::VoidDelegate(*this, [this](Node& node) {
        if (auto* l = node.Get<UIEventListener>()) OnDrag(l->CurrentPointerData());
    });
    input.onEndDrag = UIEventListener::VoidDelegate(*this, [this](Node& node) {
        if (auto* l = node.Get<UIEventListener>()) OnEndDrag(l->CurrentPointerData());
    });
    ReadPiece(childTransform.Get());
}

// These references describe the piece, not the cell, so they have to be read again whenever
// another piece moves in; otherwise the cell would drive the icon of a piece it no longer holds.
void MergeItem::ReadPiece(Node* piece) {
    childTransform = Ref<Node>(piece);
    if (!piece) return;
    mergeIcon = Ref<MergeIcon>(piece->Get<MergeIcon>());
    childAni = Ref<ClipPlayer>(piece->Get<ClipPlayer>());
    Node* picture = piece->Find("Icon");
    icon = Ref<Image>(picture ? picture->Get<Image>() : nullptr);
}

void MergeItem::Init(MergeView& board, int32_t gridNum, const std::string& iconIDAndTimes) {
    // The board is built while the window wakes, before the first cell's own wake.
    ReadPiece(childTransform.Get());
    mergeView = Ref<MergeView>(board);
    gridID = gridNum;
    std::string text = iconIDAndTimes;
    const std::optional<int64_t> deadline = MergeBoardU::CellDeadline(text);
    isHaveAD = false;
    if (deadline) {
        // A bubble that ran out before the board was built becomes the burst piece at once. The
        // new text has no deadline, so ChangeIcon takes it as a plain piece.
        if (*deadline <= NowTicks()) {
            text = std::to_string(MergeLogic::kBubblePiece);
        } else {
            isHaveAD = true;
            // Counted here because ChangeIcon does not count. CreateReward, which calls ChangeIcon
            // directly, raises the number itself when the piece lands.
            ++board.haveQiPaoNum;
        }
    }
    endTime = deadline.value_or(0);
    ChangeIcon(text, false);
}

// Keeps the whole text in iconIDAndTime, so a piece that goes back to its cell after a drag brings
// its deadline along.
void MergeItem::ChangeIcon(const std::string& iconIDAndTimes, bool isAdd) {
    iconIDAndTime = iconIDAndTimes;
    iconID = MergeBoardU::CellId(iconIDAndTimes);
    Node* piece = childTransform.Get();
    if (iconID >= 1) {
        mergeItemVo = MergeItemExcel::Instance().getVo(iconID);
        if (!mergeItemVo) {
            Log::Error(
                "Merge board cell {} holds piece {}, which the MergeItem table does not have; the cell is "
                "emptied",
                gridID, iconID);
            // An id without a table row falls through to the empty branch below, so the cell never
            // shows a piece it has no row for.
            iconIDAndTime = "0";
            iconID = 0;
        }
    }
    if (iconID < 1) {
        mergeItemVo = nullptr;
        isHaveAD = false;
        if (piece) piece->SetActive(false);
        // An emptied cell still calls the icon's Init, which stops a count-down that may be
        // running and drops the old row.
        if (MergeIcon* live = mergeIcon.Get()) live->Init(this, false, 0);
        return;
    }
    if (piece) piece->SetActive(true);
    const std::optional<int64_t> deadline = MergeBoardU::CellDeadline(iconIDAndTime);
    // The deadline must still lie ahead. One that has passed leaves the id as it is and shows the
    // piece without a bubble.
    isHaveAD = deadline && *deadline > NowTicks();
    endTime = deadline.value_or(0);
    if (MergeIcon* live = mergeIcon.Get()) live->Init(this, isHaveAD, endTime);
    if (!isAdd) {
        LoadIcon();
        return;
    }
    PlayAni("add");
    // The picture changes shortly after the clip starts. LoadIcon reads the row at that moment, so
    // a cell emptied in the meantime loads nothing.
    After(kAddSwapDelay, [this] { LoadIcon(); });
}

void MergeItem::LoadIcon() {
    Image* picture = icon.Get();
    if (!picture || !mergeItemVo) return;
    AssetUEx::LoadSprite(*picture, *this, MergeView::AtlasPath(), mergeItemVo->Icon);
}

void MergeItem::ItemInit() {
    flyRewardCount = 0;
    if (Node* piece = childTransform.Get()) {
        // The piece may be on the drag layer or under another cell, so it is brought home before
        // its place and scale are reset.
        if (Node* anchor = parentTransform.Get(); anchor && piece->Parent() != anchor) piece->SetParent(anchor, false);
        piece->SetLocalPosition(glm::vec3(0.0f));
        piece->SetLocalScale(1.0f);
    }
    ChangeIcon("0", false);
}

void MergeItem::SetChild(Node* piece, const std::string& id, bool isAdd) {
    ReadPiece(piece);
    if (piece) {
        // Keeping the world position leaves the piece where the finger dropped it, and the short
        // move below slides it into the cell from there.
        if (Node* anchor = parentTransform.Get()) piece->SetParent(anchor, true);
        // Older tweens end before the settling move starts, or two of them would write the same
        // position.
        TweenEx::KillTweensU(piece);
    }
    ChangeIcon(id, isAdd);
    if (piece) TweenEx::LocalMoveToU(piece, glm::vec3(0.0f), kSettleTime);
}

void MergeItem::RaiseForFlight(float seconds) {
    Canvas* canvas = flyCanvas.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    // Drawn above its neighbours only for the flight; the timer gives the normal order back
    // afterwards.
    canvas->SetSortingOrder(kFlyOrder);
    After(seconds, [this] {
        if (Canvas* live = flyCanvas.Get()) live->SetOverrideSorting(false);
    });
}

void MergeItem::CreateInit(glm::vec3 startPos) {
    Node* piece = childTransform.Get();
    if (!piece) return;
    if (ClipPlayer* clips = childAni.Get()) clips->SetEnabled(false);
    TweenEx::KillTweensU(piece);
    piece->SetWorldPosition(startPos);
    piece->SetLocalScale(0.0f);
    // Measured after the piece is put at its start, so the local position is its distance from the
    // cell's centre. A start 500 units away takes 0.5: 0.2 growing to 1.2, then 0.3 shrinking to
    // 1.
    const float t = kArrivalPerUnit * glm::length(glm::vec2(piece->LocalPosition()));
    RaiseForFlight(t);
    TweenEx::LocalMoveToU(piece, glm::vec3(0.0f), t);
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    Sequence grow = tweens->MakeSequence();
    grow.Append(tweens->Scale(piece, kArrivalGrow, 0.4f * t)).Append(tweens->Scale(piece, 1.0f, 0.6f * t));
    grow.AppendCallback(*this, [this] {
        if (MergeView* board = Board()) board->PlayCreateLight(*this);
        // Also switches the clip player back on, which was off so that the tweens alone move the
        // piece.
        PlayAni("create");
    });
}

// The contents are set before the flight, so the cell counts as filled while the piece is still in
// the air. Returns the flight's length, or zero without a piece to fly.
float MergeItem::CreateReward(const std::string& id, glm::vec3 fromPos) {
    Node* piece = childTransform.Get();
    ChangeIcon(id, false);
    if (!piece) return 0.0f;
    TweenEx::KillTweensU(piece);
    piece->SetWorldPosition(fromPos);
    const glm::vec3 p0 = piece->LocalPosition();
    const glm::vec3 control = p0 + glm::vec3(0.0f, kFlightRise, 0.0f);
    // A start 1000 units away takes 0.147 + 0.6 = 0.747, so even a short hop lasts at least 0.6.
    const float d = kFlightPerUnit * glm::length(glm::vec2(p0)) + kFlightBase;
    piece->SetLocalScale(kFlightStartScale);
    RaiseForFlight(d);
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return d;
    // The piece can be destroyed in mid-flight, so the tween holds a Ref and checks it at each
    // step.
    const Ref<Node> moving(*piece);
    tweens
        ->To([] { return 0.0f; },
             [moving, p0, control](float t) {
                 Node* live = moving.Get();
                 if (!live) return;
                 const float u = 1.0f - t;
                 // A quadratic curve from p0 over the control point to the cell's centre. The
                 // centre is zero, so the third term drops out. Halfway, the piece is at three
                 // quarters of p0 plus 100 upwards.
                 live->SetLocalPosition(u * u * p0 + 2.0f * u * t * control);
                 live->SetLocalScale(kFlightStartScale + (1.0f - kFlightStartScale) * t);
             },
             1.0f, d)
        .SetEase(Ease::Linear)
        .SetTarget(*piece)
        .OnComplete(*this, [this, id] {
            // An underscore in the text marks a piece with a deadline. Such a bubble raises the
            // board's count on landing and plays its own clip, without the light of a plain piece.
            const bool bubble = id.find('_') != std::string::npos;
            MergeView* board = Board();
            if (bubble && board) ++board->haveQiPaoNum;
            if (!bubble && board) board->PlayCreateLight(*this);
            PlayAni(bubble ? "rewardCreate" : "create");
            RefreshSaveItems();
        });
    return d;
}

void MergeItem::PlayAni(std::string_view name) {
    ClipPlayer* clips = childAni.Get();
    if (!clips) return;
    clips->SetEnabled(true);
    clips->SetTrigger(name);
}

// --- Drags --------------------------------------------------------------------------------------------------------

MergeItem* MergeItem::CellUnder(const PointerEventData& e) const {
    Node* over = e.current.Get();
    MergeItem* cell = over ? over->GetInParent<MergeItem>() : nullptr;
    // The pointer may be over a child of a cell, hence the climb to the parent. Anything that is
    // not a tagged cell of this same board counts as no target.
    if (!cell || cell->GetNode().Tag() != kGridTag || cell->mergeView.Get() != Board()) return nullptr;
    return cell;
}

void MergeItem::OnBeginDrag(const PointerEventData&) {
    MergeView* board = Board();
    Node* piece = childTransform.Get();
    // Decided once for the whole drag: OnDrag and OnEndDrag only read canMove, so a drag refused
    // here moves nothing later.
    canMove = board && piece && HasPiece() && board->itemCanChange;
    if (!canMove) return;
    // Guide switches the clip player off, and its last callback switches it on. A drag that cuts
    // the hint short has to do that itself.
    if (ClipPlayer* clips = childAni.Get()) clips->SetEnabled(true);
    seq.Pause();
    TweenEx::KillTweensU(piece);
    // Reset while the piece is still under its cell, where zero means the cell's centre. The move
    // to the drag layer then keeps that place on the screen.
    piece->SetLocalPosition(glm::vec3(0.0f));
    piece->SetLocalScale(1.0f);
    board->HideHand();
    board->itemIsMoving = true;
    board->SaveSelectItem(nullptr);
    if (Node* layer = board->dragLayer.Get()) piece->SetParent(layer, true);
    board->SetSide(false, glm::vec3(0.0f));
}

void MergeItem::OnDrag(const PointerEventData& e) {
    MergeView* board = Board();
    Node* piece = childTransform.Get();
    if (!canMove || !board || !piece) return;
    piece->SetWorldPosition(glm::vec3(e.worldPosition, piece->WorldPosition().z));
    MergeItem* target = CellUnder(e);
    // Lit only where the two would match: another cell with the same id, no bubble on either side,
    // and not a top piece, which has nothing to grow into.
    const bool lights = target && target != this && !isHaveAD && target->iconID == iconID && !target->isHaveAD &&
                        target->HasPiece() && mergeItemVo && mergeItemVo->Level != 1;
    if (lights)
        board->ShowItemLight(target, true, {}, true);
    else
        board->ShowItemLight(nullptr, false, "dragLightEnd", false);
}

void MergeItem::OnEndDrag(const PointerEventData& e) {
    MergeView* board = Board();
    if (!board) return;
    // Cleared before canMove is checked, so the board is never left thinking a piece is moving.
    board->itemIsMoving = false;
    if (!canMove) return;
    MergeItem* target = CellUnder(e);
    if (target && GameMgr::isMergeGuide()) {
        const std::string& name = target->GetNode().Name();
        // During the tutorial a drop on any other cell counts as a drop outside the board, and the
        // piece goes home.
        if (name != kGuideCellA && name != kGuideCellB) target = nullptr;
    }
    if (!target || target == this || !target->childTransform) {
        board->ShowItemLight(nullptr, false, "dragLightEnd", false);
        // Hands the cell its own piece back with the full text, which restores parent, place and
        // deadline in one go.
        SetChild(childTransform.Get(), iconIDAndTime, false);
        return;
    }
    board->ChangeTwoItem(*this, *target);
}

// --- Taps ---------------------------------------------------------------------------------------------------------

void MergeItem::OnClick() {
    MergeView* board = Board();
    if (!board) return;
    board->HideHand();
    board->itemIsMoving = false;
    if (!HasPiece() || !board->itemCanChange || !mergeItemVo) {
        board->SaveSelectItem(nullptr);
        return;
    }
    // A tap on a bubble opens its tip and never selects the cell.
    if (isHaveAD) {
        PlayAni("rewardClick");
        board->ShowGetTip(*this);
        board->SaveSelectItem(nullptr);
        return;
    }
    // The first tap selects the piece and plays its click; a tap on the piece already selected
    // goes to TapSelected.
    const bool second = board->SaveSelectItem(this);
    const MergeItemVo& row = *mergeItemVo;
    if (!second) {
        if (row.Type == 3) board->ShowSmallBoxReward(true, this);
        PlayAni("click");
        return;
    }
    board->TapSelected(*this, row);
}

void MergeItem::GetReward() {
    MergeView* board = Board();
    if (board && mergeItemVo) board->FlyReward(GetNode().WorldPosition(), *mergeItemVo);
}

// --- Highlight and hint -------------------------------------------------------------------------------------------

void MergeItem::OnItemIn() {
    MergeView* board = Board();
    // OnItemIn can be called again while the cell is lit; without this check each call would take
    // two more highlights from the board.
    if (lightOpen || !board) return;
    lightOpen = true;
    Node* first = board->TakeHighlight(*this);
    Node* second = board->TakeHighlight(*this);
    light1 = Ref<Node>(first);
    light2 = Ref<Node>(second);
    if (ClipPlayer* clips = first ? first->Get<ClipPlayer>() : nullptr) clips->Play("dragLightStart");
    if (!second) return;
    if (ClipPlayer* clips = second->Get<ClipPlayer>()) {
        clips->Play("dragHighLight");
        clips->Queue("dragLightIdle");
    }
    if (CanvasGroup* fade = second->Get<CanvasGroup>()) {
        fade->alpha = 0.0f;
        // The second light waits 0.25 and fades in over 0.3, so it is fully there after 0.55.
        light2Fade = TweenEx::FadeToU(fade, 1.0f, kLightFadeTime).SetDelay(kLightFadeDelay);
    }
}

void MergeItem::OnItemOut(bool isShowOverLight) {
    MergeView* board = Board();
    lightOpen = false;
    // The highlight goes back to the board to be lent again, and a fade still running would change
    // it under its next user.
    light2Fade.Kill();
    if (Node* second = light2.Get(); second && board) board->ReturnHighlight(*second);
    light2 = {};
    Node* first = light1.Get();
    // Let go before the end clip has played, so the cell can light up again with fresh highlights
    // while this one finishes.
    light1 = {};
    if (!first || !board) return;
    ClipPlayer* clips = first->Get<ClipPlayer>();
    if (!isShowOverLight || !clips) {
        board->ReturnHighlight(*first);
        return;
    }
    clips->Play("dragLightEnd");
    const Ref<Node> ending(*first);
    const Ref<MergeView> owner(*board);
    // The board's timer returns the light, so this works without the cell. Both ends are checked
    // again, as either may be gone by then.
    board->After(clips->ClipLength("dragLightEnd"), [ending, owner] {
        Node* live = ending.Get();
        MergeView* view = owner.Get();
        if (live && view) view->ReturnHighlight(*live);
    });
}

void MergeItem::Guide(glm::vec3 targetPos) {
    Node* piece = childTransform.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!piece || !tweens || !piece->Parent()) return;
    seq.Kill();
    if (ClipPlayer* clips = childAni.Get()) clips->SetEnabled(false);
    const glm::vec3 from = piece->WorldPosition();
    const glm::vec3 toward = targetPos - from;
    // Normalizing a zero vector divides by zero, so a target on the piece's own spot gives no
    // hint.
    if (glm::length(toward) <= 0.0f) return;
    const glm::vec3 u = glm::normalize(toward);
    const Node& parent = *piece->Parent();
    // The reach is in world units but the tween moves the piece locally, so the step is the
    // difference of two converted points, which cancels the parent's own offset.
    const glm::vec3 o = parent.WorldToLocal(from + u * kWiggleReach) - parent.WorldToLocal(from);
    seq = tweens->MakeSequence();
    for (int round = 0; round < 2; ++round) {
        seq.Append(tweens->LocalMove(piece, o, kWiggleStep)).Join(tweens->Scale(piece, kWiggleFar, kWiggleStep));
        // One turn goes to half the reach and back out. A round takes 0.2 + 0.4 + 0.2 and a pause
        // of 0.1, so the two rounds last 1.8.
        seq.Append(tweens->LocalMove(piece, o * 0.5f, kWiggleStep).SetLoops(2, LoopType::Yoyo))
            .Join(tweens->Scale(piece, kWiggleNear, kWiggleStep).SetLoops(2, LoopType::Yoyo));
        seq.Append(tweens->LocalMove(piece, glm::vec3(0.0f), kWiggleStep))
            .Join(tweens->Scale(piece, 1.0f, kWiggleStep));
        seq.AppendInterval(kWigglePause);
    }
    seq.SetTarget(*piece);
    seq.AppendCallback(*this, [this] {
        if (Node* live = childTransform.Get()) {
            live->SetLocalPosition(glm::vec3(0.0f));
            live->SetLocalScale(1.0f);
        }
        if (ClipPlayer* clips = childAni.Get()) clips->SetEnabled(true);
    });
}

// --- The piece's lists, through its icon --------------------------------------------------------------------------

void MergeItem::SetSaveMaxItems(const std::vector<int32_t>& list) {
    // The lists live on the icon, so they travel with the piece when it changes cells. Without an
    // icon the setters here do nothing.
    if (MergeIcon* live = mergeIcon.Get()) live->SetSaveMaxItems(list);
}
void MergeItem::SetSaveMaxItems(const std::string& list) {
    if (MergeIcon* live = mergeIcon.Get()) live->SetSaveMaxItems(list);
}
void MergeItem::SetSaveItems(const std::string& list) {
    if (MergeIcon* live = mergeIcon.Get()) live->SetSaveItems(list);
}
void MergeItem::AddSaveItem(int32_t id) {
    if (MergeIcon* live = mergeIcon.Get()) live->AddSaveItem(id);
}
void MergeItem::ResetSaveItems(const std::vector<int32_t>& ids) {
    if (MergeIcon* live = mergeIcon.Get()) live->ResetSaveItems(ids);
}
void MergeItem::ClearSaveItems() {
    if (MergeIcon* live = mergeIcon.Get()) live->ClearSaveItems();
}
void MergeItem::RefreshSaveItems() {
    if (MergeIcon* live = mergeIcon.Get()) live->RefreshSaveItems();
}
int32_t MergeItem::PopOneSaveItem() {
    MergeIcon* live = mergeIcon.Get();
    // No icon and an empty list both give -1, so a caller can use it as the end of the list.
    return live ? live->PopOneSaveItem() : -1;
}
int32_t MergeItem::PopOneSaveMaxItem() {
    MergeIcon* live = mergeIcon.Get();
    return live ? live->PopOneSaveMaxItem() : -1;
}
int32_t MergeItem::GetSaveItemCount() const {
    const MergeIcon* live = mergeIcon.Get();
    return live ? live->GetSaveItemCount() : 0;
}
int32_t MergeItem::GetSaveMaxItemCount() const {
    const MergeIcon* live = mergeIcon.Get();
    return live ? live->GetSaveMaxItemCount() : 0;
}
std::string MergeItem::GetSaveItemStr() const {
    const MergeIcon* live = mergeIcon.Get();
    return live ? live->GetSaveItemStr() : std::string();
}

void MergeItem::OnDestroy() {
    // Both may still be running when the cell goes.
    seq.Kill();
    light2Fade.Kill();
    Super::OnDestroy();
}

}  // namespace vr

// The motion of an element: the fall from cell to cell in fixed slices, the hand-over of the cells it passes, the
// landing with its bounce or sway, the objects carried along, the swap pulse, the pause of its animation while it is
// born, and the hidden state under a sky.
#include "board/grid/CellChanges.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/ElementSprite.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/SkySprite.h"
#include "engine/anim/Ease.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace vr {
namespace {

// The fall advances in slices of this length, at most kMaxSlices a frame; a longer frame slows the fall.
constexpr float kSlice = 0.0167f;
// Ten slices of 0.0167 s cover about 0.167 s. Time beyond that in one frame is dropped, so a long
// stall cannot throw a piece across the board.
constexpr int kMaxSlices = 10;
// Squared distance under which the element stands on its point, and distance worth moving on with.
constexpr float kArrivedSquared = 0.0001f;
constexpr float kLeftover = 0.0001f;
// The lean of a diagonal step, in degrees, and how fast it turns in.
constexpr float kLeanDegrees = 1.5f;
constexpr float kLeanSeconds = 0.1f;
// A swaying piece turns about a point this far above its centre, in cells.
constexpr float kSwayPivot = 0.75f;
constexpr float kSwayBounceShare = 0.3f;

// A step from a point towards another of at most distance: where it ends and how far it went.
struct Step {
    glm::vec3 at;
    float moved;
};

// Returns the target itself when it lies within distance, so an arrival carries no rounding error.
// With 0.2 left and a distance of 0.3 it ends on the target with moved 0.2, and the caller can
// spend the other 0.1. The test for zero keeps the division from running when both points
// coincide.
Step StepTowards(glm::vec3 from, glm::vec3 to, float distance) {
    const float left = glm::length(to - from);
    const float moved = left <= distance || left == 0.0f ? left : distance;
    return {moved == left ? to : from + (to - from) * (moved / left), moved};
}

// Leaves early when nothing changes, so that NoteElementChange reports real changes of the flag
// and not repeated calls.
void SetSwapFlag(ElementSprite& element, bool swapping) {
    if (element.isExchanging == swapping) return;
    element.isExchanging = swapping;
    NoteElementChange(element);
}

// The unit step on the board of a piece travelling in a direction.
glm::vec3 Toward(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up:
            return {0.0f, 1.0f, 0.0f};
        case DirectionType::Left:
            return {-1.0f, 0.0f, 0.0f};
        case DirectionType::Right:
            return {1.0f, 0.0f, 0.0f};
        default:
            return {0.0f, -1.0f, 0.0f};
    }
}

// A cell without a sky, or with another kind of sky, makes the cast null and nothing plays.
void PlayCloudDrop(int tileIndex) {
    if (auto* cloud = dynamic_cast<Cloud*>(TileMgr::GetSky(tileIndex))) cloud->PlayDropAnim();
}

}  // namespace

void ElementSprite::Update(float dt) {
    if constexpr (DebugMgr::IsDevMode()) UpdateDebug();
    // A still element has nothing to move; the slices below would each return at once.
    if (!isDropMoving) {
        // Resting is considered just here, while no fall is running. AddTargetMovePoint wakes the
        // element again when a fall starts.
        if (RestsWhenStill() && HasNothingToUpdate()) Rest();
        return;
    }
    int slices = 0;
    // A frame of 0.05 s runs two full slices and then one of 0.0166 s. If the piece lands in an
    // early slice, the remaining DropStep calls return at once.
    while (dt > kSlice && slices < kMaxSlices) {
        DropStep(kSlice);
        dt -= kSlice;
        ++slices;
    }
    // The remainder is moved only when the cap was not reached. A frame of 0.3 s uses ten slices
    // and the other 0.133 s is discarded.
    if (slices < kMaxSlices) DropStep(dt);
}

// Goes through Update, so the slicing and the cap of ten slices hold here too: one call makes up
// about 0.167 s at most.
void ElementSprite::BirthCompensateT(float delta) { Update(delta); }

void ElementSprite::IsMoving(bool value) {
    // Without this return, setting false on a resting element would ask for a match check again.
    if (_isMoving == value) return;
    _isMoving = value;
    NoteElementChange(*this);
    Wake();
    if (!value) LevelLogic::isNeedCheckMatch() = true;
}

void ElementSprite::IsGuest(bool value) {
    if (_isGuest == value) return;
    _isGuest = value;
    Wake();
}

void ElementSprite::IsHidden(bool value) {
    _isHidden = value;
    OnSetHidden(value);
}

// Hiding scales the node to zero and leaves it active, so a hidden element still passes the active
// test in AddTargetMovePoint and can fall.
void ElementSprite::OnSetHidden(bool hide) { GetNode().SetLocalScale(hide ? 0.0f : 1.0f); }

void ElementSprite::InitSkyCoverHidden() {
    SkySprite* sky = TileMgr::GetSky(tileIndex);
    if (sky && !dynamic_cast<Cloud*>(sky) && LevelLogic::InitByFrame()) IsHidden(true);
}

// Raises both flags that IsStatus_Idle reads. Ending the swap also asks for a match check, through
// IsMoving.
void ElementSprite::SetExchanging(bool changing) {
    IsMoving(changing);
    SetSwapFlag(*this, changing);
}

void ElementSprite::ShowSwapScale(bool start, int layer, float scale, float exchangeTime) {
    IsMoving(start);
    SetSwapFlag(*this, start);
    if (exchangeTime <= 0) exchangeTime = QMC::ExchangeTime;
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(!start);
    // The order added here stays until another call takes it off, so the closing call has to pass
    // the opposite layer.
    if (layer != 0) AddOrder(layer);
    if (!start) return;
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!tweens) return;
    // Half the time goes to reaching scale and half to returning to 1. The pulse runs on the
    // element's own node, not on the "root" child that the landing uses.
    auto pulse = tweens->MakeSequence();
    pulse.Append(tweens->Scale(&GetNode(), scale, exchangeTime / 2));
    pulse.Append(tweens->Scale(&GetNode(), 1.0f, exchangeTime / 2));
}

void ElementSprite::BirthStopAnim() {
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
}

void ElementSprite::BirthRecoverAnim() {
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(true);
}

// --- The fall -------------------------------------------------------------------------------------------------------

void ElementSprite::AddTargetMovePoint(int target, bool, const std::vector<Ref<ElementSprite>>* newBindObjList) {
    // A new fall can start while the last landing still plays, so that animation is stopped before
    // anything else moves the node.
    StopMoveTweenAnim();
    if (!GetNode().ActiveInHierarchy()) return;
    NoteElementChange(*this);
    // Runs once per fall, not once per cell: the order raised in this block is lowered once, in
    // MoveEnd.
    if (!isDropMoving) {
        // A null list keeps what SetBirthBind attached, whose order is raised already. A list that
        // is given replaces the carried objects even when it is empty.
        if (newBindObjList) {
            for (const auto& carried : dropBindObjList)
                if (ElementSprite* object = carried.Get()) object->AddOrder(-BoardOrder::BindMove);
            dropBindObjList.clear();
            for (const auto& carried : *newBindObjList) {
                ElementSprite* object = carried.Get();
                if (!object) continue;
                object->AddOrder(BoardOrder::BindMove);
                object->RemoveByDropBind();
                dropBindObjList.push_back(carried);
            }
        }
        // Must come before OnDropingToIndexChanged below: MoveBegin clears dropEndDir, and a
        // diagonal first step then sets it.
        MoveBegin();
        AddOrder(BoardOrder::ElementMove);
    }
    // -1 means the element stands on a cell with no step under way, so the target becomes the
    // current point. Otherwise the piece is still travelling and the target is queued behind the
    // current point.
    if (_currentMovePointIndex == -1) {
        _currentMovePointIndex = target;
        portalTravelled = 0.0f;
        OnDropingToIndexChanged();
        if (Tile* tile = TileMgr::GetTile(target)) {
            tile->fillingElement = this;
            tile->AimingByElement = this;
            NoteCellChange(*tile);
        }
    } else {
        // The current point is now a cell to pass through, not one to stop in. With current point
        // 3004 and target 4004, cell 3004 changes from filling to passing and 4004 is aimed at.
        // Cell 4004 becomes the filled one when the element reaches 3004.
        if (Tile* current = TileMgr::GetTile(_currentMovePointIndex)) {
            current->fillingElement = nullptr;
            current->passingElement = this;
            current->AimingByElement = nullptr;
            NoteCellChange(*current);
        }
        nextMovePointIndex = target;
        if (Tile* tile = TileMgr::GetTile(target)) {
            tile->AimingByElement = this;
            NoteCellChange(*tile);
        }
    }
    isDropMoving = true;
    // Called on its own because IsMoving returns before its Wake when the element already counts
    // as moving.
    Wake();
    IsMoving(true);
}

void ElementSprite::CheckMove() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig || IsGuest() || Hp() == 0) return;
    Tile* tile = TileMgr::GetTile(tileIndex);
    // The refill is asked just for the element its cell has registered. DropStep therefore has to
    // register the element in a new cell and update tileIndex before it calls here.
    if (!tile || tile->isTileBare || tile->elementSprite.Get() != this) return;
    logic->CheckMove(tile);
}

// Carried objects take over the carrier's local position unchanged, which fits objects that share
// its parent space.
void ElementSprite::PlaceCarried(glm::vec3 localPosition) {
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->GetNode().SetLocalPosition(localPosition);
}

const Tile* ElementSprite::PortalEntryOfStep() const {
    const Tile* at = TileMgr::GetTile(tileIndex);
    if (!at || !at->isPortalEnter || !at->portalExitTile) return nullptr;
    // tileIndex stays at the entry until the arrival, so this test holds for the whole step
    // through the portal.
    return at->portalExitTile->tileIndex == _currentMovePointIndex ? at : nullptr;
}

// A hidden element stays at scale 0 throughout. Carried objects apply the same scale against their
// own hidden state.
void ElementSprite::ShowPortalShrink(float scale) {
    GetNode().SetLocalScale(_isHidden ? 0.0f : scale);
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->ShowPortalShrink(scale);
}

float ElementSprite::MoveThroughPortal(float distance, const Tile& entry, const Tile& exit) {
    // The step is one cell long, like a plain one: half of it out of the entry, half into the exit. The element
    // shrinks towards the edge it crosses so that its far side stays on that edge.
    const float length = QMC::kTileSizeY;
    const float half = length * 0.5f;
    const float before = portalTravelled;
    // Clamped to one cell, so a long slice stops at the exit's centre and the surplus is left for
    // the caller. A negative distance counts as zero.
    portalTravelled = std::min(length, portalTravelled + std::max(0.0f, distance));
    glm::vec3 at;
    float away;
    // With a cell of 1.16 units, 0.29 travelled puts the element 0.29 past the entry's centre at
    // scale 0.5. At 0.87 it is 0.29 short of the exit's centre, again at 0.5. The jump between the
    // cells falls at 0.58, where the scale is 0.
    if (portalTravelled < half) {
        at = MapU::GetTilePosition_Local(entry.tileIndex) + Toward(entry.moveDirection2) * portalTravelled;
        away = portalTravelled;
    } else {
        away = length - portalTravelled;
        at = MapU::GetTilePosition_Local(exit.tileIndex) - Toward(exit.moveDirection1) * away;
    }
    GetNode().SetLocalPosition(at);
    PlaceCarried(at);
    ShowPortalShrink(1.0f - away / half);
    // The distance really covered, as StepTowards reports it, so that DropStep can work out what
    // is left of the slice.
    return portalTravelled - before;
}

glm::vec3 ElementSprite::PointOf(int cell) {
    if (!pointKept_ || cell != pointCell_) {
        pointKept_ = true;
        pointCell_ = cell;
        point_ = MapU::GetTilePosition_Local(cell);
    }
    // Developer builds recompute the centre at every call to prove the kept one. A mismatch is
    // logged, and the kept point is still returned.
    if constexpr (DebugMgr::IsDevMode()) {
        if (point_ != MapU::GetTilePosition_Local(cell))
            Log::Error("ElementSprite: {} kept a point for cell {} that the board no longer gives it", GetNode().Name(),
                       cell);
    }
    return point_;
}

// Spends the rest of a slice after an arrival, so the next step may be a plain one or a portal.
float ElementSprite::MoveTowardsPoint(float distance) {
    if (const Tile* entry = PortalEntryOfStep()) return MoveThroughPortal(distance, *entry, *entry->portalExitTile);
    const Step next = StepTowards(GetNode().LocalPosition(), PointOf(_currentMovePointIndex), distance);
    GetNode().SetLocalPosition(next.at);
    PlaceCarried(next.at);
    return next.moved;
}

void ElementSprite::DropStep(float dt) {
    if (!isDropMoving) return;
    // Asking while the piece is still on its way lets it run on through the cell without landing
    // there first.
    if (nextMovePointIndex == -1) CheckMove();
    // CheckMove may have ended the fall or restarted it from this point.
    if (!isDropMoving) return;

    const float oldSpeed = speed;
    const MotionTuning& tuning = MotionTuning::Live();
    // A speed already above the maximum is neither raised nor cut back.
    if (speed <= tuning.kDropSpeedMax)
        speed = std::min(speed + tuning.kDropSpeedAccInit * dt * speedScale, tuning.kDropSpeedMax);
    // The mean of the old and the new speed over the slice. With speedScale 1, going from 6 to 6.4
    // in 0.0167 s gives 6.2 * 0.0167, about 0.104 units.
    const float step = (oldSpeed * speedScale + speed) * 0.5f * dt;

    if (_currentMovePointIndex < 0) {
        Log::Error("掉落出错：目标位置为空！");
        EndFall();
        return;
    }
    // The point is worked out once for the step and the arrival test, as MoveTowardsPoint would step.
    const glm::vec3 point = PointOf(_currentMovePointIndex);
    float moved = 0;
    if (const Tile* entry = PortalEntryOfStep()) {
        moved = MoveThroughPortal(step, *entry, *entry->portalExitTile);
    } else {
        const Step next = StepTowards(GetNode().LocalPosition(), point, step);
        GetNode().SetLocalPosition(next.at);
        PlaceCarried(next.at);
        moved = next.moved;
    }
    const glm::vec3 offset = point - GetNode().LocalPosition();
    // The limit is a squared distance, so arrival means being within 0.01 units of the point.
    if (glm::dot(offset, offset) > kArrivedSquared) return;

    // Arrival at the point.
    NoteElementChange(*this);
    // Kept because _currentMovePointIndex is overwritten below, while the carried objects and
    // tileIndex need the cell just reached.
    const int arrived = _currentMovePointIndex;
    LevelLogic* logic = LevelLogic::Instance();
    Tile* tile = TileMgr::GetTile(arrived);
    // tileIndex is still the cell being left, so this has to run before it is updated. A guest
    // skips it, because its old cell may belong to another element by now.
    if (!IsGuest() && logic) logic->SetElementSprite(tileIndex, nullptr);
    if (tile && logic) {
        ElementSprite* resident = tile->elementSprite.Get();
        // A resident that is falling is on its way out and may be replaced. One at rest keeps the
        // cell.
        if (!resident || resident->isDropMoving) {
            logic->SetElementSprite(tile, this);
        } else if (nextMovePointIndex == -1) {
            Log::Error(
                "存在显示元素isDropMoving==false被其它元素顶掉格子位置的情况 dropingToIndex:{} toElement:{} "
                "toElementInstanceId:{} this:{} this.elementIndex:{} elementInstanceId:{}",
                arrived, resident->GetNode().Name(), resident->InstanceID, GetNode().Name(), tileIndex, InstanceID);
        }
    }
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->ChangeByDropBind(arrived);
    tileIndex = arrived;
    portalTravelled = 0.0f;

    // No further cell was named during the step: give up the claims on this cell, then ask once
    // more before landing.
    if (nextMovePointIndex == -1) {
        if (tile) {
            tile->fillingElement = nullptr;
            tile->AimingByElement = nullptr;
            NoteCellChange(*tile);
        }
        // Cleared before CheckMove so that a target named now takes the first-target branch of
        // AddTargetMovePoint. The fall then goes on with its speed and order unchanged.
        _currentMovePointIndex = -1;
        CheckMove();
    } else {
        // Another element may have put its own passing mark here since, and that one must stay.
        if (tile && tile->passingElement.Get() == this) {
            tile->passingElement = nullptr;
            NoteCellChange(*tile);
        }
        _currentMovePointIndex = nextMovePointIndex;
        // Needs the new tileIndex, since the direction is taken from there to the new current
        // point.
        OnDropingToIndexChanged();
        if (Tile* next = TileMgr::GetTile(_currentMovePointIndex)) {
            next->fillingElement = this;
            NoteCellChange(*next);
        }
        // An empty slot makes the next DropStep ask the refill for the cell after.
        nextMovePointIndex = -1;
    }

    if (_currentMovePointIndex >= 0) {
        // Carries the rest of the slice into the next cell, so the speed does not dip at cell
        // borders. With a step of 0.10 and 0.04 used to arrive, 0.06 goes towards the new point.
        if (step - moved > kLeftover) MoveTowardsPoint(step - moved);
        for (const auto& carried : dropBindObjList)
            if (ElementSprite* object = carried.Get()) object->RemoveByDropBind();
        return;
    }
    // Reached when the second CheckMove named no cell either.
    EndFall();
}

void ElementSprite::EndFall() {
    NoteElementChange(*this);
    // A normal arrival has already reset the distance, so this restores the scale for a fall ended
    // in the middle of a portal step.
    if (portalTravelled > 0.0f) ShowPortalShrink(1.0f);
    portalTravelled = 0.0f;
    _currentMovePointIndex = -1;
    nextMovePointIndex = -1;
    // The fall state is cleared before MoveEnd, so the landing hooks that kinds override see an
    // element at rest.
    isDropMoving = false;
    IsMoving(false);
    MoveEnd();
}

void ElementSprite::MoveBegin() {
    PlayCloudDrop(tileIndex);
    dropEndDir = DirectionType::None;
    PlayMoveBeginAnim();
}

void ElementSprite::MoveEnd() {
    // Takes back the order that AddTargetMovePoint added when the fall began.
    AddOrder(-BoardOrder::ElementMove);
    const glm::vec3 home = MapU::GetTilePosition_Local(tileIndex);
    // Removes the small offset that the arrival test tolerates.
    GetNode().SetLocalPosition(home);
    for (const auto& carried : dropBindObjList) {
        ElementSprite* object = carried.Get();
        if (!object) continue;
        object->AddOrder(-BoardOrder::BindMove);
        // A carried object lands with its own DropEndShakeMove, which reads its own speed and
        // direction, so both are handed over first.
        object->speed = speed;
        object->dropEndDir = dropEndDir;
        object->GetNode().SetLocalPosition(home);
    }
    if constexpr (QMC::useLogicDropEndMove) DropEndShakeMove();
    PlayMoveEndAnim();
    // Both landing calls above loop over the carried objects, so the list is emptied after them.
    // The speed and direction they read are likewise reset further down.
    dropBindObjList.clear();
    PlayCloudDrop(tileIndex);
    speedScale = 1.0f;
    dropEndDir = DirectionType::None;
    speed = MotionTuning::Live().kDropSpeedInit;
}

void ElementSprite::PlayMoveEndAnim() {
    if constexpr (QMC::useLogicDropEndMove) return;
    // Two clip names alternate, so a landing that follows "FallingDone" plays "FallingDone2" and
    // not the same clip again.
    if (ClipPlayer* clips = animator.Get())
        clips->Play(clips->Current() == "FallingDone" ? "FallingDone2" : "FallingDone");
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->PlayMoveEndAnim();
}

void ElementSprite::OnDropingToIndexChanged() {
    if constexpr (!QMC::useLogicDropEndMove) return;
    const DirectionType direction = TileU::GetDirection8(tileIndex, _currentMovePointIndex);
    // A straight step leaves dropEndDir alone, so a fall with a diagonal step followed by straight
    // ones still ends in a sway.
    if (direction != DirectionType::LeftDown && direction != DirectionType::RightDown) return;
    dropEndDir = direction;
    if (Node* root = dropAnimRoot.Get(); root && Tweens::Of(GetWorld()))
        Tweens::Of(GetWorld())
            ->Rotate(root, {0, 0, direction == DirectionType::LeftDown ? kLeanDegrees : -kLeanDegrees}, kLeanSeconds);
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->dropEndDir = direction;
}

// Ends the landing sequence and the tweens on the element's own node, such as the swap pulse, and
// turns that node upright. Its scale and position are left as they stand.
void ElementSprite::StopMoveTweenAnim() {
    if (dropSequence) dropSequence.Kill(true);
    dropSequence = {};
    if (Tweens* tweens = Tweens::Of(GetWorld())) tweens->KillTweensOf(GetNode());
    GetNode().SetLocalEuler(glm::vec3(0.0f));
}

void ElementSprite::DropEndShakeMove() {
    Node* root = dropAnimRoot.Get();
    if (!root) {
        Log::Error("DropEndShakeMove:root == null");
        return;
    }
    // The landing grows with the speed above that of a one-cell fall. Taking that as 6, a landing
    // at 8 gives v = 2, so depth is DropPosAddParam plus twice DropPosMultiParam.
    const float v = speed - QMC::kDropSpeedOneGrid;
    const float depth = DropPosAddParam + DropPosMultiParam * v;
    if (dropEndDir == DirectionType::None || dropEndDir == DirectionType::Down) {
        const float duration = DropPosTAddParam + DropPosTMultiParam * v;
        Tweens* tweens = Tweens::Of(GetWorld());
        // Parameters that yield no depth or no time mean a landing without a bounce.
        if (duration > 0 && depth > 0 && tweens) {
            // The tween holds a Ref, not the raw pointer, and checks it at each update in case the
            // node is gone.
            Ref<Node> rootRef(root);
            auto bounce =
                tweens
                    ->To([] { return 0.0f; },
                         [rootRef, depth](float t) {
                             if (Node* r = rootRef.Get())
                                 r->SetLocalPosition(glm::vec3(0, -depth * QMC::DropPosCurve().Evaluate(t), 0));
                         },
                         1.0f, duration)
                    .SetEase(Ease::Linear)
                    .SetTarget(*root);
            // Kept in the member so that StopMoveTweenAnim can end the bounce when the next fall
            // starts early.
            dropSequence = tweens->MakeSequence();
            dropSequence.Append(bounce).OnComplete(*this, [this] {
                if (Node* r = dropAnimRoot.Get()) r->SetLocalPosition(glm::vec3(0.0f));
                dropSequence = {};
            });
        }
    } else if (dropEndDir == DirectionType::LeftDown || dropEndDir == DirectionType::RightDown) {
        const float sign = dropEndDir == DirectionType::LeftDown ? 1.0f : -1.0f;
        Sway(sign, DropRotateAddParam + DropRotateMultiParam * v, DropRotateTAddParam + DropRotateTMultiParam * v,
             depth);
    }
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->DropEndShakeMove();
}

// The caller must have checked dropAnimRoot, as DropEndShakeMove does, because root is used here
// without a test.
void ElementSprite::Sway(float sign, float angle, float duration, float depth) {
    Node* root = dropAnimRoot.Get();
    Tweens* tweens = Tweens::Of(GetWorld());
    // Without a sway to play, the root is set straight at once. Otherwise the lean from the
    // diagonal step would remain.
    if (!(angle > 0 && duration > 0) || !tweens) {
        root->SetLocalPosition(glm::vec3(0.0f));
        root->SetLocalEuler(glm::vec3(0.0f));
        return;
    }
    // One timeline: the turn out, back past the middle and home (a quarter, a half and a quarter of the time), and
    // a small bounce, with the piece swinging about a point above its centre.
    Ref<Node> rootRef(root);
    // The angle for sign 1 and angle 4 goes from 0 to 4 at t = 0.25, to -1.2 at t = 0.75 and back
    // to 0 at t = 1. A sign of -1 mirrors it.
    auto swing = [rootRef, sign, angle, depth](float t) {
        Node* r = rootRef.Get();
        if (!r) return;
        float degrees = 0;
        if (t < 0.25f)
            degrees = sign * angle * Evaluate(Ease::OutSine, t / 0.25f);
        else if (t < 0.75f)
            degrees = sign * angle +
                      (-sign * kSwayBounceShare * angle - sign * angle) * Evaluate(Ease::InOutSine, (t - 0.25f) / 0.5f);
        else
            degrees = -sign * kSwayBounceShare * angle * (1.0f - Evaluate(Ease::InSine, (t - 0.75f) / 0.25f));
        const glm::vec3 pivot(0, kSwayPivot * QMC::kTileSizeY, 0);
        const glm::vec3 bounce(0, sign * kSwayBounceShare * depth * QMC::DropPosCurve().Evaluate(t), 0);
        const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 0, 1));
        r->SetLocalEuler({0, 0, degrees});
        r->SetLocalPosition(bounce - pivot + glm::vec3(turn * glm::vec4(pivot, 1.0f)));
    };
    // Linear, so that t is the plain share of the duration and the easing inside swing is not
    // applied on top of another.
    auto sway = tweens->To([] { return 0.0f; }, swing, 1.0f, duration).SetEase(Ease::Linear).SetTarget(*root);
    dropSequence = tweens->MakeSequence();
    dropSequence.Append(sway).OnComplete(*this, [this] {
        if (Node* r = dropAnimRoot.Get()) {
            r->SetLocalPosition(glm::vec3(0.0f));
            r->SetLocalEuler(glm::vec3(0.0f));
        }
        dropSequence = {};
    });
}

// Raises the new object's order here because a fall started with a null list does not do it.
// MoveEnd lowers it at the landing. A null argument leaves an empty entry, which the loops over
// the list skip.
void ElementSprite::SetBirthBind(ElementSprite* dropBindObject) {
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->AddOrder(-BoardOrder::BindMove);
    dropBindObjList.clear();
    if (dropBindObject) dropBindObject->AddOrder(BoardOrder::BindMove);
    dropBindObjList.emplace_back(dropBindObject);
}

}  // namespace vr

/*
 * Carries an element through its pooled life: creation copies its design row, each activation
 * restores hit points, scale, rotation and picture from it, and the hand-back undoes what was
 * still pending. Hit point changes go through the two setters, which skip equal values, while the
 * picture follows only when UpdateElementSprite is called. Sorting raises are paired with delayed
 * restores, so a raise has to be either restored or cancelled with its restore run. The wipes are
 * routines that follow the node's world position each frame; they do not move it, so something
 * else has to carry the element to the target.
 */
#include "elements/BaseElement.h"

#include "board/grid/CellChanges.h"
#include "board/grid/TileMgr.h"
#include "core/ObjectPool.h"
#include "core/ScreenU.h"
#include "debug/DebugMgr.h"
#include "debug/ElementStackTraces.h"
#include "elements/ElementSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(BaseElement)

namespace {

// The id whose missing row is expected: the carpet has no row of its own.
constexpr std::string_view kRowlessId = "Carpet";
// How close a wipe counts as arrived.
constexpr float kFillArrival = 0.0005f;
// Values of the shader's "_FillType"; MeshFillIn writes 0 to switch the wipe off again.
constexpr int kFillIn = 1;
constexpr int kFillOut = 2;
constexpr float kElementMaxLight = 1.1f;
constexpr float kFakeMoveSeconds = 0.2f;
constexpr glm::vec3 kFakeMoveStrength{0.0f, 0.0f, 10.0f};
constexpr int kFakeMoveVibrato = 50;
constexpr float kFakeMoveRandomness = 90.0f;

ElementVo RowOf(const std::string& voId) {
    if (const auto* row = ElementExcel::Instance().items.Find(voId); row && *row) return **row;
    ElementVo row;
    row.Id = voId;
    row.Hp = 1;
    if (voId != kRowlessId) Log::Error("Error get Element Config: {}", voId);
    return row;
}

// A change to an element of the board names what NoteElementChange finds; to any other, the whole board.
void NoteChangeOf(const BaseElement& element) {
    if (const auto* piece = As<ElementSprite>(&element))
        NoteElementChange(*piece);
    else
        TileMgr::NoteChange();
}

}  // namespace

// The row has to be copied here because OnEnable takes the starting hit points from it. The UV
// bounds are read only after the renderer is known.
void BaseElement::Awake() {
    Super::Awake();
    excel = RowOf(voId);
    if (!spriteRenderer) spriteRenderer = GetNode().Get<SpriteRenderer>();
    UpdateUV();
}

void BaseElement::Start() {
    InstanceID = GetNode().InstanceId();
    InitSpriteMaterialPropertyBlock();
}

// Leaves no trace of the previous use of a pooled object. Both hit point values are set before
// UpdateElementSprite, which picks the picture from ShowHp, and clearing isDestory lets
// MarkDestryAndReturnPool work once more.
void BaseElement::OnEnable() {
    ResetSpriteRenderer();
    GetNode().SetLocalScale(1.0f);
    GetNode().SetLocalEuler(glm::vec3(0.0f));
    LockSwap = false;
    Hp(excel.Hp);
    ShowHp(excel.Hp);
    clickLTDescr = {};
    UpdateElementSprite();
    isDestory = false;
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(true);
}

void BaseElement::OnDisable() { ResetSpriteRenderer(); }

void BaseElement::OnDestroy() {
    StopAllRoutines();
    ResetSpriteRenderer();
    isDestory = true;
    // References to the element answer differently from now on: a falling piece's from the cells it is on its way
    // into or through as well.
    NoteChangeOf(*this);
    if (const auto* piece = As<ElementSprite>(this); piece && piece->isDropMoving) TileMgr::NoteChange();
    Super::OnDestroy();
}

namespace {

// A developer build keeps where each change of a piece's hit points came from, until it is at rest again.
template <typename Record>
void NoteHpChange(BaseElement& element, int before, int after) {
    if constexpr (!DebugMgr::IsDevMode()) return;
    const auto* piece = As<ElementSprite>(&element);
    // At rest means no hit is waiting to be shown and, for a piece, no lock is held either. With
    // Hp 1 and ShowHp 2, for instance, a hit is still on its way.
    const bool atRest = element.Hp() == element.ShowHp() && (!piece || piece->LockCount() == 0);
    ElementStackTraces::Note(element.GetNode(), atRest,
                             std::make_shared<Record>(OptTypeOf(before, after), after, StackTrace::Capture(1)));
}

}  // namespace

// The new value is stored before the change is noted. Setting the value already held does nothing
// at all, so it neither notes a change nor wakes the element.
void BaseElement::Hp(int value) {
    if (_hp == value) return;
    const int before = _hp;
    _hp = value;
    NoteChangeOf(*this);
    Wake();
    NoteHpChange<QMStackTrace_HP>(*this, before, value);
}

// Unlike Hp, this notes no board change, and it leaves the picture alone: the caller follows it
// with UpdateElementSprite.
void BaseElement::ShowHp(int value) {
    if (_showhp == value) return;
    const int before = _showhp;
    _showhp = value;
    Wake();
    NoteHpChange<QMStackTrace_ShowHP>(*this, before, value);
}

void BaseElement::SubHp() { Hp(Hp() - 1); }

void BaseElement::UpdateElementSprite() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    const int shown = ShowHp();
    // At 0 shown hit points or fewer the last picture stays. The check also keeps shown - 1 from
    // turning into a huge unsigned index below.
    if (!renderer || spriteList.empty() || shown <= 0) return;
    // A list shorter than the hit points shows its last picture for the hit points beyond it.
    const size_t index = std::min(static_cast<size_t>(shown - 1), spriteList.size() - 1);
    renderer->picture = spriteList[index];
    UpdateUV();
}

// The wipes take their range from these bounds, so they have to match the current picture. Without
// a renderer or a picture the earlier bounds remain.
void BaseElement::UpdateUV() {
    const SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || renderer->picture.empty()) return;
    const Rect uv = renderer->UvBounds();
    minUVX = uv.min.x;
    maxUVX = uv.max.x;
    minUVY = uv.min.y;
    maxUVY = uv.max.y;
}

void BaseElement::PlayAnimation(std::string_view name) {
    if (ClipPlayer* clips = animator.Get()) clips->Play(name);
}

// A disabled player or a state it lacks is passed over silently, so callers may ask for a state
// that only some kinds have.
void BaseElement::PlayAnimation(uint32_t hash) {
    ClipPlayer* clips = animator.Get();
    if (clips && clips->Enabled() && clips->HasClip(hash)) clips->Play(hash, {.layer = 0});
}

void BaseElement::PlayAnimationFromStart(uint32_t hash) {
    ClipPlayer* clips = animator.Get();
    if (clips && clips->Enabled() && clips->HasClip(hash)) clips->Play(hash, {.normalizedTime = 0, .layer = 0});
}

void BaseElement::PlayFakeMoveAnimation() {
    if (!isCanPlayFakeMove) return;
    if (Tweens* tweens = Tweens::Of(GetWorld()))
        tweens->ShakeRotation(&GetNode(), kFakeMoveSeconds, kFakeMoveStrength, kFakeMoveVibrato, kFakeMoveRandomness,
                              true);
}

void BaseElement::SetHighLight(bool light, bool, float value) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // A value of 1 is the normal brightness and takes the reset path even when light is true.
    // Larger values are capped, so 1.5 is written as 1.1.
    if (light && std::abs(value - 1.0f) > 1e-6f)
        renderer->Properties().SetFloat("_Light", std::min(value, kElementMaxLight));
    else
        ResetSpriteRenderer();
}

void BaseElement::AddOrder(int order) {
    orderChanged += order;
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->AddSortingOrder(order);
    if (MeshRenderer* mesh = meshRenderer.Get()) mesh->AddSortingOrder(order);
}

// Taps within the delay share one raise: the pending restore is dropped without running, and only
// a first tap adds to the order. With a delay of 0.3 s, taps at 0 and 0.2 s raise once and restore
// at 0.5 s. A kind that overrides the raise has to override the recover step to its exact
// negative, or the order drifts.
void BaseElement::AddOrder_ByClick(float delayTime) {
    DelayedCalls* calls = &GetWorld().Calls();
    if (clickLTDescr && calls && calls->IsPending(clickLTDescr))
        calls->Cancel(clickLTDescr);
    else
        AddOrder(Excel_OrderAddWhenClick());
    clickLTDescr = After(delayTime, [this] {
        clickLTDescr = {};
        AddOrder(Excel_OrderSubWhenClickRecover());
    });
}

void BaseElement::CancleClickAddOrder() {
    DelayedCalls* calls = &GetWorld().Calls();
    // The true argument makes the cancelled call run at once, so the raise is taken off instead of
    // being left on the element.
    if (clickLTDescr && calls) calls->Cancel(clickLTDescr, true);
    clickLTDescr = {};
}

void BaseElement::AddOrder_ByAtk(float delayRecoverTime) {
    const int raise = Excel_OrderAddWhenAttacked();
    // A kind that returns 0 or less is not raised by hits, and no restore is scheduled.
    if (raise < 1) return;
    DelayedCalls* calls = &GetWorld().Calls();
    if (atkedLTDescr && calls && calls->IsPending(atkedLTDescr))
        calls->Cancel(atkedLTDescr);
    else
        AddOrder(raise);
    // The raise is captured by value, so the restore takes off the amount read in this call.
    atkedLTDescr = After(delayRecoverTime, [this, raise] {
        atkedLTDescr = {};
        AddOrder(-raise);
    });
}

void BaseElement::CancleAddOrder_ByAtk() {
    DelayedCalls* calls = &GetWorld().Calls();
    if (atkedLTDescr && calls) calls->Cancel(atkedLTDescr, true);
    atkedLTDescr = {};
}

// The flag makes the hand-back happen once per activation; OnEnable clears it. Both raises are
// undone before the node leaves, so the next user of the object does not inherit a raised order.
void BaseElement::MarkDestryAndReturnPool() {
    if (isDestory) return;
    isDestory = true;
    CancleAddOrder_ByAtk();
    CancleClickAddOrder();
    // A node already being destroyed must not go back into a pool, where it could be handed out
    // again.
    if (GetNode().Destroying()) return;
    if (!pooledObject) pooledObject = GetNode().Get<PooledObject>();
    ObjectPool* pool = pooledObject ? pooledObject->pool.Get() : nullptr;
    if (pool)
        pool->ReturnObject(GetNode());
    else
        GetNode().SetActive(false);
}

// --- Entrance wipe ------------------------------------------------------------------------------------------------

void BaseElement::SetFillValue(std::string_view name, float value) {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->Properties().SetFloat(name, value);
}

// Looks only at the axis of travel and counts an overshoot as arrived, so a fast step past the
// target still ends the wipe. Going Up to y = 2, the element has arrived from 1.9995 on. Left
// shares the default case.
bool BaseElement::FillArrived(glm::vec3 p, DirectionType direct) const {
    const glm::vec3 at = GetNode().WorldPosition();
    switch (direct) {
        case DirectionType::Up:
            return at.y >= p.y - kFillArrival;
        case DirectionType::Right:
            return at.x >= p.x - kFillArrival;
        case DirectionType::Down:
            return at.y <= p.y + kFillArrival;
        default:
            return at.x <= p.x + kFillArrival;
    }
}

// A picture is wiped by an amount recomputed each frame, a mesh by one fixed edge set here. The
// mesh path is taken only when there is no picture renderer.
void BaseElement::FillIn(glm::vec3 position, DirectionType direct) {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) {
        // The look to go back to once in is the one before the wipe: save it before the wipe changes it.
        InitSpriteMaterialPropertyBlock();
        renderer->Properties().SetInt("_FillType", kFillIn);
        renderer->Properties().SetInt("_FillDirect", static_cast<int>(direct));
        // SpriteFillIn runs only while this is false, so it has to be cleared before the routine
        // starts.
        isFillOuting = false;
        StartRoutine(SpriteFillIn(position, direct));
        return;
    }
    if (MeshRenderer* mesh = meshRenderer.Get()) {
        const float sx = ScreenU::PadScaledTileSizeX(), sy = ScreenU::PadScaledTileSizeY();
        float edge = 0.0f;
        switch (direct) {
            case DirectionType::Up:
                // The edge is the border of the target cell that the element crosses on its way
                // in, half a cell back from the centre: moving Up to y = 2 with cells 1 high puts
                // it at 1.5.
                edge = position.y - 0.5f * sy;
                break;
            case DirectionType::Down:
                edge = position.y + 0.5f * sy;
                break;
            case DirectionType::Left:
                edge = position.x + 0.5f * sx;
                break;
            default:
                edge = position.x - 0.5f * sx;
                break;
        }
        if (!meshRenderMaterialPropertyBlock) meshRenderMaterialPropertyBlock = std::make_shared<RenderProperties>();
        meshRenderMaterialPropertyBlock->SetInt("_FillType", kFillIn);
        meshRenderMaterialPropertyBlock->SetInt("_FillDirect", static_cast<int>(direct));
        meshRenderMaterialPropertyBlock->SetFloat("_FillEdge", edge);
        // The mesh receives a copy of the values, so every later change to the block has to be
        // assigned again, as MeshFillIn does.
        mesh->Properties() = *meshRenderMaterialPropertyBlock;
        StartRoutine(MeshFillIn(position, direct));
    }
}

Routine BaseElement::SpriteFillIn(glm::vec3 p, DirectionType direct) {
    InitSpriteMaterialPropertyBlock();
    UpdateUV();
    // The picture's UV height measures every direction, the horizontal ones included.
    const float length = maxUVY - minUVY;
    const float sx = ScreenU::PadScaledTileSizeX(), sy = ScreenU::PadScaledTileSizeY();
    while (!isFillOuting) {
        const glm::vec3 at = GetNode().WorldPosition();
        float amount = 0.0f;
        switch (direct) {
            case DirectionType::Up:
                // One cell short of the target the amount is the upper UV bound, and on arrival
                // the lower one. With bounds 0.2 and 0.6 it runs from 0.6 through 0.4 at half a
                // cell to 0.2. Down mirrors this from the lower bound.
                amount = maxUVY - (1.0f - (p.y - at.y) / sy) * length;
                break;
            case DirectionType::Right:
                amount = maxUVX - (1.0f - (p.x - at.x) / sx) * length;
                break;
            case DirectionType::Down:
                amount = minUVY + (1.0f - (at.y - p.y) / sy) * length;
                break;
            default:
                amount = minUVX + (1.0f - (at.x - p.x) / sx) * length;
                break;
        }
        SetFillValue("_FillAmount", amount);
        // Arrival is read before the wait but acted on after it, so the final amount stays set for
        // a frame before the wipe is reset.
        const bool arrived = FillArrived(p, direct);
        co_await NextFrame();
        if (arrived) break;
    }
    // When FillOut has cut this wipe short, the shader values already belong to the outgoing wipe
    // and must not be reset.
    if (!isFillOuting) ResetSpriteRenderer();
}

// The edge does not move, so this only waits for the arrival and one frame more, then turns the
// wipe off and copies the values to the mesh again.
Routine BaseElement::MeshFillIn(glm::vec3 p, DirectionType direct) {
    while (!FillArrived(p, direct)) co_await NextFrame();
    co_await NextFrame();
    if (meshRenderMaterialPropertyBlock) {
        meshRenderMaterialPropertyBlock->SetInt("_FillType", 0);
        if (MeshRenderer* mesh = meshRenderer.Get()) mesh->Properties() = *meshRenderMaterialPropertyBlock;
    }
}

// Works on the picture renderer alone; without one it returns at once, and the hand-back at the
// end of the wipe does not take place either.
void BaseElement::FillOut(glm::vec3 position, DirectionType direct, bool notPool) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    renderer->Properties().SetInt("_FillType", kFillOut);
    renderer->Properties().SetInt("_FillDirect", static_cast<int>(direct));
    // Set before the routine starts, so that a SpriteFillIn still running leaves its loop and
    // keeps off the shader values.
    isFillOuting = true;
    StartRoutine(SpriteFillOut(position, direct, notPool));
}

Routine BaseElement::SpriteFillOut(glm::vec3 p, DirectionType direct, bool notPool) {
    InitSpriteMaterialPropertyBlock();
    UpdateUV();
    const float length = maxUVY - minUVY;
    const float sx = ScreenU::PadScaledTileSizeX(), sy = ScreenU::PadScaledTileSizeY();
    // The element leaves the cell at start and moves on to p: the shown part shrinks towards the far edge.
    const glm::vec3 start = GetNode().WorldPosition();
    while (true) {
        const glm::vec3 at = GetNode().WorldPosition();
        float gone = 0.0f;
        // The distance is counted in cells from where the element stood when the routine began, so
        // 1 means it has moved a full cell.
        if (direct == DirectionType::Up || direct == DirectionType::Down)
            gone = std::abs(at.y - start.y) / sy;
        else
            gone = std::abs(at.x - start.x) / sx;
        const bool growsFromMax = direct == DirectionType::Up || direct == DirectionType::Right;
        const float low = direct == DirectionType::Up || direct == DirectionType::Down ? minUVY : minUVX;
        const float high = direct == DirectionType::Up || direct == DirectionType::Down ? maxUVY : maxUVX;
        // With bounds 0.2 and 0.6, a quarter of a cell travelled gives 0.5 going Up and 0.3 going
        // Down.
        SetFillValue("_FillAmount", growsFromMax ? high - gone * length : low + gone * length);
        const bool arrived = FillArrived(p, direct);
        co_await NextFrame();
        if (arrived) break;
    }
    // OnEnable does not clear this flag, so it is dropped before the element can return to its
    // pool. The renderer is reset first for the same reason.
    isFillOuting = false;
    ResetSpriteRenderer();
    if (!notPool) MarkDestryAndReturnPool();
}

}  // namespace vr

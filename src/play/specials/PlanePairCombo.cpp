// What the plane pairs share: the plane goes off on the target cell, the cross around it is reserved at once and hit
// a moment later, and when the take-off animation ends the planes leave.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {

constexpr std::string_view kAtlas = "Atlas/Element_Special";
constexpr std::string_view kCrossExplode = "crossExplode";
// Counted from the moment the cross is recorded, not from the moment it is hit.
constexpr float kCrossDropHold = 0.1f;

}  // namespace

float PlanePairCombo::CrossDelay() const { return 0.1f - QMC::kFrameTime; }

// Falls back to the cell recorded at the start when the plane is gone.
int PlanePairCombo::CarpetSource() const {
    SpecialPlane* plane = specialPlane.Get();
    return plane ? plane->tileIndex : aTile_;
}

// Both pieces and a plane among them are needed, or the combo ends here. The order matters: the
// pieces are reserved, the cell and the plane are recorded, and then the partner is taken and the
// cross booked, since those two steps read aTile_ and specialPlane.
void PlanePairCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!FlySprite().empty() && logic) AssetUEx::LoadSprite(*logic, kAtlas, FlySprite(), {});
    BeginPair(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    SpecialPlane* plane = As<SpecialPlane>(a) ? As<SpecialPlane>(a) : As<SpecialPlane>(b);
    if (!a || !b || !plane) {
        EndCombo();
        return;
    }
    Reserve(a);
    Reserve(b);
    // Kept as a number, so the target choice and the cross still have their centre after the
    // pieces have left.
    aTile_ = a->tileIndex;
    specialPlane = Ref<SpecialPlane>(*plane);
    TakePartner();
    plane->SetFlyOrder(true);
    RecordCross();
    if (ShowsHighlights()) {
        TileHighlight(MapU::GetTilePosition(a->tileIndex));
        TileHighlight(MapU::GetTilePosition(b->tileIndex));
    }

    // Shared with the delayed calls, so the combo outlives this method until they have run or been
    // dropped.
    auto self = std::static_pointer_cast<PlanePairCombo>(shared_from_this());
    PlaneAndJewelCombo::TakeOff(
        *plane, [self] { self->OnActiveComplete(); }, [self] { self->OnFireComplete(); });
    Node* owner = &plane->GetNode();
    DelayCallU::DelayCall(owner, CrossDelay(), [self] { self->ExplodeTargetElements(); });
    if (EffectPool* effects = EffectPool::Instance())
        if (Node* cross = EffectPool::Spawn(effects->GetSpecialParticlePool(SpecialElementType::SpecialPlane),
                                            b->GetNode().WorldPosition()))
            if (auto* clips = cross->GetInChildren<ClipPlayer>(true); clips && clips->HasClip(kCrossExplode))
                clips->Play(kCrossExplode, {.normalizedTime = 0});
    LevelSceneMgr::AddActivateCount_Special("2001", PlanesSent());
}

// Books the cross at once, while ExplodeTargetElements hits it after CrossDelay. Pieces are thus
// spoken for before other hits can claim them in between.
void PlanePairCombo::RecordCross() {
    const float now = TimeU::GameSeconds();
    for (int cell : PlaneAndJewelCombo::CrossCells(aTile_)) {
        TileMgr::SetDropTime(cell, now + kCrossDropHold);
        ElementSprite* element = TileMgr::GetElementSprite(cell);
        if (SkipCrossCell(element, cell)) continue;
        // A piece the combo counts as empty is not booked; its cell stays in the cross with an
        // empty reference.
        if (CountsAsEmpty(element)) element = nullptr;
        if (element && !element->PreSubHp(cell, false)) {
            // A piece that refuses the hit but has hit points left takes its cell out of the
            // cross; a spent one leaves the cell to be hit as empty.
            if (element->Hp() > 0) continue;
            element = nullptr;
        }
        targetESList.emplace_back(element ? Ref<ElementSprite>(*element) : Ref<ElementSprite>());
        targetsPos.push_back(cell);
    }
}

// Hits the cells booked by RecordCross. A piece that has gone since then comes back null, and its
// cell is hit as an empty one. Without the plane nothing is hit and AfterCross is not reached.
void PlanePairCombo::ExplodeTargetElements() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) return;
    const int source = CarpetSource();
    for (size_t i = 0; i < targetsPos.size(); ++i)
        PlaneAndJewelCombo::HitCrossCell(*plane, targetESList[i].Get(), targetsPos[i], isCreateCarpet, source);
    AfterCross();
}

}  // namespace vr

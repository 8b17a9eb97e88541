// A rocket clearing its line: both halves fly out from the rocket at once, one cell further every few hundredths of
// a second, and a half stops early at a biscuit.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/Bird.h"
#include "elements/main/Biscuit.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>
#include <cmath>

namespace vr {

namespace {

constexpr std::string_view kActivationSound = "LevelScene/Special_Combo_RocketActivation";
constexpr std::string_view kSpread = "Total/SpecialRowColSpreadEffect";
constexpr std::string_view kStripe = "Total/SpecialRowColStripeEffect";
constexpr std::string_view kStripe2 = "Total/SpecialRowColStripe2Effect";
constexpr std::string_view kHitMark = "Total/SpecialRowColHitEffect";
constexpr float kOwnTileDelay = 0.016f;
constexpr float kOneFrame = 0.016666668f;
// Counted from the last table entry, so the combo closes 0.562 + 0.066 = 0.628 s after the clear
// starts, however short the line is.
constexpr float kEndAfterLast = 0.066f;
// Every index into the two duration tables is capped by this, so it has to match the number of
// values the constructor gives them.
constexpr int kTableSize = 11;

// The reserved pieces and cells of one side, and its stripe.
template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Gives null when there is no effect pool or the pool yields nothing, so callers have to cope with
// a missing effect.
Node* SpawnSpecial(std::string_view name, glm::vec3 at, float rotation) {
    EffectPool* effects = EffectPool::Instance();
    Node* effect = effects ? EffectPool::Spawn(effects->GetSpecialParticlePool(name), at) : nullptr;
    if (effect) effect->SetLocalRotation(rotation);
    return effect;
}

}  // namespace

// Both tables hold seconds from the start of the clear. The first times the hits, entry 0 being
// the first step beyond the rocket's own cell; the second, a little quicker from entry 1 on, times
// where a stopped stripe ends.
RowColAndJewelCombo::RowColAndJewelCombo()
    : bombComboRemoveDuplicateList(std::make_shared<std::vector<Ref<ElementSprite>>>()),
      OtherSpreadDurationArr{0.16f, 0.19f, 0.232f, 0.274f, 0.316f, 0.357f, 0.398f, 0.439f, 0.48f, 0.521f, 0.562f},
      OtherSpreadDuration2Arr{0.16f, 0.18f, 0.22f, 0.26f, 0.30f, 0.34f, 0.38f, 0.42f, 0.46f, 0.50f, 0.54f} {}

SpecialRowCol* RowColAndJewelCombo::Rocket() const { return specialRowCol.Get(); }

// Settles whether the line spreads carpet, picks the rocket, reserves the whole line through
// BuildLists, and only then lets OnComplete start the effects and the timed hits. Reserving comes
// first because the hits run later and work purely from the lists and flags filled here.
void RowColAndJewelCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    AudioMgr::PlaySound(kActivationSound, 1);
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    // The base call comes first, as the flag is tested right after it. Carpet under piece a does
    // not count when its cell is SCS or holds a barrier; piece b below is asked without that check
    // and can still turn the flag on.
    if (!isCreateCarpet && a && a->tileIndex != -1) {
        isCreateCarpet = a->IsCarpet();
        ElementSprite* onTile = TileMgr::GetElementSprite(a->tileIndex);
        if (TileMgr::IsSCS(a->tileIndex) || IsA<BarrierSprite>(onTile)) isCreateCarpet = false;
    }
    if (!isCreateCarpet && b && b->tileIndex != -1 && b->IsCarpet()) isCreateCarpet = true;

    // When both pieces are rockets, a gives the direction and the starting cell.
    SpecialRowCol* rocket = IsA<SpecialRowCol>(a) ? static_cast<SpecialRowCol*>(a) : nullptr;
    if (!rocket && IsA<SpecialRowCol>(b)) rocket = static_cast<SpecialRowCol*>(b);
    if (!rocket) {
        // Nothing to fire: the bookkeeping still closes.
        EndCombo();
        return;
    }
    specialRowCol = Ref<SpecialRowCol>(*rocket);
    rocket->LockCount(rocket->LockCount() + 1);
    // With two rockets both get a hit reserved, though only one of them fires.
    for (ElementSprite* piece : {a, b})
        if (IsA<SpecialRowCol>(piece)) piece->PreSubHp(piece->tileIndex, false);

    Explode_1_Hit = Explode_2_Hit = false;
    HorV = rocket->direction == SpecialRowColDirection::Horizontal;
    // A rocket that is off the board (-1) reserves nothing; its effects still play and the combo
    // still ends on time.
    if (rocket->tileIndex != -1) BuildLists(TileU::GetCol(rocket->tileIndex), TileU::GetRow(rocket->tileIndex));
    OnComplete(HorV);
}

// --- Reserving the line ---------------------------------------------------------------------------------------------

void RowColAndJewelCombo::BuildLists(int col, int row) {
    LevelLogic* logic = LevelLogic::Instance();
    const auto config = logic ? logic->levelConfig : nullptr;
    const int mapCol = config ? config->mapCol : 9, mapRow = config ? config->mapRow : 11;
    const float now = TimeU::GameSeconds();
    if (HorV) {
        // The whole row is held until the beam has passed its farther end. For column 2 of 9,
        // reach is max(2, 6) = 6, so the hold lasts 0.398 s plus a frame, while the sixth cell out
        // is hit at entry 5, 0.357 s.
        const int reach = std::clamp(std::max(col, mapCol - 1 - col), 0, kTableSize - 1);
        const float until = now + OtherSpreadDurationArr[reach] + kOneFrame;
        for (int c = 0; c < mapCol; ++c) TileMgr::SetDropTime(TileU::GetIndex(row, c), until);
    } else if (col >= 0 && col < mapCol) {
        // The column's hold reads the table by the rocket's column, and covers only the cells above it.
        const float until = now + OtherSpreadDurationArr[std::min(col, kTableSize - 1)] + kOneFrame;
        for (int r = row; r >= 0; --r) TileMgr::SetDropTime(TileU::GetIndex(r, col), until);
    }

    reservedSkies.clear();
    // Side 2 from the rocket's own cell towards the first column or row, then side 1 towards the last.
    if (HorV) {
        // The odd condition lets the rocket's own cell through whatever its column, so side 2
        // starts with it. StartClear depends on that: it treats the first entry of side 2 as the
        // rocket's cell and removes it after the hit.
        for (int c = col; c >= 0 || c == col; --c) {
            AddEntry(2, TileU::GetIndex(row, c));
            if (Explode_2_Hit || c < 0) break;
        }
        // Side 1 starts one cell out, so the rocket's own cell is not struck twice.
        for (int c = col + 1; c < mapCol; ++c) {
            AddEntry(1, TileU::GetIndex(row, c));
            if (Explode_1_Hit) break;
        }
    } else {
        for (int r = row; r >= 0 || r == row; --r) {
            AddEntry(2, TileU::GetIndex(r, col));
            if (Explode_2_Hit || r < 0) break;
        }
        for (int r = row + 1; r < mapRow; ++r) {
            AddEntry(1, TileU::GetIndex(r, col));
            if (Explode_1_Hit) break;
        }
    }
}

// Reserves one cell of the line. Pieces and cells grow together, so index i means the same cell in
// both; a null piece means only the cell's layers are to be hit. A cell also put in skips keeps
// its place in the timing but Hit does nothing to it beyond the flinch of its neighbours.
void RowColAndJewelCombo::AddEntry(int side, int cell) {
    auto& pieces = side == 1 ? tilesToExplode_1 : tilesToExplode_2;
    auto& cells = side == 1 ? tilesToExplode_1_Pos : tilesToExplode_2_Pos;
    auto& skips = side == 1 ? temp_Skip_1_Pos : temp_Skip_2_Pos;
    bool& stopped = side == 1 ? Explode_1_Hit : Explode_2_Hit;
    const auto enter = [&](ElementSprite* piece) {
        pieces.emplace_back(piece);
        cells.push_back(cell);
    };
    Tile* tile = TileMgr::GetTile(cell);
    if (!tile) {
        enter(nullptr);
        return;
    }
    // A sky shields whatever lies under it, so the piece below is not reserved. It is locked once
    // per line: if it covers two cells of the row, the first takes the lock and the second becomes
    // a skip. A sky already locked by another hit is skipped as well.
    if (SkySprite* sky = tile->skySprite.Get()) {
        enter(nullptr);
        const Ref<SkySprite> ref(*sky);
        if (Contains(reservedSkies, ref) || sky->LockCount() != 0) {
            skips.push_back(cell);
        } else {
            sky->LockCount(sky->LockCount() + 1);
            reservedSkies.push_back(ref);
        }
        return;
    }
    ElementSprite* element = tile->elementSprite.Get();
    // The rocket itself and birds count as an empty cell: they take no hit, but the layers under
    // them do.
    if (element == Rocket() || IsA<Bird>(element)) element = nullptr;
    // The flag is raised before the biscuit is reserved, so its cell still gets an entry and
    // becomes the last one on that side. The rocket's own cell cannot stop the beam.
    if (IsA<Biscuit>(element) && element->Hp() > 0 && !tile->IsSCS() && cell != Rocket()->tileIndex) stopped = true;
    if (!element) {
        enter(nullptr);
        return;
    }
    // With no entry made, the cells beyond move up a place in the lists and are hit one step
    // sooner.
    if (IsA<LargeSprite>(element) && !LargeSpriteU::IsLargeElementCanAttacked(cell)) {
        // Passed over: the cell takes no entry at all.
        return;
    }
    auto& once = *bombComboRemoveDuplicateList;
    // A piece that spans several cells and takes one hit per blast is reserved at the first cell
    // met. Its other cells become skips, so their layers are left alone too.
    if (element->Excel_IsAtkRemoveDuplicate() && Contains(once, Ref<ElementSprite>(*element))) {
        enter(nullptr);
        skips.push_back(cell);
        return;
    }
    // The reservation can be refused, so the piece joins the once-only list and the entry only
    // after it succeeds.
    if (element->PreSubHp(cell, false)) {
        if (element->Excel_IsAtkRemoveDuplicate()) once.emplace_back(*element);
        enter(element);
        return;
    }
    enter(nullptr);
    // A coloured piece or a special that cannot be reserved still has its cell's layers hit.
    if (!IsA<FiveColorSprite>(element) && !IsA<SpecialSprite>(element)) skips.push_back(cell);
}

// --- Firing ---------------------------------------------------------------------------------------------------------

void RowColAndJewelCombo::OnComplete(bool horizontal) {
    // Position, cell and the last cell of each side are all read before StartClear, which retires
    // the rocket.
    SpecialRowCol* rocket = Rocket();
    const glm::vec3 at = rocket->GetNode().WorldPosition();
    // A row uses the same effects as a column, given a quarter turn.
    const float turn = horizontal ? -90.0f : 0.0f;
    SpawnSpecial(kSpread, at, turn);
    const Ref<Node> stripe(SpawnSpecial(kStripe, at, turn));
    const Ref<Node> stripe2(SpawnSpecial(kStripe2, at, turn));
    // The first stripe runs along side 1 of a row and side 2 of a column.
    const Ref<Node> stripeOf1 = horizontal ? stripe : stripe2;
    const Ref<Node> stripeOf2 = horizontal ? stripe2 : stripe;
    const int rocketCell = rocket->tileIndex;
    const auto lastCell1 = tilesToExplode_1_Pos.empty() ? -1 : tilesToExplode_1_Pos.back();
    const auto lastCell2 = tilesToExplode_2_Pos.empty() ? -1 : tilesToExplode_2_Pos.back();

    StartClear();

    const float lead = horizontal ? 0.02544f : 0.02385f;
    const float pullBack = (horizontal ? 0.48f : 0.45f) * ScreenU::PadScaledTileSizeX();
    Node* owner = &rocket->GetNode();
    // Only a side stopped by a biscuit has its stripe taken away early and a hit mark shown; a
    // side that runs to the edge keeps its stripe.
    for (int side : {1, 2}) {
        const bool stopped = side == 1 ? Explode_1_Hit : Explode_2_Hit;
        const int last = side == 1 ? lastCell1 : lastCell2;
        if (!stopped || last == -1) continue;
        // Indexes the second table. With a distance of 3 in a row, the stripe ends at 0.26 -
        // 0.02544 = 0.23456 s.
        const int distance = std::min(TileU::GetDistance(rocketCell, last), kTableSize - 1);
        const Ref<Node> ownStripe = side == 1 ? stripeOf1 : stripeOf2;
        const glm::vec3 lastAt = MapU::GetTilePosition(last);
        // Two equal positions would make normalize divide by zero, so the direction falls back to
        // zero and the mark sits on the cell itself.
        const glm::vec3 towards = glm::length(at - lastAt) > 0 ? glm::normalize(at - lastAt) : glm::vec3(0);
        // The mark is drawn back towards the rocket by a little under half a tile, so it shows on
        // the near side of the biscuit.
        const glm::vec3 markAt = lastAt + towards * pullBack;
        DelayCallU::DelayCall(owner, OtherSpreadDuration2Arr[distance] - lead, [ownStripe, markAt, turn] {
            ReturnToOwnPool(ownStripe);
            SpawnSpecial(kHitMark, markAt, turn);
        });
    }
}

// Turns the reserved lists into timed hits: the rocket's own cell first, then one step out on both
// sides per table entry, then the end of the combo. The callbacks hold the combo through self, so
// it outlives the caller until the last of them is done.
void RowColAndJewelCombo::StartClear() {
    SpecialRowCol* rocket = Rocket();
    const glm::vec3 at = rocket->GetNode().WorldPosition();
    const int rocketCell = rocket->tileIndex;
    Node* owner = &rocket->GetNode();
    Retire(rocket);
    TileHighlight(at);
    ShowAnimation(rocketCell);

    auto self = std::static_pointer_cast<RowColAndJewelCombo>(shared_from_this());
    // Each side remembers on its own whether it has crossed carpet, so one half does not spread it
    // for the other. The list of struck skies is shared, because one sky may lie across both
    // sides.
    auto carpet1 = std::make_shared<bool>(false), carpet2 = std::make_shared<bool>(false);
    auto hitSkies = std::make_shared<std::vector<Ref<SkySprite>>>();
    const size_t count1 = tilesToExplode_1.size(), count2 = tilesToExplode_2.size();
    if (count2 > 0)
        DelayCallU::DelayCall(owner, kOwnTileDelay, [self, carpet2, hitSkies] {
            // Once hit, the rocket's cell is dropped from side 2, so that index i is the same step
            // out on both sides. This has to happen before the first step at 0.16 s, or side 2
            // would lag a cell behind.
            self->Hit(0, self->tilesToExplode_2, self->tilesToExplode_2_Pos, *carpet2, *hitSkies,
                      self->temp_Skip_2_Pos);
            self->tilesToExplode_2.erase(self->tilesToExplode_2.begin());
            self->tilesToExplode_2_Pos.erase(self->tilesToExplode_2_Pos.begin());
        });
    // With the rocket in column 2 of 9 and nothing in the way, side 1 has 6 entries and side 2 has
    // 3, its own cell included: max(6, 2) = 6 steps. The test for zero keeps the unsigned
    // subtraction from wrapping.
    const size_t steps = std::min<size_t>(std::max(count1, count2 > 0 ? count2 - 1 : 0), kTableSize);
    for (size_t i = 0; i < steps; ++i)
        DelayCallU::DelayCall(owner, OtherSpreadDurationArr[i], [self, i, carpet1, carpet2, hitSkies] {
            const int at = static_cast<int>(i);
            self->Hit(at, self->tilesToExplode_1, self->tilesToExplode_1_Pos, *carpet1, *hitSkies,
                      self->temp_Skip_1_Pos);
            self->Hit(at, self->tilesToExplode_2, self->tilesToExplode_2_Pos, *carpet2, *hitSkies,
                      self->temp_Skip_2_Pos);
        });
    DelayCallU::DelayCall(owner, OtherSpreadDurationArr[kTableSize - 1] + kEndAfterLast, [self, hitSkies] {
        hitSkies->clear();
        self->EndCombo();
    });
}

// Carries out one reserved entry. A live piece is exploded, a piece that has since gone is left at
// that, and an entry without a piece strikes the sky, else the layer, else the ground.
void RowColAndJewelCombo::Hit(int i, std::vector<ElementLife<>>& pieces, std::vector<int>& cells, bool& createCarpet,
                              std::vector<Ref<SkySprite>>& hitSkies, const std::vector<int>& skips) {
    // The shorter side runs out of entries before the steps do; its remaining calls end here.
    if (i < 0 || i >= static_cast<int>(cells.size())) return;
    const int cell = cells[i];
    ShowAnimation(cell);
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    // Read before updateCarpet, so a piece standing on the first carpet cell explodes without
    // spreading, and the cells after it spread. An empty cell differs: it tests the flags again
    // after the update and gets its carpet at once.
    const bool carpet = isCreateCarpet || createCarpet;
    Tile* tile = TileMgr::GetTile(cell);
    const auto updateCarpet = [&](int at) {
        if (!createCarpet)
            if (Tile* t = TileMgr::GetTile(at); t && logic->CanCreateCarpet(t, true)) createCarpet = true;
    };
    if (ElementSprite* piece = pieces[i].Get()) {
        if (SkySprite* sky = tile ? tile->skySprite.Get() : nullptr) {
            const Ref<SkySprite> ref(*sky);
            // A sky has come over the piece since it was reserved, and this beam has struck that
            // sky already. The piece is spared, so the lock held for it is given back.
            if (Contains(hitSkies, ref)) {
                piece->LockCount(piece->LockCount() - 1);
                return;
            }
            hitSkies.push_back(ref);
        }
        updateCarpet(piece->tileIndex);
        const bool coloured = IsA<FiveColorSprite>(piece);
        // A coloured piece that neither check wants collected takes the animated explosion; the
        // rest go through the core one.
        if (coloured && !LevelTargetMgr::IsNeedCollect(piece->collectType, false) &&
            !LevelLogicU::IsNeedCollect(piece->collectType)) {
            logic->ExplodeFiveColorElementSpriteWithAnim(cell, piece, carpet, true, true, false);
            return;
        }
        // Set before the explosion, so the biscuit's own handling can already see what struck it.
        if (auto* biscuit = IsA<Biscuit>(piece) ? static_cast<Biscuit*>(piece) : nullptr) biscuit->hitByRowCol = true;
        logic->ExplodeElementSprite_Core(cell, piece, carpet, 0, true, true, false);
        return;
    }
    // The piece reserved here left through another hit before the beam came: its reservation went with it.
    if (pieces[i].IsSet()) return;
    if (Contains(skips, cell) || !tile) return;
    if (SkySprite* sky = tile->skySprite.Get()) {
        const Ref<SkySprite> ref(*sky);
        if (Contains(hitSkies, ref)) return;
        hitSkies.push_back(ref);
        // AddEntry took the lock for this sky, so its health is lowered here without raising the
        // lock again.
        if (Contains(reservedSkies, ref)) {
            sky->SubHp();
            sky->Attacked();
            return;
        }
        // A sky that came over the cell after the line was reserved (a thrown cloud) is struck as a blast strikes
        // one, and only when no other hit is on its way to it: its landing lowers the lock this hit raises.
        if (sky->LockCount() != 0) return;
        sky->LockCount(sky->LockCount() + 1);
        sky->Attacked();
        return;
    }
    // A layer that takes the hit uses it up: no carpet is laid and the ground below stays
    // untouched.
    if (MapDestroyU::HitLayerUnreserved(cell)) return;
    updateCarpet(cell);
    if (isCreateCarpet || createCarpet) logic->CreateCarpet(cell, cell);
    MapDestroyU::DestroyGroundElement(cell);
}

// The pieces either side of the beam flinch towards it and settle back.
void RowColAndJewelCombo::ShowAnimation(int cell) {
    Engine* engine = CoreState::Current().GetEngine();
    Tweens* tweens = engine ? Tweens::Of(engine->GetWorld()) : nullptr;
    if (!tweens) return;
    const int row = TileU::GetRow(cell), col = TileU::GetCol(cell);
    struct Side {
        int row, col;
        glm::vec3 towards;
    };
    // Rows count down the screen: the piece below a row beam moves up to it, the one on the right of a column left.
    const Side sides[2] = {HorV ? Side{row + 1, col, {0, 1, 0}} : Side{row, col + 1, {-1, 0, 0}},
                           HorV ? Side{row - 1, col, {0, -1, 0}} : Side{row, col - 1, {1, 0, 0}}};
    for (const Side& side : sides) {
        if (side.row < 0 || side.col < 0) continue;
        const int index = TileU::GetIndex(side.row, side.col);
        ElementSprite* piece = TileMgr::GetElementSprite(index);
        // Pieces that are moving, being swapped or locked by a hit are left out, since a flinch
        // would fight with the motion they are in.
        if (!piece || IsA<LargeSprite>(piece) || piece->excel.AttackMove != 1 || piece->IsMoving() ||
            piece->isExchanging || piece->LockCount() != 0)
            continue;
        Node* node = &piece->GetNode();
        // Running tweens are dropped and the rest position comes from the grid, not from where the
        // node is now, so repeated flinches do not push a piece off its cell.
        tweens->KillTweensOf(*node);
        const glm::vec3 home = MapU::GetTilePosition(index);
        Ref<Node> ref(*node);
        // The node may be gone by the time the first move ends, so it is looked up again through
        // the reference before the slower move back.
        tweens->Move(node, home + MapU::ToWorldUnits(side.towards * 0.1f), 0.1f).OnComplete([ref, home] {
            Engine* e = CoreState::Current().GetEngine();
            if (Node* n = ref.Get(); n && e)
                if (Tweens* t = Tweens::Of(e->GetWorld())) t->Move(n, home, 0.2f);
        });
    }
}

}  // namespace vr

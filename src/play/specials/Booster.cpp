/*
 * Carries out the hammer, the arrow, the cannon and the glove as chains of delayed calls, tweens
 * and clip callbacks. ActiveBooster enters the subclass hook, which takes a pooled visual and
 * records or reserves its targets; later steps look the pieces up again before landing anything.
 * The arrow and the cannon turn a line of cells into a hit list and share one sweep over it, while
 * the glove moves the nodes first and changes the board data at the very end. The callbacks
 * capture a shared pointer to the booster, which is what keeps it alive between steps, so it must
 * be owned by a shared_ptr before it is started.
 */
#include "play/specials/Booster.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/Bird.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>

namespace vr {

namespace {

constexpr std::string_view kHammerSound = "LevelScene/SFX_HammerUse";
constexpr std::string_view kArrowSound = "LevelScene/SFX_ArrowUse";
constexpr std::string_view kCannonSound = "LevelScene/SFX_CannonUse";
constexpr std::string_view kGloveSound = "LevelScene/SFX_GloveUse";
constexpr std::string_view kRefusedSound = "LevelScene/SFX_ExchangeNotEffect";
constexpr std::string_view kLightFolder = "Effects/Particle/Element/Terrain/";
constexpr std::string_view kLight = "Total/ElementExchangeLight";
// The hammer comes in from beside the button: its head, not its handle, lands on the cell.
constexpr glm::vec3 kHammerOffset{-1.17f, -0.13f, 0.0f};
constexpr float kHammerRemoveAfter = 1.0f;
// The glove holds both cells' refill while it appears, swaps and goes.
constexpr float kGloveHold = 1.0f / 6.0f + 0.5f;
// The lift is a relative sorting change: what is added when a piece is raised must be subtracted
// again, or the pooled sprite keeps it.
constexpr int kLiftedLayer = 400;
constexpr float kLiftedScale = 1.2f;
constexpr float kDisplacedScale = 0.8f;
constexpr float kNudge = 0.1f;

// The delayed steps hang on the level's node and not on the visual, so they do not depend on a
// visual having been found. Null when there is no level.
Node* Owner() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? &logic->GetNode() : nullptr;
}

// Null when the pools, or the pool for this booster, do not exist. Callers then go on without a
// picture, because the effect on the board must not depend on it.
Node* TakeVisual(BoosterType type) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetBoosterSpritePool(type) : nullptr;
    return pool ? pool->ApplyObject(true) : nullptr;
}

ClipPlayer* ClipsOf(Node* node) { return node ? node->Get<ClipPlayer>() : nullptr; }

// The glove's own hold on each piece of a swap.
constexpr int kGloveLocks = 1;

// Whether something besides the glove's own locks holds the piece: a reserved hit on its way, which must find the
// piece resting on its cell.
bool HeldByAnother(const ElementSprite* piece, int ownLocks) { return piece && piece->LockCount() > ownLocks; }

// The light stands midway between the two cells: for x = 1 and x = 2 it is placed at 1.5. The two
// turns let callers point it along a row or a column, and the refused swap passes both with a
// further 180 degrees for the way back.
void PlayLight(int tileIndex1, int tileIndex2, float sameRowTurn, float otherTurn) {
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetCommonParticlePool(kLightFolder, kLight) : nullptr;
    const glm::vec3 at = (MapU::GetTilePosition(tileIndex1) + MapU::GetTilePosition(tileIndex2)) * 0.5f;
    if (Node* light = EffectPool::Spawn(pool, at))
        light->SetLocalRotation(TileU::GetRow(tileIndex1) == TileU::GetRow(tileIndex2) ? sameRowTurn : otherTurn);
}

// The sky over an empty cell takes the hit straight away, unless a hit on it is already on its way. Like a blast's
// hit on a sky, it lowers only the shown hit points: the lock is raised for the landing to lower.
void StrikeSky(SkySprite& sky) {
    if (sky.LockCount() != 0) return;
    sky.LockCount(sky.LockCount() + 1);
    sky.Attacked();
}

// A cover, else a surround, with no hit on its way takes this one.
bool StrikeCoverOrSurround(int tileIndex) {
    ElementSprite* layer = TileMgr::GetCover(tileIndex);
    if (!layer) layer = TileMgr::GetSurround(tileIndex);
    // The result tells whether a layer is there, not whether it was struck. A layer already locked
    // by another hit is left alone but still returns true, so callers do not go on to the ground
    // beneath it.
    if (!layer) return false;
    if (layer->LockCount() == 0) layer->BeAttacked(tileIndex, 0, true, false);
    return true;
}

}  // namespace

// The subclass makes its first reservations before the board is flagged as busy.
void Booster::ActiveBooster(int tileIndex, glm::vec3 buttonPosition) {
    activeBooster(tileIndex, buttonPosition);
    if (LevelLogic* logic = LevelLogic::Instance()) logic->IsRepairingMap(true);
}

// --- Hammer ---------------------------------------------------------------------------------------------------------

void HammerBooster::activeBooster(int tileIndex, glm::vec3 buttonPosition) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
    // A bird is not a target for the hammer; its cell is handled as if no piece stood there, so
    // the sky or the layers take the blow.
    if (IsA<Bird>(piece)) piece = nullptr;
    if (piece) {
        target = piece;
        // Recorded at the tap, so that Strike can tell this piece from a later use of the same
        // pooled sprite.
        targetPoolTimes = piece->returnToPoolTimes;
        // A piece that cannot take the hit now (it is still moving) is reserved again at the strike.
        reserved = piece->PreSubHp(tileIndex, false);
    } else if (SkySprite* sky = tile ? tile->skySprite.Get() : nullptr) {
        // Held against other hits until the strike lands on it.
        sky->LockCount(sky->LockCount() + 1);
    }

    Node* node = TakeVisual(BoosterType::Booster_Hammer);
    Tweens* tweens = AddressU::GetTweens();
    auto self = std::static_pointer_cast<HammerBooster>(shared_from_this());
    // Shared by both routes below, so the strike lands 0.5 + 0.7 = 1.2 seconds after the tap with
    // or without a visible hammer.
    const auto arrive = [self, tileIndex] {
        Node* hammer = self->visual.Get();
        if (hammer) hammer->SetLocalScale(glm::vec3(1.0f));
        if (ClipPlayer* clips = ClipsOf(hammer)) clips->Play("active");
        DelayCallU::DelayCall(Owner(), kStrikeDelay, [self, tileIndex] { self->Strike(tileIndex); });
    };
    // The visual stays unset on this path, which makes both the arrival and Strike skip their
    // hammer steps.
    if (!node || !tweens) {
        DelayCallU::DelayCall(Owner(), kFlyTime, arrive);
        return;
    }
    visual = node;
    if (ClipPlayer* clips = ClipsOf(node)) clips->Play("idle");
    // The hammer's first child is the impact effect; it stays hidden during the flight and Strike
    // switches it on.
    if (Node* impact = node->ChildCount() > 0 ? node->Child(0) : nullptr) impact->SetActive(false);
    node->SetLocalScale(glm::vec3(1.0f));
    node->SetWorldPosition(LevelSceneUI::ToBoard(buttonPosition) + kHammerOffset);
    tweens->Move(node, MapU::GetTilePosition(tileIndex), kFlyTime).OnComplete(arrive);
}

// Lands the blow on the first thing that applies: the piece targeted at the tap or its
// replacement, then the sky, then a cover or surround, and last the ground. The match check is
// requested and the drop time set before any of this, so they hold even when nothing is struck.
void HammerBooster::Strike(int tileIndex) {
    AudioMgr::PlaySound(kHammerSound, 1);
    if (Node* hammer = visual.Get()) {
        if (Node* impact = hammer->ChildCount() > 0 ? hammer->Child(0) : nullptr) impact->SetActive(true);
        Ref<Node> gone = visual;
        DelayCallU::DelayCall(Owner(), kHammerRemoveAfter, [gone] {
            if (Node* node = gone.Get()) AddressU::GetWorld().Destroy(*node);
        });
    }
    LevelLogic::isNeedCheckMatch() = true;
    // Holds the cell's refill for one frame from now.
    TileMgr::SetDropTime(tileIndex, TimeU::GameSeconds() + QMC::kFrameTime);
    LevelLogic* logic = LevelLogic::Instance();
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!logic || !tile) return;

    // IsSet tells that a piece was targeted at the tap, even if it has gone since. Such a hammer
    // stays with pieces and does not go on to the sky or the ground when it finds none.
    if (target.IsSet()) {
        ElementSprite* piece = target.Get();
        if (!reserved || !piece || piece->returnToPoolTimes != targetPoolTimes) {
            // What stands on the cell now takes the blow if it can; otherwise the hammer strikes nothing.
            piece = tile->elementSprite.Get();
            // PreSubHp makes the reservation that the explosion below lands, so a piece that
            // refuses it must not be exploded.
            if (IsA<Bird>(piece) || !piece || !piece->PreSubHp(tileIndex, false)) return;
        }
        logic->ExplodeElementSprite_WithBreakParticle(tileIndex, piece, false, 0, true, true, false);
        return;
    }
    // Attacked is called directly because the hammer itself raised this sky's lock at the tap;
    // StrikeSky would see the lock and turn the blow away.
    if (SkySprite* sky = tile->skySprite.Get()) {
        sky->Attacked();
        return;
    }
    if (StrikeCoverOrSurround(tileIndex)) return;
    MapDestroyU::DestroyGroundElement(tileIndex);
}

// --- Row arrow and column cannon ------------------------------------------------------------------------------------

std::vector<BoosterSweepEntry> LineBooster::BuildHitList(const std::vector<int>& cells) {
    // Gives one entry per cell, in sweep order, so the list also sets the pace. An empty entry
    // (-1) is passed over, an entry with a cell and no piece strikes the layers or the ground, and
    // an entry with a piece carries a hit already reserved here.
    std::vector<BoosterSweepEntry> list;
    std::vector<const SkySprite*> skies;
    const auto listed = [&list](const ElementSprite* piece) {
        return std::ranges::any_of(list, [piece](const BoosterSweepEntry& e) { return e.piece.Get() == piece; });
    };
    for (int cell : cells) {
        Tile* tile = TileMgr::GetTile(cell);
        SkySprite* sky = tile ? tile->skySprite.Get() : nullptr;
        // A sky can span several cells but is dealt with at the first one met. If cells 3 and 4
        // share a sky, cell 3 is examined as usual and cell 4 becomes an empty entry.
        if (sky && std::ranges::find(skies, sky) != skies.end()) {
            list.push_back({});
            continue;
        }
        if (sky) skies.push_back(sky);
        ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
        // Birds are not struck, but their cell stays in the list so that its sky, layers or ground
        // still are.
        if (!piece || IsA<Bird>(piece)) {
            list.push_back({.tileIndex = cell});
            continue;
        }
        // Set for a piece that may take one hit per sweep however many of its cells the line
        // crosses.
        const bool once = piece->Excel_IsAtkRemoveDuplicate();
        const bool openSky = sky && sky->Hp() >= 1 && sky->LockCount() == 0;
        // A large piece under an open sky is not passed over here. Otherwise it is skipped where
        // this cell of it cannot be attacked, or when it takes one hit per sweep and is already
        // listed: across columns 3 and 4, it is reserved at 3 and passed at 4.
        const bool passed = IsA<LargeSprite>(piece) ? !openSky && (!LargeSpriteU::IsLargeElementCanAttacked(cell) ||
                                                                   (once && listed(piece)))
                                                    : once && listed(piece);
        // The order of the test matters: PreSubHp reserves a hit, so it must not run for a cell
        // that is passed over, as no entry would ever land that hit.
        if (passed || !piece->PreSubHp(cell, false)) {
            list.push_back({});
            continue;
        }
        list.push_back({.tileIndex = cell, .piece = piece, .poolTimes = piece->returnToPoolTimes});
    }
    return list;
}

// Handles one entry, then schedules itself for the next with the same list. Skipped cells still
// cost a wait, which keeps the sweep in step with the visual: over 9 columns at 0.037 seconds the
// last cell comes 8 * 0.037 = 0.296 seconds after the first.
void LineBooster::Sweep(const std::shared_ptr<std::vector<BoosterSweepEntry>>& list, size_t next, bool carpet) {
    LevelLogic* logic = LevelLogic::Instance();
    auto self = std::static_pointer_cast<LineBooster>(shared_from_this());
    // The loop repeats only after a recycled piece, whose entry is dropped without a wait; the
    // other paths leave through a return.
    while (logic && next < list->size()) {
        const BoosterSweepEntry entry = (*list)[next++];
        if (entry.tileIndex != -1) {
            Nudge(entry.tileIndex);
            ElementSprite* piece = entry.piece.Get();
            // A set reference that no longer resolves, or resolves to a sprite with another pool
            // count, means the reserved piece is gone. What now stands there holds no reservation
            // from this sweep and is not struck.
            if (entry.piece.IsSet() && (!piece || piece->returnToPoolTimes != entry.poolTimes)) {
                Log::Error(fmt::runtime(RecycledLog()), entry.tileIndex, piece ? piece->GetNode().Name() : "");
                continue;
            }
            Tile* tile = TileMgr::GetTile(entry.tileIndex);
            if (piece) {
                // Once carpet is true it stays true for the rest of the sweep, as it is handed on
                // to the next call; the board is asked only until then.
                if (!carpet) carpet = logic->CanCreateCarpet(TileMgr::GetTile(piece->tileIndex), true);
                // The animated explosion is for a five-colour piece whose collect type neither
                // check still needs; other pieces, and a needed five-colour one, take the core
                // path.
                if (IsA<FiveColorSprite>(piece) && !LevelTargetMgr::IsNeedCollect(piece->collectType, false) &&
                    !LevelLogicU::IsNeedCollect(piece->collectType))
                    logic->ExplodeFiveColorElementSpriteWithAnim(entry.tileIndex, piece, carpet, true, true, false);
                else
                    logic->ExplodeElementSprite_Core(entry.tileIndex, piece, carpet, 0, true, true, false);
                TileMgr::SetDropTime(entry.tileIndex, DropHoldUntil());
            } else if (SkySprite* sky = tile ? tile->skySprite.Get() : nullptr) {
                StrikeSky(*sky);
            } else if (!StrikeCoverOrSurround(entry.tileIndex)) {
                // The carpet question and its creation come before the ground is struck, so they
                // see the cell as it was.
                if (!carpet) carpet = logic->CanCreateCarpet(tile, true);
                if (carpet) logic->CreateCarpet(startTileIndex, entry.tileIndex);
                MapDestroyU::DestroyGroundElement(entry.tileIndex);
            }
        }
        // With no further call scheduled, the last callback's hold on the booster ends here.
        if (next >= list->size()) return;
        DelayCallU::DelayCall(Owner(), CellWait(), [self, list, next, carpet] { self->Sweep(list, next, carpet); });
        return;
    }
}

// Pushes the two neighbours across the line of the sweep: those above and below the cell for the
// arrow, left and right for the cannon.
void LineBooster::Nudge(int tileIndex) const {
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    struct Side {
        int row, col;
        glm::vec3 away;
    };
    // Rows count down the screen: the row above the arrow's is pushed up, the column left of the cannon's left.
    const Side sides[2] = {IsRow() ? Side{row - 1, col, {0, 1, 0}} : Side{row, col - 1, {-1, 0, 0}},
                           IsRow() ? Side{row + 1, col, {0, -1, 0}} : Side{row, col + 1, {1, 0, 0}}};
    for (const Side& side : sides) {
        if (side.row < 0 || side.col < 0) continue;
        const int index = TileU::GetIndex(side.row, side.col);
        ElementSprite* piece = TileMgr::GetElementSprite(index);
        // Only resting, unreserved pieces that allow the movement are pushed. Tweening a moving,
        // swapping or locked piece would disturb a motion or a hit that relies on its position.
        if (!piece || IsA<LargeSprite>(piece) || piece->excel.AttackMove != 1 || piece->IsMoving() ||
            piece->isExchanging || piece->LockCount() != 0)
            continue;
        Node* node = &piece->GetNode();
        // An earlier nudge may still be running; left alive, it would compete with the new move.
        tweens->KillTweensOf(*node);
        // Home is the cell's own position, not the node's present one, so a piece nudged again
        // while still displaced does not drift away from its cell.
        const glm::vec3 home = MapU::GetTilePosition(index);
        Ref<Node> ref(*node);
        tweens->Move(node, node->WorldPosition() + MapU::ToWorldUnits(side.away * kNudge), 0.1f)
            .OnComplete([ref, home] {
                if (Node* n = ref.Get())
                    if (Tweens* t = AddressU::GetTweens()) t->Move(n, home, 0.2f);
            });
    }
}

// The visual takes the height of the tapped row but stands at x = 0, since the arrow clears the
// entire row from column 0 whichever cell was tapped. The hits are reserved at once, 0.2 seconds
// before the first cell is struck.
void HBooster::activeBooster(int tileIndex, glm::vec3) {
    AudioMgr::PlaySound(kArrowSound, 1);
    startTileIndex = tileIndex;
    if (Node* node = TakeVisual(BoosterType::Booster_H))
        node->SetWorldPosition(glm::vec3(0.0f, MapU::GetTilePosition(tileIndex).y, 0.0f));
    LevelLogic* logic = LevelLogic::Instance();
    const int columns = logic && logic->levelConfig ? logic->levelConfig->mapCol : QMC::kColMax;
    std::vector<int> cells;
    cells.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) cells.push_back(TileU::GetIndex(TileU::GetRow(tileIndex), c));
    auto list = std::make_shared<std::vector<BoosterSweepEntry>>(BuildHitList(cells));
    auto self = std::static_pointer_cast<HBooster>(shared_from_this());
    DelayCallU::DelayCall(Owner(), kFirstCellWait, [self, list] { self->Sweep(list, 0, false); });
}

float HBooster::DropHoldUntil() const { return TimeU::GameSeconds() + 1.0f / 3.0f; }

// Sweep fills {0} with the cell index and {1} with the node name, or an empty text when the piece
// no longer resolves.
const char* HBooster::RecycledLog() const { return "Hbooster锁定期间被其他对象给销毁:{0} {1}"; }

void VBooster::activeBooster(int tileIndex, glm::vec3) {
    startTileIndex = tileIndex;
    StartClear(TileU::GetRow(tileIndex), TileU::GetCol(tileIndex));
}

// Two waits in a row: 0.15 seconds to aim, then 0.1 seconds until the first cell is struck. Unlike
// the arrow, the cannon builds its list after the first wait, so it reserves what stands in the
// column then and not at the tap.
void VBooster::StartClear(int row, int col) {
    if (Node* node = TakeVisual(BoosterType::Booster_V))
        node->SetWorldPosition(glm::vec3(MapU::GetTilePosition(TileU::GetIndex(row, col)).x, 0.0f, 0.0f));
    AudioMgr::PlaySound(kCannonSound, 1);
    auto self = std::static_pointer_cast<VBooster>(shared_from_this());
    DelayCallU::DelayCall(Owner(), kAimWait, [self, col] {
        LevelLogic* logic = LevelLogic::Instance();
        const int rows = logic && logic->levelConfig ? logic->levelConfig->mapRow : QMC::kRowMax;
        std::vector<int> cells;
        cells.reserve(static_cast<size_t>(rows));
        // Bottom row first, because rows count down the screen and the cannon fires upwards.
        for (int r = rows - 1; r >= 0; --r) cells.push_back(TileU::GetIndex(r, col));
        auto list = std::make_shared<std::vector<BoosterSweepEntry>>(self->BuildHitList(cells));
        DelayCallU::DelayCall(Owner(), kFireWait, [self, list] {
            // Must be set before Sweep, since DropHoldUntil measures from it. Cells struck by one
            // cannon thus share one release time, a third of a second after the first strike.
            self->sweepStart = TimeU::GameSeconds();
            self->Sweep(list, 0, false);
        });
    });
}

const char* VBooster::RecycledLog() const { return "Vbooster锁定期间被其他对象给销毁:{0} {1}"; }

// --- Glove ----------------------------------------------------------------------------------------------------------

ExchangeBooster::ExchangeBooster(const std::vector<int>& exchangeList) {
    if (!exchangeList.empty()) tileIndex1 = exchangeList[0];
    if (exchangeList.size() > 1) tileIndex2 = exchangeList[1];
}

// Ignores both arguments and works on the cells given to the constructor. The pieces are recorded
// and locked before the glove appears, and Exchange runs when its clip ends, or through a zero
// delay when there is no clip.
void ExchangeBooster::activeBooster(int, glm::vec3) {
    Node* glove = TakeVisual(BoosterType::Booster_Exchange);
    if (glove) glove->SetWorldPosition(MapU::GetTilePosition(tileIndex1));
    animation = glove;
    const ElementLife<> piece1(TileMgr::GetElementSprite(tileIndex1));
    const ElementLife<> piece2(TileMgr::GetElementSprite(tileIndex2));
    // The hold lasts 1/6 + 0.5, about 0.667 seconds, so no refill should drop into either cell
    // during the swap.
    const float until = TimeU::GameSeconds() + kGloveHold;
    TileMgr::SetDropTime(tileIndex1, until);
    TileMgr::SetDropTime(tileIndex2, until);
    // This lock must be given back on each way out, which is why Exchange and Finish lower it in
    // several places.
    for (const ElementLife<>& piece : {piece1, piece2})
        if (ElementSprite* p = piece.Get()) p->LockCount(p->LockCount() + 1);
    auto self = std::static_pointer_cast<ExchangeBooster>(shared_from_this());
    const auto appeared = [self, piece1, piece2] {
        AudioMgr::PlaySound(kGloveSound, 1);
        self->Exchange(piece1, piece2);
    };
    if (ClipPlayer* clips = ClipsOf(glove))
        clips->Play("appear", {.onComplete = OwnedCallback<>(*clips, appeared)});
    else
        DelayCallU::DelayCall(Owner(), 0, appeared);
}

// Moves the nodes and the glove but leaves the board's data alone; Finish commits the swap after
// the glove has disappeared. The second piece may be missing, in which case the first is carried
// to the other cell alone.
void ExchangeBooster::Exchange(ElementLife<> piece1, ElementLife<> piece2) {
    LevelLogic* logic = LevelLogic::Instance();
    Tweens* tweens = AddressU::GetTweens();
    ElementSprite* first = piece1.Get();
    if (!logic || !tweens || !first) {
        // Nothing to carry: the glove goes and lets go of the piece it was to move aside.
        if (ElementSprite* second = piece2.Get()) second->LockCount(second->LockCount() - 1);
        ReturnToOwnPool(animation);
        return;
    }
    // A blast or a strike that reserved either piece while the glove appeared lands on it where it stands, and a
    // moving piece takes no hits: the glove lets go of both and leaves without swapping.
    if (HeldByAnother(first, kGloveLocks) || HeldByAnother(piece2.Get(), kGloveLocks)) {
        first->LockCount(first->LockCount() - 1);
        if (ElementSprite* second = piece2.Get()) second->LockCount(second->LockCount() - 1);
        ReturnToOwnPool(animation);
        return;
    }
    const int p1 = tileIndex1, p2 = tileIndex2;
    logic->SetLastSelectForItemExchange(first, piece2.Get());
    AppendSpriteU::ExchangeBubble(p1, p2, true);
    PlayLight(p1, p2, 90.0f, 0.0f);
    const float time = QMC::ExchangeTime;
    if (ElementSprite* second = piece2.Get()) {
        // The displaced piece shrinks to 0.8 in its own layer, while the carried one grows to 1.2
        // and rises 400 layers to pass above it.
        second->ShowSwapScale(true, 0, kDisplacedScale, time);
        tweens->Move(&second->GetNode(), MapU::GetTilePosition(p1), time);
    }
    if (Node* glove = animation.Get()) tweens->Move(glove, MapU::GetTilePosition(p2), time);
    first->ShowSwapScale(true, kLiftedLayer, kLiftedScale, time);
    auto self = std::static_pointer_cast<ExchangeBooster>(shared_from_this());
    tweens->Move(&first->GetNode(), MapU::GetTilePosition(p2), time);
    // Timed by the level, not by the lifted piece's move: a piece that goes back to its pool loses its tweens.
    DelayCallU::DelayCall(Owner(), time, [self, piece1, piece2] {
        if (ElementSprite* second = piece2.Get()) second->ShowSwapScale(false, 0, 1, 0);
        // Subtracts the 400 added at the start, which brings the sorting order back to where it
        // was.
        if (ElementSprite* mover = piece1.Get()) mover->ShowSwapScale(false, -kLiftedLayer, 1, 0);
        const auto done = [self, piece1, piece2] { self->Finish(piece1, piece2); };
        ClipPlayer* clips = ClipsOf(self->animation.Get());
        if (clips)
            clips->Play("disAppear", {.onComplete = OwnedCallback<>(*clips, done)});
        else
            done();
    });
}

// Commits the swap that the nodes have already shown. The glove goes back first, so the early
// returns below cannot leave it on the board.
void ExchangeBooster::Finish(ElementLife<> piece1, ElementLife<> piece2) {
    ElementSprite* a = piece1.Get();
    ElementSprite* b = piece2.Get();
    LevelLogic* level = LevelLogic::Instance();
    ReturnToOwnPool(animation);
    const int p1 = tileIndex1, p2 = tileIndex2;
    if (b) b->LockCount(b->LockCount() - 1);
    if (!level) return;
    // The board data has not changed yet, so cell p2 still belongs to the second piece and only
    // its node needs to be put back.
    if (!a) {
        // The lifted piece left during the swap: the other goes back to its own cell.
        if (b) b->GetNode().SetWorldPosition(MapU::GetTilePosition(p2));
        return;
    }
    // The pieces' own indices and the board's cells must agree before matches are looked for, so
    // both are changed ahead of the check.
    a->tileIndex = p2;
    if (b) b->tileIndex = p1;
    level->ExchangeElementSprite(p1, a, p2, b, false);
    LevelLogic::isNeedCheckMatch() = true;
    // The carried piece is released just before the match check, so the glove's own lock is no
    // longer on it then.
    a->LockCount(a->LockCount() - 1);
    level->CheckMatchAndClear(true, true, false);
}

// Shows the swap and its reversal with node moves alone. It is static and keeps no booster alive,
// so its callbacks carry the cells, positions and piece records themselves.
void ExchangeBooster::PlayExchangeFalse(int tileIndex1, int tileIndex2) {
    Node* glove = TakeVisual(BoosterType::Booster_Exchange);
    const glm::vec3 at1 = MapU::GetTilePosition(tileIndex1), at2 = MapU::GetTilePosition(tileIndex2);
    if (glove) glove->SetWorldPosition(at1);
    const float until = TimeU::GameSeconds() + kGloveHold;
    TileMgr::SetDropTime(tileIndex1, until);
    TileMgr::SetDropTime(tileIndex2, until);
    Ref<Node> gloveRef = glove;
    const ElementLife<> piece1(TileMgr::GetElementSprite(tileIndex1));
    const ElementLife<> piece2(TileMgr::GetElementSprite(tileIndex2));
    const auto appeared = [gloveRef, piece1, piece2, tileIndex1, tileIndex2, at1, at2] {
        Tweens* tweens = AddressU::GetTweens();
        if (!tweens) return;
        // Pieces that a hit is on its way to stay put for it: the glove shows nothing and goes.
        if (HeldByAnother(piece1.Get(), 0) || HeldByAnother(piece2.Get(), 0)) {
            ReturnToOwnPool(gloveRef);
            return;
        }
        AudioMgr::PlaySound(kGloveSound, 1);
        const float time = QMC::ExchangeTime;
        if (Node* g = gloveRef.Get()) tweens->Move(g, at2, time);
        PlayLight(tileIndex1, tileIndex2, 90.0f, 0.0f);
        AppendSpriteU::ExchangeBubble(tileIndex1, tileIndex2, false);
        if (ElementSprite* second = piece2.Get()) {
            tweens->Move(&second->GetNode(), at1, time);
            second->ShowSwapScale(true, 0, kDisplacedScale, time);
        }
        if (ElementSprite* first = piece1.Get()) {
            first->ShowSwapScale(true, kLiftedLayer, kLiftedScale, time);
            tweens->Move(&first->GetNode(), at2, time);
        }
        // Timed by the level: a piece that a blast sends back to its pool meanwhile loses its tweens, and the glove
        // and the other piece must still be put back.
        DelayCallU::DelayCall(Owner(), time, [gloveRef, piece1, piece2, tileIndex1, tileIndex2, at1, at2, time] {
            Tweens* back = AddressU::GetTweens();
            if (ClipPlayer* clips = ClipsOf(gloveRef.Get()))
                clips->Play("disAppear",
                            {.onComplete = OwnedCallback<>(*clips, [gloveRef] { ReturnToOwnPool(gloveRef); })});
            else
                ReturnToOwnPool(gloveRef);
            AudioMgr::PlaySound(kRefusedSound, 1);
            PlayLight(tileIndex1, tileIndex2, 270.0f, 180.0f);
            if (!back) return;
            // The roles are reversed on the way back: the second piece is now raised by 400 layers
            // and given scale 1.2, while the first drops its 400 and is given 0.8.
            if (ElementSprite* second = piece2.Get()) {
                back->Move(&second->GetNode(), at2, time);
                second->ShowSwapScale(false, kLiftedLayer, kLiftedScale, time);
            }
            if (ElementSprite* mover = piece1.Get()) {
                mover->ShowSwapScale(false, -kLiftedLayer, kDisplacedScale, time);
                back->Move(&mover->GetNode(), at1, time);
            }
            // The second piece keeps its raised order until it is home; subtracting 400 then
            // brings its net change to zero.
            DelayCallU::DelayCall(Owner(), time, [piece2] {
                if (ElementSprite* second = piece2.Get()) second->AddOrder(-kLiftedLayer);
            });
        });
    };
    // As with a real swap, the show starts when the glove has appeared, or through a zero delay
    // when it has no clip.
    if (ClipPlayer* clips = ClipsOf(glove))
        clips->Play("appear", {.onComplete = OwnedCallback<>(*clips, appeared)});
    else
        DelayCallU::DelayCall(Owner(), 0, appeared);
}

}  // namespace vr

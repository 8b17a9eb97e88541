/*
 * Runs a folded paper that lies over a square of cells and opens a layer with each accepted hit.
 * Init claims the cells in unfolding order, and the layers left decide where in that order the
 * covered part begins. Attacked lowers ShowHp, brings Hp in line with the planes' locks, frees the
 * uncovered cells and closes the paper until nextHitTime. The last hit leads through Finish to
 * Collected, which sends an icon to the goal. Delayed steps compare returnToPoolTimes, so those
 * left over from an earlier use do nothing.
 */
#include "elements/layers/Origami.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfigU.h"
#include "core/BoardKinds.h"
#include "core/BoardOrder.h"
#include "core/DirectionTurn.h"
#include "core/ObjectPool.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>

namespace vr {

VR_REGISTER_COMPONENT(Origami)

VR_BOARD_KIND(GroundType::Paper, GroundType::Paper, .folder = "Origami/", .art = {"Origami"}, .spineFolder = "Origami/",
              .goal = LevelCollectType::Origami, .goalPicture = "Origami1", .unlockPicture = "Origami",
              .palette = "Origami")

namespace {

constexpr int kCells = OrigamiU::kSide * OrigamiU::kSide;
constexpr std::string_view kFoldSound = "LevelScene/Origami_Fold";
constexpr std::string_view kFinishSound = "LevelScene/Origami_Finish";
constexpr std::string_view kCollectClip = "collect";
constexpr float kFoldParticleDelay = 1.0f;
constexpr float kCatDelay = 0.5f;
// The collect effect starts 0.67 s after the last hit and is put away at 1.33 s, the same time
// ClosedFor gives for a hit on one layer.
constexpr float kEffectDelay = 2.0f / 3.0f;
// After the effect starts, how long until it is put away and the origami counted.
constexpr float kEffectLife = 4.0f / 3.0f - kEffectDelay;
constexpr int kEffectRaise = 4000;
constexpr int kFlyGoalLayer = 13;
constexpr float kFlyGoalScale = 0.94936705f;

// How long the paper is closed after a hit that found it with that many layers.
float ClosedFor(int showHp) {
    switch (showHp) {
        case 4:
        case 1:
            return 4.0f / 3.0f;
        case 3:
            return 1.5f;
        case 2:
            return 5.0f / 3.0f;
        default:
            return 1.0f;
    }
}

// The change is added to each renderer's own order, which keeps their order among themselves and
// lets the opposite delta undo it exactly.
void Raise(Node& node, int delta) {
    for (Renderable* renderer : node.GetAllInChildren<Renderable>(true)) renderer->sortingOrder += delta;
}

}  // namespace

std::string Origami::FoldParticleName(int hp) { return "Origami/OrigamiParticle_Create" + std::to_string(hp); }

// The first position in the unfolding order that is still covered. With 3 layers positions 0 to 7
// are bare, with 2 layers 0 to 11, with 1 layer 0 to 13; with none the result is kCells, past the
// last cell.
int Origami::FirstCovered(int showHp) {
    if (showHp >= 4) return 0;
    switch (showHp) {
        case 3:
            return 8;
        case 2:
            return 12;
        case 1:
            return 14;
        default:
            return kCells;
    }
}

float Origami::GameNow() const { return static_cast<float>(GetWorld().Clock().time); }

// The cell's place in the unfolding order, or -1 when the paper doesn't lie over it.
int Origami::UnlockIndex(int cell) const {
    auto at = std::ranges::find(areaIndexList, cell);
    return at == areaIndexList.end() ? -1 : static_cast<int>(at - areaIndexList.begin());
}

int Origami::GetRotateByDirection() const {
    return static_cast<int>(DirectionTurn::Degrees(DirectionType::Up, direction));
}

void Origami::Init(std::shared_ptr<OrigamiConfig> origamiConfig) {
    config = std::move(origamiConfig);
    if (!config) {
        Log::Error("Origami without a record");
        return;
    }
    areaIndexList = OrigamiU::GetAreaIndexList_hasUnlockOrder(config->leftUpIndex, config->direction);
    direction = config->direction;
    // A reused origami may hold a closing time from its earlier life; zero lets it take hits at
    // once.
    nextHitTime = 0;
    GetNode().SetLocalRotation(static_cast<float>(GetRotateByDirection()));
    // A direction that yields no full square leaves the list empty. No cell is claimed then, and
    // Contains is false for every cell.
    if (areaIndexList.size() != static_cast<size_t>(kCells)) {
        Log::Error("Origami at {} has no unfolding direction ({}){}", config->leftUpIndex,
                   static_cast<int>(config->direction), LevelConfigU::FileNote());
        areaIndexList.clear();
        return;
    }
    // The last cell to be uncovered stands for the whole paper; the closing effect and the goal
    // icon start from it.
    tileIndex = areaIndexList.back();
    IsHidden(false);
    for (int cell : areaIndexList) {
        Tile* tile = TileMgr::GetTile(cell);
        if (!tile || tile->isTileBare) continue;
        // Another ground already in the cell keeps its place, so the origami may hold fewer cells
        // than its list names.
        if (tile->groundSprite.IsSet() && tile->groundSprite.Get() != this) {
            Log::Error("Origami at {} lies over the ground of {}; that cell keeps its own", config->leftUpIndex, cell);
            continue;
        }
        // All claimed cells point to this one object, so a hit on any of them wears the same
        // layers.
        tile->groundSprite = this;
        TileMgr::NoteChange();
    }
}

// Only turns the paper to the record's direction; it claims no cells and sets no hit points.
void Origami::Init_Edit(const OrigamiConfig& record) {
    direction = record.direction;
    GetNode().SetLocalRotation(static_cast<float>(GetRotateByDirection()));
}

// Judged by the shown layers, so a cell counts as covered until a hit has really landed, whatever
// planes have reserved.
bool Origami::Contains(int cell) const {
    const int index = UnlockIndex(cell);
    return index != -1 && index >= FirstCovered(ShowHp());
}

void Origami::ReleaseUncoveredCells() {
    // The limit is needed because FirstCovered can return kCells while the list is empty.
    const int first = std::min(FirstCovered(ShowHp()), static_cast<int>(areaIndexList.size()));
    for (int i = 0; i < first; ++i)
        if (Tile* tile = TileMgr::GetTile(areaIndexList[static_cast<size_t>(i)]);
            tile && tile->groundSprite.Get() == this) {
            tile->groundSprite = nullptr;
            TileMgr::NoteChange();
        }
}

// Uses Hp, which already leaves out hits reserved by planes, so a new plane aims at cells that
// will still be covered when those land. With 3 layers shown and one lock, Hp is 2 and only
// positions from 12 on qualify, though Contains still accepts those from 8.
bool Origami::GridCanlock(int cell) const {
    if (!IsShowHp_CanBeAttack()) return false;
    if (Hp() > 3) return true;
    const int index = UnlockIndex(cell);
    switch (Hp()) {
        case 1:
            return index >= 14;
        case 2:
            return index >= 12;
        case 3:
            return index >= 8;
        default:
            return true;
    }
}

// Hp is what remains once every reserved hit has landed: 3 layers shown with 1 lock gives 2.
void Origami::RefreshHp() { Hp(ShowHp() - LockCount()); }

void Origami::Preload() {
    GroundSprite::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Fold particles are named by the layers left after a hit, so the full count never needs one
    // and the loop stops below excel.Hp.
    for (int n = 1; n < excel.Hp; ++n) effects->SetGroundParticlePool(FoldParticleName(n));
    effects->SetGroundParticlePool(kCatParticle);
    effects->SetGroundSpinePool(kCollectEffect);
}

// Both hit tests also wait for nextHitTime, so the paper is no target while a fold is playing.
bool Origami::IsHp_CanBeAttack(bool isSide) const {
    return GameNow() >= nextHitTime && GroundSprite::IsHp_CanBeAttack(isSide);
}

bool Origami::IsShowHp_CanBeAttack() const { return GameNow() >= nextHitTime && GroundSprite::IsShowHp_CanBeAttack(); }

int Origami::GetPlaneTargetWeight(int targetIndex) {
    // Cells already unfolded, or about to be by reserved hits, weigh nothing as a plane's target.
    return GridCanlock(targetIndex) ? GroundSprite::GetPlaneTargetWeight(targetIndex) : 0;
}

bool Origami::Attacked() {
    if (!IsShowHp_CanBeAttack()) {
        // Closed while a fold plays: only a plane's reservation is let go.
        if (isPlaneLock && LockCount() > 0) {
            LockCount(LockCount() - 1);
            // The hit does no damage here, so dropping the lock gives its point back to Hp: 2
            // shown with 1 lock goes from Hp 1 to 2.
            RefreshHp();
            if (LockCount() == 0) isPlaneLock = false;
        }
        return false;
    }
    // The lock goes before the layer does, so the hit isn't taken off twice. With 3 shown, 1 lock
    // and Hp 2, the lock falls to 0, ShowHp to 2, and Hp stays 2.
    ReleasePlaneLock();
    // Sound, clip and closing time all depend on the layers the hit found, so the number is kept
    // before ShowHp drops.
    const int layers = ShowHp();
    AudioMgr::PlaySound(layers >= 2 && layers <= 4 ? kFoldSound : kFinishSound, 1.0f);
    static constexpr std::array<std::string_view, 4> kBreakClips = {"break1", "break2", "break3", "break4"};
    // The clip's number is the layer count found: 3 layers take index 2, break3. Any count outside
    // 2 to 4 plays break1.
    PlayAnimation(kBreakClips[static_cast<size_t>(layers >= 2 && layers <= 4 ? layers - 1 : 0)]);
    nextHitTime = GameNow() + ClosedFor(layers);
    ShowHp(ShowHp() - 1);
    RefreshHp();
    UpdateElementSprite();
    // Must follow the drop of ShowHp, from which the bare cells are worked out.
    ReleaseUncoveredCells();
    PlayFoldParticle();
    if (ShowHp() == 0) Finish();
    return true;
}

void Origami::PlayFoldParticle() {
    const int layers = ShowHp();
    if (layers <= 0) return;
    auto cellAt = [this](int index) { return MapU::GetTilePosition(areaIndexList[static_cast<size_t>(index)]); };
    glm::vec3 at{0.0f};
    if (areaIndexList.size() == static_cast<size_t>(kCells)) {
        // Each particle stands midway between two cells of the unfolding order, chosen by the
        // layers left. The point is fixed now, before the delay.
        if (layers == 3) at = (cellAt(13) + cellAt(10)) * 0.5f;
        if (layers == 2) at = (cellAt(12) + cellAt(14)) * 0.5f;
        if (layers == 1) at = (cellAt(15) + cellAt(14)) * 0.5f;
    }
    const int recycled = returnToPoolTimes;
    After(kFoldParticleDelay, [this, at, recycled] {
        EffectPool* effects = EffectPool::Instance();
        // Hits on two to four layers close the paper for at least 1.33 s, longer than this
        // one-second wait, so no further accepted hit changes ShowHp before the particle's name is
        // built from it.
        if (returnToPoolTimes != recycled || ShowHp() <= 0 || !effects) return;
        Node* fold = EffectPool::Spawn(effects->GetGroundParticlePool(FoldParticleName(ShowHp())), at);
        if (!fold) return;
        const float degrees = static_cast<float>(GetRotateByDirection());
        fold->SetLocalRotation(degrees);
        // The node is turned in degrees, while the emitters take radians. Equal ends of the range
        // give every particle the same turn as the paper.
        const float radians = glm::radians(degrees);
        for (ParticleEmitter* emitter : fold->GetAllInChildren<ParticleEmitter>(true))
            emitter->startRotation = {radians, radians};
    });
}

void Origami::Finish() {
    const int recycled = returnToPoolTimes;
    // The position is taken at once and handed to both delayed steps, so neither depends on
    // tileIndex later.
    const glm::vec3 at = MapU::GetTilePosition(tileIndex);
    After(kCatDelay, [this, recycled, at] {
        EffectPool* effects = EffectPool::Instance();
        if (returnToPoolTimes == recycled && effects)
            EffectPool::Spawn(effects->GetGroundParticlePool(kCatParticle), at);
    });
    After(kEffectDelay, [this, recycled, at] {
        if (returnToPoolTimes != recycled) return;
        EffectPool* effects = EffectPool::Instance();
        ObjectPool* pool = effects ? effects->GetGroundSpinePool(kCollectEffect) : nullptr;
        Node* effect = pool ? pool->ApplyObject(true) : nullptr;
        if (effect) {
            effect->SetWorldPosition(at);
            Raise(*effect, kEffectRaise);
            if (auto* clips = effect->Get<ClipPlayer>()) {
                clips->Play(kCollectClip, {.normalizedTime = 0, .loop = false});
                clips->Advance(0);
            }
        }
        MarkDestryAndReturnPool();
        Ref<Node> effectRef = effect;
        Ref<ObjectPool> poolRef = pool;
        After(kEffectLife, [this, effectRef, poolRef] {
            if (effectRef) {
                // The raise is undone before the effect returns to its pool; otherwise each reuse
                // would add another 4000 to its order.
                Raise(*effectRef, -kEffectRaise);
                if (poolRef) poolRef->ReturnObject(*effectRef);
            }
            // Outside the check on the effect, so the origami goes on to its goal even when no
            // effect could be spawned.
            Collected();
        });
    });
}

void Origami::Collected() {
    // Nothing flies when the goal no longer needs origami or has no slot on the panel.
    if (!LevelTargetMgr::IsNeedCollect(collectType, false)) return;
    const int slot = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (slot == -1) return;
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(collectType) : nullptr;
    Node* icon = pool ? pool->ApplyObject(false) : nullptr;
    LevelLogic* logic = LevelLogic::Instance();
    if (!icon || !logic) return;
    icon->SetWorldPosition(MapU::GetTilePosition(tileIndex));
    icon->SetLocalScale(kFlyGoalScale);
    icon->SetLayer(kFlyGoalLayer);
    // A sorting group orders the whole icon at once; a single renderer is used only when there is
    // no group.
    if (auto* group = icon->Get<SortingGroup>())
        group->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    else if (auto* renderer = icon->Get<Renderable>())
        renderer->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    // Shown only after place, scale, layer and order are set, so it doesn't appear where its last
    // use left it.
    icon->SetActive(true);
    logic->MoveToUIGoalItem(icon, collectType, slot, true, true);
    // Counted as the flight starts, not when the icon reaches the panel.
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
}

}  // namespace vr

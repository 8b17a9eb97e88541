// Carpet spreading: a match with a piece on carpet lays carpet on every cell of the match, and a hit told to
// spread it lays carpet on the cell it lands on. Each new carpet cell counts once towards the carpet goal.
#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Carpet.h"
#include "elements/main/FlexSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>
#include <cstdlib>

namespace vr {

namespace {

// Delays are written as frames of a sixtieth of a second and turned into seconds with this. The
// gold pieces come after 3 frames, or 0.05 s, and the carpet after 6, or 0.1 s, whatever the real
// frame rate is.
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr float kGoldPieceFrames = 3;
constexpr float kCarpetLaidFrames = 6;
constexpr float kSpreadAnimSpeed = 4;
constexpr std::string_view kSpreadClip = "active5";
constexpr std::string_view kGoldPieceEffect = "GoldPiece/GoldPieceParticle";
constexpr std::string_view kCarpetSound = "LevelScene/SFX_Elements_Carpet";
// How long a gold-piece effect stays before it goes back to its pool.
constexpr float kEffectLife = 1.0f;

// An empty cell lets the ground be changed. A Bird does so too, even when its
// Excel_IsCanEffectGround says no, which is why the kind is tested first.
bool ActsOnGround(const ElementSprite* element) {
    if (!element) return true;
    auto* flex = dynamic_cast<const FlexSprite*>(element);
    return (flex && flex->flexType == FlexElementType::Bird) || element->Excel_IsCanEffectGround();
}

// An effect from the pool at the cell, handed back after a while; none when the pool has none.
Node* ShowEffect(Component& owner, ObjectPool* pool, int tileIndex) {
    Node* effect = pool ? pool->ApplyObject(true) : nullptr;
    if (!effect) return nullptr;
    effect->SetWorldPosition(MapU::GetTilePosition(tileIndex));
    // The callback runs a second later, so it holds Refs and tests both again instead of trusting
    // the raw pointers.
    Ref<Node> effectRef = effect;
    Ref<ObjectPool> poolRef = pool;
    owner.After(kEffectLife, [effectRef, poolRef] {
        if (effectRef && poolRef) poolRef->ReturnObject(*effectRef);
    });
    return effect;
}

}  // namespace

// With needCarpet true the cell must already have carpet, with false it must not. Unlike
// CarpetRefused, this makes no exception for a Bird.
bool LevelLogic::CanCreateCarpet(const Tile* tile, bool needCarpet) const {
    // The null test has to stay first, since the calls after it go through the tile.
    if (TileEx::IsNullOrBare(tile) || tile->IsSkyed() || tile->IsCovered() || tile->IsSurround()) return false;
    if (GroundU::IsCarpet(tile->tileIndex) != needCarpet) return false;
    const ElementSprite* element = tile->elementSprite.Get();
    return !element || element->Excel_IsCanEffectGround();
}

// Answers true when no carpet may be laid. It changes nothing, and both ways of creating carpet
// ask it first.
bool LevelLogic::CarpetRefused(int tileIndex, bool animated) const {
    const Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile) || tile->IsStatus_Locked_Or_Skyed()) return true;
    // Always returns true, so a refusal can be logged and returned in one statement. The log line
    // appears only with DebugCarpet on.
    auto refuse = [this, tileIndex](std::string_view why) {
        if (DebugCarpet) Log::Info("创建地毯 {} {}", tileIndex, why);
        return true;
    };
    auto record = levelConfig ? levelConfig->GetTileConfig(tileIndex) : nullptr;
    if (record && record->IsBareTile()) return refuse("是空洞！");
    if (GroundU::IsCarpet(tileIndex)) return refuse("已存在！");
    // A blanket showing 2 or more keeps the carpet off; at 1 or less it no longer stands in the
    // way.
    if (Blanket* blanket = dynamic_cast<Blanket*>(TileMgr::GetGround(tileIndex)); blanket && blanket->ShowHp() > 1) {
        if (DebugCarpet) Log::Info("创建地毯 {} 是冰片 冰片Hp：{} 已存在！", tileIndex, blanket->Hp());
        return true;
    }
    if (!ActsOnGround(tile->elementSprite.Get())) return refuse("元素消除时不能作用地面层（地毯、冰片）！");
    if (tile->IsCovered()) return refuse("有覆盖层！");
    if (tile->IsSurround()) return refuse("有环绕层！");
    // Only the animated way looks at the waiting list. The direct way may lay carpet on a waiting
    // cell, and CreateCarpet's delayed step allows for that.
    if (animated && std::ranges::find(waitCreateCarpetIndexList, tileIndex) != waitCreateCarpetIndexList.end())
        return refuse("有等待创建地毯！");
    return false;
}

// Shows the spread at once and lays the carpet by a delayed call. A missing effect manager, pool
// or clip player costs only the show.
void LevelLogic::CreateCarpet(int sourceTileIndex, int targetTileIndex) {
    (void)sourceTileIndex;
    if (CarpetRefused(targetTileIndex, true)) return;
    EffectPool* effects = EffectPool::Instance();
    // The spread is shown only until the carpet itself is laid.
    Ref<ObjectPool> spreadPool = effects ? effects->GetGroundParticlePool(GroundType::Carpet) : nullptr;
    Ref<Node> spread = spreadPool ? spreadPool->ApplyObject(true) : nullptr;
    if (spread) {
        spread->SetWorldPosition(MapU::GetTilePosition(targetTileIndex));
        if (auto* player = spread->Get<ClipPlayer>()) {
            player->speed = kSpreadAnimSpeed;
            player->Play(kSpreadClip, {.normalizedTime = 0, .layer = 0, .loop = false});
        }
    }
    // Noted before the delays start, so a second animated request for this cell in the meantime is
    // refused and the goal is not counted twice.
    waitCreateCarpetIndexList.push_back(targetTileIndex);
    After(kGoldPieceFrames * kFixedFrame, [this, targetTileIndex] {
        // The gold pieces are decoration: when no level warmed them they are left out, and the carpet still comes.
        EffectPool* effects = EffectPool::Instance();
        ShowEffect(*this, effects ? effects->FindGroundParticlePool(kGoldPieceEffect) : nullptr, targetTileIndex);
    });
    After(kCarpetLaidFrames * kFixedFrame, [this, targetTileIndex, spread, spreadPool] {
        // The spread goes back to its pool even when the carpet turns out to be there already.
        if (spread && spreadPool) spreadPool->ReturnObject(*spread);
        // Asked again because CreateCarpetWithoutAnim may have laid carpet here during the six
        // frames; a second LayCarpet would count the cell twice.
        if (!GroundU::IsCarpet(targetTileIndex)) LayCarpet(targetTileIndex);
    });
}

void LevelLogic::CreateCarpetWithoutAnim(int tileIndex) {
    if (CarpetRefused(tileIndex, false)) return;
    LayCarpet(tileIndex);
}

// Does not test the cell itself, so callers must make sure that it has no carpet yet.
void LevelLogic::LayCarpet(int tileIndex) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetGroundPool(GroundType::Carpet) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    Carpet* carpet = node ? node->Get<Carpet>() : nullptr;
    // Leaves before the goal is touched, so a carpet that could not be made is not counted.
    if (!carpet) {
        Log::Error("No carpet to lay on {}", tileIndex);
        return;
    }
    // The count goes up before the notice is sent, so the goal display refreshes from the new
    // number.
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::Carpet);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", LevelTargetUI::GetLevelTargetIndex(LevelCollectType::Carpet),
                                  false);
    // Registered before the refreshes below, so that the neighbours and the new piece update with
    // this cell already known as carpet.
    GroundU::AddCarpet(tileIndex, carpet);
    carpet->tileIndex = tileIndex;
    carpet->GetNode().SetWorldPosition(MapU::GetTilePosition(tileIndex));
    // Diagonal neighbours are included; those without carpet are passed over.
    for (int near : TileU::GetIndexList_Near8(tileIndex))
        if (Carpet* other = GroundU::GetCarpet(near)) other->RefreshTile();
    carpet->RefreshTile();
    AudioMgr::PlaySound(kCarpetSound, 1.0f);
}

// Distance is rows plus columns, without diagonals. From row 4, column 4 a source at row 6, column
// 5 is 2 + 1 = 3 away. The answer is -1 for an empty list.
int LevelLogic::getNearesTileIndex(const std::vector<int>& sourceTileIndexList, int tileIndex) {
    int best = QMC::kRowMax;
    int answer = -1;
    for (int source : sourceTileIndexList) {
        const int distance = std::abs(TileU::GetRow(source) - TileU::GetRow(tileIndex)) +
                             std::abs(TileU::GetCol(source) - TileU::GetCol(tileIndex));
        // The strict comparison keeps the earlier source on a tie. As best starts at kRowMax, a
        // source that far away or farther is not chosen, and -1 comes back if there is no nearer
        // one.
        if (distance < best) {
            best = distance;
            answer = source;
        }
    }
    return answer;
}

}  // namespace vr

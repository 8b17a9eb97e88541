#include "play/specials/MapBombU.h"

#include "app/GameMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/Bird.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/SpecialSprite.h"
#include "services/ABMgr.h"

#include <algorithm>
#include <cmath>

namespace vr {

namespace {

Tweens* TweensNow() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? Tweens::Of(engine->GetWorld()) : nullptr;
}

constexpr float kOuterRingDelay = 0.13333334f;
constexpr float kHitDropHold = 0.3f;

// How a piece near a bomb is thrown out and shrinks away as the shock wave passes it.
struct Push {
    float pushDelay, shrinkDelay, endScale;
};

bool PushOf(int a, int b, Push& push) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    struct Row {
        int lo, hi, frames, shrinkFrames;
        float endScale;
    };
    static constexpr Row kRows[] = {
        {0, 1, 1, 9, 0.35f},  {1, 1, 2, 10, 0.35f}, {0, 2, 3, 11, 0.45f}, {1, 2, 4, 12, 0.45f}, {2, 2, 5, 13, 0.45f},
        {0, 3, 5, 13, 0.45f}, {1, 3, 6, 14, 0.45f}, {2, 3, 7, 15, 0.45f}, {0, 4, 7, 15, 0.45f}, {1, 4, 7, 15, 0.45f},
        {3, 3, 8, 16, 0.45f}, {2, 4, 8, 16, 0.45f}, {3, 4, 9, 17, 0.45f}, {4, 4, 10, 18, 0.45f}};
    for (const Row& row : kRows)
        if (row.lo == lo && row.hi == hi) {
            push = {row.frames / 60.0f, row.shrinkFrames / 60.0f, row.endScale};
            return true;
        }
    return false;
}

void SetAnimator(ElementSprite* piece, bool on) {
    if (ClipPlayer* clips = piece ? piece->animator.Get() : nullptr) clips->SetEnabled(on);
}

bool IsOpenGoal(const ElementSprite& piece) {
    return LevelTargetMgr::IsNeedCollect(piece.collectType, false) || LevelLogicU::IsNeedCollect(piece.collectType);
}

template <typename T>
bool TakeOne(std::vector<T>& list, const T& value) {
    auto at = std::ranges::find(list, value);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace

int MapBombU::DisKey(int dr, int dc) {
    const int a = std::abs(dr), b = std::abs(dc);
    return std::max(a, b) * 1000 + std::min(a, b);
}

void MapBombU::AddEventToDic(RingActions& deleCallDic, int disKey, std::function<void()> delayCall) {
    for (auto& [key, action] : deleCallDic)
        if (key == disKey) {
            action = [first = std::move(action), then = std::move(delayCall)] {
                first();
                then();
            };
            return;
        }
    deleCallDic.emplace_back(disKey, std::move(delayCall));
}

std::function<void()> MapBombU::EmptyCellHit(int cell, int centre, bool isCreateCarpet) {
    return [cell, centre, isCreateCarpet] {
        if (TileMgr::IsCovered(cell)) {
            MapDestroyU::DestroyCover(cell);
        } else if (TileMgr::IsSurround(cell)) {
            MapDestroyU::DestroySurround(cell);
        } else {
            if (isCreateCarpet)
                if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateCarpet(centre, cell);
            MapDestroyU::DestroyGroundElement(cell);
        }
    };
}

namespace {

// One square blast while it is being laid out: what it was given, and the cells of its square sorted before anything
// goes off.
struct Blast {
    glm::vec3 position;
    int centre, r0, c0, R, mapRow, mapCol;
    bool isCreateCarpet, hasAttacker;
    const MapBombU::RangeWave& wave;
    // The pieces it hits (each reserved once, by its first cell), the cells with nothing to hit, and the cells of
    // obstacles that are closed to it there.
    std::vector<Ref<ElementSprite>> hitElements;
    std::vector<int> hitCells, emptyCells, blockedCells;
    MapBombU::RingActions rings;
    std::vector<Ref<SkySprite>> hitSkies;

    bool OnBoard(int r, int c) const { return r >= 0 && c >= 0 && r < mapRow && c < mapCol; }

    // Reserves every hit first, so that nothing else claims them while the rings go off.
    void Reserve(ElementSprite* attacker, float now) {
        std::vector<int>* colourHits =
            attacker && attacker->isSpecialCreateByColor ? attacker->allSpecialBombCreateByColorDestroy.get() : nullptr;
        for (int dc = -R; dc <= R; ++dc)
            for (int dr = -R; dr <= R; ++dr) {
                const int r = r0 + dr, c = c0 + dc;
                if (!OnBoard(r, c)) continue;
                const int cell = TileU::GetIndex(r, c);
                if (wave.bombDropTime > 0) TileMgr::SetDropTime(cell, now + wave.bombDropTime);
                ElementSprite* e = TileMgr::GetElementSprite(cell);
                if (!e || IsA<Bird>(e)) {
                    emptyCells.push_back(cell);
                    continue;
                }
                if (colourHits && std::ranges::find(*colourHits, cell) != colourHits->end()) continue;
                if (colourHits) {
                    auto* large = IsA<LargeSprite>(e) ? static_cast<LargeSprite*>(e) : nullptr;
                    if (large && e->Excel_IsAtkRemoveDuplicate())
                        colourHits->insert(colourHits->end(), large->areaIndexList.begin(), large->areaIndexList.end());
                    else
                        colourHits->push_back(cell);
                }
                const Ref<ElementSprite> ref(*e);
                bool asPlain = false;
                if (IsA<LargeSprite>(e)) {
                    // A sky over this cell of the obstacle takes the hit; else the obstacle must be open to it here.
                    Tile* tile = TileMgr::GetTile(cell);
                    SkySprite* sky = tile ? tile->skySprite.Get() : nullptr;
                    asPlain = sky && sky->Hp() > 0 && sky->LockCount() == 0;
                    if (!asPlain && !LargeSpriteU::IsLargeElementCanAttacked(cell)) {
                        blockedCells.push_back(cell);
                        continue;
                    }
                }
                if (!asPlain && e->Excel_IsAtkRemoveDuplicate()) {
                    if (std::ranges::find(hitElements, ref) != hitElements.end() || !e->PreSubHp(cell, false)) continue;
                    hitElements.push_back(ref);
                    hitCells.push_back(cell);
                    continue;
                }
                if (e->PreSubHp(cell, false)) {
                    hitElements.push_back(ref);
                    hitCells.push_back(cell);
                }
            }
    }

    // Files one action per cell under its ring; the two rings beyond the square only shake.
    void FileRings() {
        for (int dc = -(R + 2); dc <= R + 2; ++dc)
            for (int dr = -(R + 2); dr <= R + 2; ++dr) {
                const int r = r0 + dr, c = c0 + dc;
                if (!OnBoard(r, c)) continue;
                const int cell = TileU::GetIndex(r, c);
                if (std::ranges::find(blockedCells, cell) != blockedCells.end()) continue;
                const int key = MapBombU::DisKey(dr, dc);
                ElementSprite* e = TileMgr::GetElementSprite(cell);
                Tile* tile = TileMgr::GetTile(cell);
                if (e && !IsA<Bird>(e) && std::ranges::find(hitCells, cell) != hitCells.end() &&
                    TakeOne(hitElements, Ref<ElementSprite>(*e))) {
                    TakeOne(hitCells, cell);
                    FileHit(key, *e, tile, cell, dr, dc);
                } else if (std::ranges::find(emptyCells, cell) != emptyCells.end()) {
                    FileEmpty(key, tile, cell);
                } else if (wave.showShader && e && e->excel.AttackMove == 1 && !e->IsMoving() && !e->isExchanging) {
                    FileShake(key, *e);
                }
            }
    }

    // A piece the blast hits: thrown out of the way as the wave passes (where it may be), then exploded in its ring.
    void FileHit(int key, ElementSprite& e, Tile* tile, int cell, int dr, int dc) {
        // A special is not pushed out of sight: the hit sets it off, and a hidden special's animations never
        // finish, so it would hold its cell, and the board, for good.
        if (wave.showShader && cell != centre && e.excel.AttackMove == 1 && IsA<FlexSprite>(&e) &&
            !IsA<SpecialSprite>(&e) && tile && !tile->IsSCS())
            PushAside(e, dr, dc);
        const Ref<ElementSprite> piece(e);
        const int recycled = e.returnToPoolTimes;
        MapBombU::AddEventToDic(
            rings, key, [piece, recycled, cell, isCreateCarpet = isCreateCarpet, hasAttacker = hasAttacker] {
                ElementSprite* p = piece.Get();
                LevelLogic* l = LevelLogic::Instance();
                if (!p || !l || p->returnToPoolTimes != recycled) return;
                if (p->IsMoving()) Log::Error("Error:ExplodeElementSprite IsMoving");
                const int at = p->tileIndex;
                l->ExplodeElementSprite_WithBreakParticle(cell, p, isCreateCarpet, 0, true, true, false);
                TileMgr::SetDropTime(cell, TimeU::GameSeconds() + kHitDropHold);
                if (IsA<LargeSprite>(p)) return;
                SetAnimator(p, true);
                if (!hasAttacker)
                    if (EffectPool* effects = EffectPool::Instance())
                        EffectPool::Spawn(effects->mapGridTileHighLight.Get(), MapU::GetTilePosition(at));
            });
    }

    void PushAside(ElementSprite& e, int dr, int dc) const {
        SetAnimator(&e, false);
        const bool keep = IsA<FiveColorSprite>(&e) && IsOpenGoal(e);
        Tweens* tweens = TweensNow();
        Push push{};
        if (keep || !tweens || !PushOf(dr, dc, push)) return;
        const int er = TileU::GetRow(e.tileIndex), ec = TileU::GetCol(e.tileIndex);
        const float ox = dc == 0 ? 0 : std::copysign(QMC::kTileSizeX / 4, static_cast<float>(ec - c0));
        const float oy = dr == 0 ? 0 : std::copysign(QMC::kTileSizeY / 4, static_cast<float>(r0 - er));
        Node* node = &e.GetNode();
        tweens->Move(node, node->WorldPosition() + MapU::ToWorldUnits(glm::vec3(ox, oy, 0)), 0.13333334f)
            .SetDelay(push.pushDelay);
        tweens->Scale(node, 1.05f, 1.0f / 30).SetDelay(push.pushDelay);
        Ref<Node> hide(*node);
        tweens->Scale(node, push.endScale, 0.05f).SetDelay(push.shrinkDelay).OnComplete([hide] {
            if (Node* n = hide.Get()) n->SetActive(false);
        });
    }

    // A cell with no piece to hit: its sky, once for each sky however many cells it covers, or else its cover,
    // surround or ground.
    void FileEmpty(int key, Tile* tile, int cell) {
        if (SkySprite* sky = tile ? tile->skySprite.Get() : nullptr) {
            const Ref<SkySprite> ref(*sky);
            if (std::ranges::find(hitSkies, ref) != hitSkies.end()) return;
            hitSkies.push_back(ref);
            MapBombU::AddEventToDic(rings, key, [ref] {
                if (SkySprite* s = ref.Get()) {
                    s->LockCount(s->LockCount() + 1);
                    s->Attacked();
                }
            });
            return;
        }
        MapBombU::AddEventToDic(rings, key, MapBombU::EmptyCellHit(cell, centre, isCreateCarpet));
    }

    // A piece the blast does not hit, nudged away from its centre and back as the ripple passes.
    void FileShake(int key, ElementSprite& e) {
        const Ref<ElementSprite> piece(e);
        MapBombU::AddEventToDic(rings, key, [piece, position = position] {
            ElementSprite* p = piece.Get();
            Tweens* tweens = TweensNow();
            if (!p || !tweens || p->IsMoving() || p->isExchanging) return;
            // The piece may have fallen to another cell since the blast: it is nudged from, and comes back to, the
            // cell it stands on now. The nudge is in board units: a special set off meanwhile leaves from the same
            // place on the board on every screen.
            const glm::vec3 home = MapU::GetTilePosition(p->tileIndex);
            const glm::vec3 d = MapU::ToBoardUnits(home - position);
            const float length = glm::length(d);
            const glm::vec3 u = length <= 1e-5f ? glm::vec3(0) : d / length;
            const float scale = length == 0 ? 1 : length;
            Node* node = &p->GetNode();
            Ref<Node> ref(*node);
            tweens->Move(node, node->WorldPosition() + MapU::ToWorldUnits(0.5f * u / scale), 0.1f)
                .OnComplete([ref, home] {
                    if (Node* n = ref.Get())
                        if (Tweens* t = TweensNow()) t->Move(n, home, 0.2f);
                });
        });
    }

    // Each ring after its delay, the centre at once; the combo counts as going on until the last ring has landed.
    void Schedule() {
        const bool quick = ABMgr::abVersion_SpecialBombEffect() == 1;
        const float g = quick ? 0.05f : 0.1f, h = quick ? 0.05f : 0.2f;
        float longest = 0;
        for (auto& [key, action] : rings) {
            const int m = key / 1000, o = key % 1000;
            float delay = 0;
            if (key != 0) delay = m > R ? kOuterRingDelay : h + g * (std::sqrt(static_cast<float>(m * m + o * o)) - 1);
            longest = std::max(longest, delay);
            DelayCallU::DelayCall(delay, std::move(action));
        }
        DelayCallU::DelayCall(longest, [] { --GameMgr::totalActivatingComboCount(); });
    }
};

}  // namespace

void MapBombU::BombRange(glm::vec3 position, int tileIndex, ElementSprite* attackerElementSprite, int rangeMax,
                         bool isCreateCarpet, const RangeWave& wave) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return;
    ++GameMgr::totalActivatingComboCount();
    const float now = TimeU::GameSeconds();
    GameMgr::lastActiveSpecialElementTime() = now;
    if (wave.showShader)
        DelayCallU::DelayCall(wave.shaderDelay, [position, wave] {
            BombWavesControll::ShowWaves(position, wave.raduis, wave.shakeSize, wave.waveSpeed, 2);
        });

    Blast blast{.position = position,
                .centre = tileIndex,
                .r0 = TileU::GetRow(tileIndex),
                .c0 = TileU::GetCol(tileIndex),
                .R = rangeMax,
                .mapRow = logic->levelConfig->mapRow,
                .mapCol = logic->levelConfig->mapCol,
                .isCreateCarpet = isCreateCarpet,
                .hasAttacker = attackerElementSprite != nullptr,
                .wave = wave};
    blast.Reserve(attackerElementSprite, now);
    blast.FileRings();
    blast.Schedule();
}

}  // namespace vr

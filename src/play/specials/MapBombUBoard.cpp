// The whole-board blasts: every cell of the board, in groups outward from the blast's centre, each group a little
// later the further it lies.
#include "app/GameMgr.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/Bird.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/MapBombU.h"

#include <algorithm>
#include <memory>

namespace vr {

namespace {

// Answers null while there is no engine, so the caller has to test the result; BombAll then leaves
// out the push and still hits the pieces.
Tweens* TweensNow() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? Tweens::Of(engine->GetWorld()) : nullptr;
}

constexpr std::string_view kBurst = "Total/DoubleColorExplode";
constexpr std::string_view kCakeBurst = "CakeBomb/CakeParticle_RibbonsBomb";
// The scan reaches ten cells each way, which covers the whole board from any cell of it.
constexpr int kReach = 10;
// Taken off the distance before it is divided by a speed, so the nearest cells go almost at once:
// 1 unit away gives (1 - 0.9) / 20 = 0.005 seconds, 2.9 units away gives 0.1. The centre itself
// comes out negative, -0.045, which FireRings deals with.
constexpr float kRingLead = 0.9f;
// Board units a second. BombAll uses the first for its rings whatever they hold; BombAllByCake
// uses the second for a ring whose delay is set by a piece.
constexpr float kEmptyRingSpeed = 20, kPieceRingSpeed = 34;
// BombAll adds this both to the push and to the ring delays, so a piece starts to move at the
// moment its ring fires. Change one use and the other has to follow.
constexpr float kAllRingDelay = 0.085f;
constexpr float kPushDistance = 1.5f, kPushTime = 0.05f;

// Does nothing for a null piece or for one without an animator.
void SetAnimator(ElementSprite* piece, bool on) {
    if (ClipPlayer* clips = piece ? piece->animator.Get() : nullptr) clips->SetEnabled(on);
}

bool IsOpenGoal(const ElementSprite& piece) {
    return LevelTargetMgr::IsNeedCollect(piece.collectType, false) || LevelLogicU::IsNeedCollect(piece.collectType);
}

// How far apart two world positions on the board are, in board units: rings as far from the blast land together on
// every screen.
float Distance2D(glm::vec3 a, glm::vec3 b) { return MapU::BoardDistance(b, a); }

// One hit list entry taken out, if it is there.
bool TakeOne(std::vector<Ref<ElementSprite>>& list, ElementSprite* element) {
    // Takes out the first match and leaves further entries of the same piece, so a piece listed
    // three times can be hit from three cells. The element must not be null.
    auto at = std::ranges::find(list, Ref<ElementSprite>(*element));
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

// A hit that a blast files for later: nothing when the piece has gone back to its pool meanwhile.
template <typename F>
std::function<void()> OnPiece(ElementSprite* element, F hit) {
    const Ref<ElementSprite> piece(*element);
    // Pieces are reused, so a live reference is not proof enough. The count of returns to the pool
    // tells whether this is still the same use of the object when the hit comes due.
    const int life = element->returnToPoolTimes;
    return [piece, life, hit] {
        ElementSprite* p = piece.Get();
        LevelLogic* logic = LevelLogic::Instance();
        if (!p || !logic || p->returnToPoolTimes != life) return;
        hit(*logic, *p);
    };
}

struct Board {
    int rows = 0, cols = 0;
    bool On(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }
};

// A size of 0 x 0 stands for a level or configuration that is not there; both blasts then leave
// before they touch a counter or a piece.
Board BoardSize() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return {};
    return {logic->levelConfig->mapRow, logic->levelConfig->mapCol};
}

// Fires each ring after its delay and answers the longest.
float FireRings(MapBombU::RingActions& rings, const OrderedMap<int, float>& delays, float extra) {
    float longest = 0;
    for (auto& [key, action] : rings) {
        // A ring without a recorded delay counts from 0, and a negative sum is raised to 0. A
        // delay without actions is passed over, since the loop goes through the rings.
        const float* ring = delays.Find(key);
        const float delay = std::max(0.0f, (ring ? *ring : 0) + extra);
        longest = std::max(longest, delay);
        // The action is moved out of the map, so a set of rings can be fired once.
        DelayCallU::DelayCall(delay, std::move(action));
    }
    return longest;
}

}  // namespace

// Leaves one entry for each piece that takes a single hit a blast. The walk runs from the back so
// that an erase does not shift the entries still to be visited: of A, B, A the last A stays and
// the first goes. The flags must be clear on entry.
void MapBombU::RemoveDuplicate(std::vector<Ref<ElementSprite>>& list) {
    for (size_t i = list.size(); i-- > 0;) {
        ElementSprite* element = list[i].Get();
        if (!element || !element->Excel_IsAtkRemoveDuplicate()) continue;
        if (!element->removeDuplicateFlag) {
            element->removeDuplicateFlag = true;
            continue;
        }
        // A dropped entry gives back one lock and one hit point. A piece listed three times gets
        // two of each back and is left paying for one hit.
        element->LockCount(element->LockCount() - 1);
        element->Hp(element->Hp() + 1);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The flags live on the pieces, so they outlast this call. One left set would make the next
    // blast drop the piece's first entry as a duplicate too.
    for (const Ref<ElementSprite>& entry : list)
        if (ElementSprite* element = entry.Get()) element->removeDuplicateFlag = false;
}

// Works in two passes: the first reserves a hit on what can be hit, the second sorts the reserved
// pieces and empty cells into rings, which fire later. Reserving before anything explodes keeps
// the choice of pieces the same for the whole blast. startX is a column and startY a row.
void MapBombU::BombAll(int startX, int startY, glm::vec3 startPos, ElementSprite*, bool isCreateCarpet, bool showBomb) {
    const Board board = BoardSize();
    if (board.rows == 0) return;
    // Stays raised until the last ring has fired; the delayed call at the end lowers it. A return
    // added between the two would leave it raised.
    ++GameMgr::totalActivatingComboCount();
    if (Engine* engine = CoreState::Current().GetEngine())
        GameMgr::lastActiveSpecialElementTime() = static_cast<float>(engine->GetWorld().Clock().time);
    if (showBomb)
        if (EffectPool* effects = EffectPool::Instance())
            EffectPool::Spawn(effects->GetSpecialParticlePool(kBurst), startPos);
    BombWavesControll::ShowWaves(startPos, 0.3f, 0.3f, 1, 4);

    // Skies take their hit at once; every other piece is reserved, once a blast however many cells it covers.
    auto hitSkies = std::make_shared<std::vector<Ref<SkySprite>>>();
    std::vector<Ref<ElementSprite>> hits;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const int cell = TileU::GetIndex(r, c);
            Tile* tile = TileMgr::GetTile(cell);
            if (!tile || tile->IsInvincible()) continue;
            // A sky shields what lies under it, so the piece on that tile is not reserved from
            // this cell. A sky over several cells is locked and struck from the first of them.
            if (SkySprite* sky = tile->skySprite.Get()) {
                const Ref<SkySprite> ref(*sky);
                if (std::ranges::find(*hitSkies, ref) != hitSkies->end()) continue;
                hitSkies->push_back(ref);
                sky->LockCount(sky->LockCount() + 1);
                sky->Attacked();
                continue;
            }
            ElementSprite* element = tile->elementSprite.Get();
            if (!element) continue;
            auto* large = IsA<LargeSprite>(element) ? static_cast<LargeSprite*>(element) : nullptr;
            // PreSubHp books the hit in advance. Where it answers false the piece is not listed,
            // and the ring pass goes past it.
            if ((!large || !large->IsLockBySky()) && element->PreSubHp(cell, false)) hits.emplace_back(*element);
        }
    // Must come before the ring pass: with several entries left, TakeOne would succeed on several
    // cells of one piece and file a hit for each.
    RemoveDuplicate(hits);

    const int centre = TileU::GetIndex(startY, startX);
    RingActions rings;
    OrderedMap<int, float> delays;
    // The first cell scanned with a given key sets the delay for its whole ring; later cells with
    // that key reuse it, so they land together.
    const auto ringDelay = [&](int key, glm::vec3 at) {
        if (!delays.Find(key)) delays[key] = (Distance2D(startPos, at) - kRingLead) / kEmptyRingSpeed;
        return *delays.Find(key);
    };
    Tweens* tweens = TweensNow();
    for (int dc = -kReach; dc <= kReach; ++dc)
        for (int dr = -kReach; dr <= kReach; ++dr) {
            const int r = startY + dr, c = startX + dc;
            if (!board.On(r, c)) continue;
            const int cell = TileU::GetIndex(r, c);
            const int key = DisKey(dr, dc);
            Tile* tile = TileMgr::GetTile(cell);
            ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
            if (!element || IsA<Bird>(element)) {
                // A bird is not hit, so the lock taken in the first pass is given back and its
                // cell is treated like an empty one.
                if (element && TakeOne(hits, element)) element->LockCount(element->LockCount() - 1);
                ringDelay(key, MapU::GetTilePosition(cell));
                SkySprite* sky = tile ? tile->skySprite.Get() : nullptr;
                // The sky here was struck in the first pass, so the cell gets no second hit.
                if (sky && std::ranges::find(*hitSkies, Ref<SkySprite>(*sky)) != hitSkies->end()) continue;
                if (tile) AddEventToDic(rings, key, EmptyCellHit(cell, centre, isCreateCarpet));
                continue;
            }
            // No entry means the piece was not reserved, or was already dealt with from another of
            // its cells.
            if (!TakeOne(hits, element)) continue;
            const glm::vec3 at = element->GetNode().WorldPosition();
            const float delay = ringDelay(key, at);
            if (IsA<LargeSprite>(element)) {
                AddEventToDic(rings, key, OnPiece(element, [cell, isCreateCarpet](LevelLogic& l, ElementSprite& p) {
                                  l.ExplodeElementSprite_Core(cell, &p, isCreateCarpet, 0, true, true, false);
                              }));
                continue;
            }
            if (element->excel.AttackMove == 1 && IsA<FlexSprite>(element) && !tile->IsSCS() && tweens) {
                // Thrown outward as the blast passes, a little less the further it stood.
                SetAnimator(element, false);
                const glm::vec3 v = MapU::ToBoardUnits(at - startPos);
                // A piece at the very centre has no outward direction. A zero vector is used
                // there, and a scale of 1 keeps the later division valid.
                const float length = glm::length(v);
                const glm::vec3 u = length <= 1e-5f ? glm::vec3(0) : v / length;
                const float scale = length == 0 ? 1 : length;
                Node* node = &element->GetNode();
                // The unit direction is divided by the distance once more, so the push shrinks
                // with it: 1.5 units for a piece 1 unit away, 0.5 for one 3 units away.
                tweens->Move(node, at + MapU::ToWorldUnits(kPushDistance * u / scale), kPushTime)
                    .SetDelay(std::max(0.0f, delay + kAllRingDelay));
            }
            AddEventToDic(rings, key, OnPiece(element, [cell, isCreateCarpet](LevelLogic& l, ElementSprite& p) {
                              SetAnimator(&p, true);
                              // A colour piece that no open goal asks for goes the animated way;
                              // one that counts towards a goal takes the core explosion, as other
                              // kinds do.
                              if (IsA<FiveColorSprite>(&p) && !IsOpenGoal(p))
                                  l.ExplodeFiveColorElementSpriteWithAnim(cell, &p, isCreateCarpet, true, true, false);
                              else
                                  l.ExplodeElementSprite_Core(cell, &p, isCreateCarpet, 0, true, true, false);
                          }));
        }

    const float longest = FireRings(rings, delays, kAllRingDelay);
    // Runs after the longest ring delay. The list of skies is held by a shared pointer because
    // this call outlives the method.
    DelayCallU::DelayCall(longest, [hitSkies] {
        hitSkies->clear();
        --GameMgr::totalActivatingComboCount();
    });
}

// The coordinates and the piece passed in are not used: the centre is the tile under startPos, and
// distances are measured from that tile's position.
void MapBombU::BombAllByCake(int, int, glm::vec3 startPos, ElementSprite*, bool isCreateCarpet, bool showBomb) {
    const Board board = BoardSize();
    if (board.rows == 0) return;
    const int centre = LevelMapU::GetTileIndexByWorldPos(startPos);
    const int r0 = TileU::GetRow(centre), c0 = TileU::GetCol(centre);
    const glm::vec3 from = MapU::GetTilePosition(centre);
    if (showBomb)
        if (EffectPool* effects = EffectPool::Instance())
            EffectPool::Spawn(effects->GetLargeParticlePool(kCakeBurst), from);

    std::vector<Ref<ElementSprite>> hits;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const int cell = TileU::GetIndex(r, c);
            ElementSprite* element = TileMgr::GetElementSprite(cell);
            if (!element) continue;
            const Ref<ElementSprite> ref(*element);
            const bool listed = std::ranges::find(hits, ref) != hits.end();
            // The duplicate test comes before PreSubHp, so a single-hit piece over four cells is
            // booked once and nothing has to be given back. Other pieces are booked and listed for
            // each cell that accepts the hit.
            if ((!listed || !element->Excel_IsAtkRemoveDuplicate()) && element->PreSubHp(cell, false))
                hits.push_back(ref);
        }

    RingActions rings;
    OrderedMap<int, float> delays;
    auto hitSkies = std::make_shared<std::vector<Ref<SkySprite>>>();
    for (int dc = -kReach; dc <= kReach; ++dc)
        for (int dr = -kReach; dr <= kReach; ++dr) {
            const int r = r0 + dr, c = c0 + dc;
            if (!board.On(r, c)) continue;
            const int cell = TileU::GetIndex(r, c);
            const int key = DisKey(dr, dc);
            Tile* tile = TileMgr::GetTile(cell);
            ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
            if (!element || IsA<Bird>(element)) {
                // A bird is never hit by a blast: its reservation is let go, as the other whole-board blast does.
                if (element && TakeOne(hits, element)) element->LockCount(element->LockCount() - 1);
                // Whichever cell of a ring is scanned first picks its speed. At 4.3 units an empty
                // cell gives 3.4 / 20 = 0.17 seconds, a piece 3.4 / 34 = 0.1.
                if (!delays.Find(key))
                    delays[key] = (Distance2D(from, MapU::GetTilePosition(cell)) - kRingLead) / kEmptyRingSpeed;
                if (!tile) continue;
                if (SkySprite* sky = tile->skySprite.Get()) {
                    const Ref<SkySprite> ref(*sky);
                    if (std::ranges::find(*hitSkies, ref) != hitSkies->end()) continue;
                    hitSkies->push_back(ref);
                    // Unlike in BombAll, the sky is locked and struck when its ring fires, so the
                    // reference is looked up again then; a sky that has gone by that time is
                    // passed over.
                    AddEventToDic(rings, key, [ref] {
                        if (SkySprite* s = ref.Get()) {
                            s->LockCount(s->LockCount() + 1);
                            s->Attacked();
                        }
                    });
                    continue;
                }
                AddEventToDic(rings, key, EmptyCellHit(cell, centre, isCreateCarpet));
                continue;
            }
            if (!TakeOne(hits, element)) continue;
            if (!delays.Find(key))
                delays[key] = (Distance2D(from, element->GetNode().WorldPosition()) - kRingLead) / kPieceRingSpeed;
            AddEventToDic(rings, key, OnPiece(element, [cell, isCreateCarpet](LevelLogic& l, ElementSprite& p) {
                              if (IsA<LargeSprite>(&p)) {
                                  l.ExplodeElementSprite_Core(cell, &p, isCreateCarpet, 0, true, true, false);
                                  return;
                              }
                              SetAnimator(&p, true);
                              if (IsA<FiveColorSprite>(&p) && !IsOpenGoal(p))
                                  l.ExplodeElementSprite_WithBreakParticle(cell, &p, isCreateCarpet, 0, true, true,
                                                                           false);
                              else
                                  l.ExplodeElementSprite_Core(cell, &p, isCreateCarpet, 0, true, true, false);
                          }));
        }

    const float longest = FireRings(rings, delays, 0);
    DelayCallU::DelayCall(longest, [hitSkies] {
        hitSkies->clear();
        // The count is lowered here and not raised in this method, so it has to be raised before
        // the call.
        --GameMgr::totalActivatingpecialDestroySCount();
    });
}

}  // namespace vr

/*
 * Runs the coloured jewels and puzzle pieces: their look, hits, goal counting, breaking and side
 * hits. BeAttacked takes one hit point and, at the last, passes to FinishHit at once or after a
 * delay. FinishHit asks the goals again and picks Collected, which counts the piece and hands it
 * back itself, or Destroyed, which leaves that to the base class. Pieces are pooled, so delayed
 * steps that could spoil a piece's next life compare returnToPoolTimes with the value they
 * captured. Cell locks are released by cell index, because the piece may have left by then.
 */
#include "elements/main/FiveColorSprite.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "elements/layers/SkySprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(FiveColorSprite)

VR_BOARD_KIND(FlexElementType::Puzzle_Red, FlexElementType::Puzzle_Red, .folder = "Puzzle/",
              .particleFolder = "Puzzle/", .goal = LevelCollectType::PuzzleRed)
VR_BOARD_KIND(FlexElementType::Puzzle_Green, FlexElementType::Puzzle_Green, .folder = "Puzzle/",
              .particleFolder = "Puzzle/", .goal = LevelCollectType::PuzzleGreen)
VR_BOARD_KIND(FlexElementType::Puzzle_Blue, FlexElementType::Puzzle_Blue, .folder = "Puzzle/",
              .particleFolder = "Puzzle/", .goal = LevelCollectType::PuzzleBlue)
VR_BOARD_KIND(FlexElementType::Puzzle_Yellow, FlexElementType::Puzzle_Yellow, .folder = "Puzzle/",
              .particleFolder = "Puzzle/", .goal = LevelCollectType::PuzzleYellow)
VR_BOARD_KIND(FlexElementType::Puzzle_Pink, FlexElementType::Puzzle_Pink, .folder = "Puzzle/",
              .particleFolder = "Puzzle/", .goal = LevelCollectType::PuzzlePink)
VR_BOARD_KIND(FlexElementType::Puzzle_Random, FlexElementType::Puzzle_Random, .folder = "Puzzle/")

namespace {

// The render layer of the board's pieces.
constexpr int kPieceLayer = 8;
// The cell of a piece counted for a goal stays locked this long, and the piece returns to its pool then.
constexpr float kCollectSeconds = 0.25f;
// A matched piece shrinks to this over the shrink time, and breaks this far in.
constexpr float kMatchShrinkScale = 0.2f;
constexpr float kMatchShrinkSeconds = 13.0f / 120.0f;
// About 0.083 s against a shrink of about 0.108 s, so the break comes some 0.025 s before the
// piece has finished shrinking. It must stay below the shrink time to overlap it.
constexpr float kMatchBreakAt = 1.0f / 12.0f;
// Puzzle pieces a board collector wants weigh this much for planes.
constexpr int kPuzzleCollectorWeight = 2000;
// Added to the row's own weight for other pieces a collector wants, while puzzle pieces get a
// fixed weight instead.
constexpr int kCollectorWeightBonus = 100;

// What a type shows and plays when it breaks. A puzzle piece has its own particle but shares its
// sound with the jewel of the same colour.
struct Break {
    FlexElementType type;
    std::string_view particle;
    std::string_view sound;
};

constexpr std::array kBreaks = {
    Break{FlexElementType::Jewel_Red, "Jewel/RedShatterParticle", "LevelScene/Match_Red_B"},
    Break{FlexElementType::Jewel_Green, "Jewel/GreenShatterParticle", "LevelScene/Match_Green_B"},
    Break{FlexElementType::Jewel_Blue, "Jewel/BlueShatterParticle", "LevelScene/Match_Blue_B"},
    Break{FlexElementType::Jewel_Yellow, "Jewel/YellowShatterParticle", "LevelScene/Match_Yellow_B"},
    Break{FlexElementType::Jewel_Pink, "Jewel/PinkShatterParticle", "LevelScene/Match_Purple_B"},
    Break{FlexElementType::Puzzle_Red, "Puzzle/PuzzleRedBreakParticle", "LevelScene/Match_Red_B"},
    Break{FlexElementType::Puzzle_Green, "Puzzle/PuzzleGreenBreakParticle", "LevelScene/Match_Green_B"},
    Break{FlexElementType::Puzzle_Blue, "Puzzle/PuzzleBlueBreakParticle", "LevelScene/Match_Blue_B"},
    Break{FlexElementType::Puzzle_Yellow, "Puzzle/PuzzleYellowBreakParticle", "LevelScene/Match_Yellow_B"},
    Break{FlexElementType::Puzzle_Pink, "Puzzle/PuzzlePinkBreakParticle", "LevelScene/Match_Purple_B"},
};

// Null for a type without a row, such as Puzzle_Random. BreakParticle and BreakSound turn that
// into an empty name, which their callers test before use.
const Break* BreakOf(FlexElementType type) {
    auto it = std::ranges::find(kBreaks, type, &Break::type);
    return it == kBreaks.end() ? nullptr : &*it;
}

// The design row of the piece worn down to hp (its id with the full hit points' digits replaced), or its own.
const ElementVo& RowAtHp(const ElementVo& row, int hp) {
    std::string id = row.Id;
    const std::string full = std::to_string(row.Hp);
    // Only the first occurrence is replaced: with 3 full hit points and 2 left, an id shaped like
    // "A3" is looked up as "A2". An id without those digits stays as it is and finds its own row.
    if (auto at = id.find(full); at != std::string::npos) id.replace(at, full.size(), std::to_string(hp));
    const auto* found = ElementExcel::Instance().items.Find(id);
    return found && *found ? **found : row;
}

}  // namespace

std::string_view FiveColorSprite::BreakParticle(FlexElementType type) {
    const Break* entry = BreakOf(type);
    return entry ? entry->particle : std::string_view{};
}

std::string_view FiveColorSprite::BreakSound(FlexElementType type) {
    const Break* entry = BreakOf(type);
    return entry ? entry->sound : std::string_view{};
}

void FiveColorSprite::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Two flex pools are prepared: the break particle named in the table, if there is one, and the
    // one belonging to the type itself.
    if (auto particle = BreakParticle(flexType); !particle.empty()) effects->SetFlexParticlePool(particle);
    effects->SetFlexParticlePool(flexType);
    effects->SetCommonParticlePool(kCollectParticleFolder, kCollectParticle);
    if (auto sound = BreakSound(flexType); !sound.empty()) AudioMgr::PreLoadSound(sound);
}

// Called on both enabling and disabling, so a piece put away while lit does not come back lit.
// Without a normal sprite the picture is left alone.
void FiveColorSprite::ResetLook() {
    if (SpriteRenderer* renderer = spriteRenderer.Get(); renderer && !normalSprite.empty())
        renderer->picture = normalSprite;
    if (Node* glow = lightObj.Get()) glow->SetActive(false);
}

void FiveColorSprite::OnEnable() {
    ResetLook();
    Super::OnEnable();
}

void FiveColorSprite::OnDisable() {
    ResetLook();
    Super::OnDisable();
}

void FiveColorSprite::Init(int cell) {
    Super::Init(cell);
    GetNode().SetLayer(kPieceLayer);
    if (SpriteRenderer* renderer = spriteRenderer.Get()) {
        // The resting order. SetHighLight moves it by one relative to this, so a raised piece
        // stands at 0.
        renderer->sortingOrder = -1;
        renderer->GetNode().SetLayer(kPieceLayer);
    }
}

void FiveColorSprite::PlayAnimation(uint32_t hash) {
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    // The player may have been switched off, so it is enabled before it is asked to play. The clip
    // starts from its beginning even if it is already running.
    clips->SetEnabled(true);
    clips->Play(hash, {.normalizedTime = 0, .layer = 0});
}

void FiveColorSprite::SetHighLight(bool light, bool isColor, float value) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    // The lit look needs both flags, while the lift below needs light and a value other than 1. So
    // light with colour at value 1 changes the picture and the glow but not the sorting order.
    const bool colour = isColor && light;
    if (renderer) {
        const std::string& look = colour ? lightSprite : normalSprite;
        if (!look.empty()) renderer->picture = look;
    }
    if (Node* glow = lightObj.Get()) glow->SetActive(colour);
    const bool raised = light && std::abs(value - 1.0f) > 1e-6f;
    // The lighting flag keeps the lift balanced: repeated calls with the same state add nothing,
    // and each +1 is matched by a single -1.
    if (raised && !lighting) {
        lighting = true;
        if (renderer) renderer->AddSortingOrder(1);
    } else if (!raised && lighting) {
        lighting = false;
        if (renderer) renderer->AddSortingOrder(-1);
    }
    Super::SetHighLight(light, isColor, value);
}

// --- Hits -----------------------------------------------------------------------------------------------------------

void FiveColorSprite::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) {
    // A spent piece takes no more hits; otherwise its hit points would go below 0 and its ending,
    // with the goal count, could run again.
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量 {}:{}", tileIndex, GetNode().Name());
        return;
    }
    ShowHp(ShowHp() - 1);
    if (ShowHp() > 0) {
        UpdateElementSprite();
    } else {
        LevelLogic* logic = LevelLogic::Instance();
        // Decided now and handed on to FinishHit, which needs to know whether this hit took a lock
        // even if the goals have changed since.
        const bool lockedForCollect = LevelTargetMgr::IsNeedCollect(collectType, false) && logic;
        if (lockedForCollect) {
            // The piece leaves its cell at once, and the lock keeps the cell shut while the piece
            // is still being counted.
            logic->SetElementSprite(tileIndex, nullptr);
            if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->LockTile(TileLockType::ElementCollect);
        }
        // Ground and attachments are hit now, even when the piece's own ending waits for the
        // delay.
        if (attackGroundAndAppend) DestroyGroundAndAppend(atkedElementIndex);
        if (delay > 0) {
            // Both are copied because the piece may be handed back and used in another cell before
            // the delay is over.
            const int recycled = returnToPoolTimes;
            const int cell = tileIndex;
            After(delay, [this, recycled, lockedForCollect, cell] {
                if (returnToPoolTimes == recycled) {
                    FinishHit(lockedForCollect, true);
                    return;
                }
                // Taken off meanwhile: its ending is gone with it, but the cell it held for the count must not stay
                // shut to every later piece.
                if (Tile* tile = lockedForCollect ? TileMgr::GetTile(cell) : nullptr)
                    tile->UnlockTile(TileLockType::ElementCollect);
            });
        } else {
            FinishHit(lockedForCollect, false);
        }
    }
    // Reached by surviving and final hits alike, and not held back by the delay.
    PlaySound_BeAttacked();

    LevelLogic* logic = LevelLogic::Instance();
    // From here on only the red jewel collection is served: it counts red jewels hit without a
    // match, outside the award time, while that event is collecting and the level allows it.
    if ((logic && logic->isNormalAwardTimeStart) || isMatched || flexType != FlexElementType::Jewel_Red) return;
    if (!StageRewardLogic::IsCollecting_Red() || !StageRewardLogic::CheckLevelAvailable()) return;
    ++GameMgr::clearRedJewelCountInOneLevel();
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->ShowCollectItemAni(tileIndex, 1);
}

// Asks the goals afresh, as they can change during a delay. A piece still needed is counted and
// collected; one no longer needed gives up its lock and is destroyed like any other.
void FiveColorSprite::FinishHit(bool lockedForCollect, bool delayed) {
    LevelLogic* logic = LevelLogic::Instance();
    const int cell = tileIndex;
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) {
        if (TileMgr::GetTile(cell))
            After(kCollectSeconds, [cell] {
                // Looks the tile up again when the time comes and uses only the cell index, so it
                // does not matter where the piece is by then.
                if (Tile* t = TileMgr::GetTile(cell)) t->UnlockTile(TileLockType::ElementCollect);
            });
        // A goal that came to need the piece while its hit was on the way: it leaves its cell now.
        if (logic && logic->ContainsElementSprite(this)) logic->SetElementSprite(cell, nullptr);
        // Counted for its goal, the piece leaves the board without passing through Destroyed.
        if (logic) logic->CountControl_Sub(*this);
        const bool byCollector = CheckIsCollectedByElement();
        // A piece not taken by a collector shows its particle either way. One that is taken shows
        // it only if it is a puzzle piece whose hit was delayed.
        const bool particle = delayed ? !(byCollector && !IsPuzzle(flexType)) : !byCollector;
        Collected(false, particle);
        return;
    }
    // The goal was filled while the hit was on its way: the lock taken in BeAttacked is released
    // here, since the collecting branch that would have done it was not entered.
    if (lockedForCollect)
        if (Tile* tile = TileMgr::GetTile(cell)) tile->UnlockTile(TileLockType::ElementCollect);
    // A puzzle piece wanted by a board collector rather than by a goal still shows its break,
    // before Destroyed hands it back.
    if (IsPuzzle(flexType) && LevelLogicU::IsNeedCollect(collectType)) ShowMatchDestroyedParticle(0, false);
    Destroyed();
}

void FiveColorSprite::Destroyed() {
    // Only reported: the piece is destroyed all the same.
    if (IsMoving()) Log::Error("Destroyed Error {} {} {}", tileIndex, GetNode().Name(), IsMoving());
    Super::Destroyed();
    if (SpriteRenderer* renderer = spriteRenderer.Get()) {
        // Running tweens are finished before colour and scale are reset; left running, they would
        // write over the reset values.
        if (Tweens* tweens = Tweens::Of(GetWorld())) tweens->CompleteTweensOf(*renderer);
        renderer->color = glm::vec4(1.0f);
        renderer->GetNode().SetLocalScale(1.0f);
    }
    // Undoes the zero scale of HideSelf, so that the piece is visible in its next life.
    GetNode().SetLocalScale(1.0f);
}

void FiveColorSprite::Collected(bool, bool needParticleAnimation) {
    const int slot = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (slot == -1) return;
    if (needParticleAnimation) ShowMatchDestroyedParticle(0, false);
    // The piece is only hidden here; it keeps its node until the timer below hands it back.
    HideSelf();
    // The count goes up before the notification, so a listener that reads it sees the new number.
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", slot, false);
    // Handed back and taken again meanwhile, the piece is another's now: its hand-back is not this count's to make.
    const int recycled = returnToPoolTimes;
    After(kCollectSeconds, [this, recycled] {
        if (returnToPoolTimes != recycled) return;
        // Raised before the hand-back, so other pending steps that captured the old value find the
        // piece's life over and leave it alone.
        ++returnToPoolTimes;
        // A tap's or a hit's lift still pending comes down now, or it would come down on the piece's next life.
        CancleAddOrder_ByAtk();
        CancleClickAddOrder();
        // The node's marker leads back to its pool. With no marker or no live pool, the piece is
        // just switched off.
        PooledObject* marker = GetNode().Get<PooledObject>();
        ObjectPool* pool = marker ? marker->pool.Get() : nullptr;
        if (pool)
            pool->ReturnObject(GetNode());
        else
            GetNode().SetActive(false);
    });
}

// Scales to zero instead of deactivating, so the node stays active and keeps its position.
void FiveColorSprite::HideSelf() { GetNode().SetLocalScale(0.0f); }

void FiveColorSprite::ShowMatchDestroyedParticle(int, bool isMatch) {
    if (TileMgr::IsSCS(tileIndex)) return;
    Tweens* tweens = Tweens::Of(GetWorld());
    // The shrink needs a match, a tween system and a child named "root". If one is missing, the
    // piece hides and breaks at once.
    Node* root = isMatch && tweens ? GetNode().Find("root") : nullptr;
    if (root) {
        const int recycled = returnToPoolTimes;
        auto shrink = tweens->MakeSequence();
        shrink.Append(tweens->Scale(root, kMatchShrinkScale, kMatchShrinkSeconds).SetEase(Ease::InQuad));
        shrink.InsertCallback(kMatchBreakAt, *this, [this] { PlayBreak(); });
        // The root's scale is restored in any case, since the child keeps it into the next life.
        // Hiding is only for the same life: it stops the restored piece from showing again at full
        // size, but would blank a reused one.
        shrink.OnComplete(*this, [this, recycled] {
            if (Node* r = GetNode().Find("root")) r->SetLocalScale(1.0f);
            if (returnToPoolTimes == recycled) HideSelf();
        });
    } else {
        HideSelf();
        PlayBreak();
    }
    // Both routes hold back drops into this cell: at pass time 10.0 with a hold of 0.2 s, the drop
    // time becomes 10.2.
    TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + RemoveDeleyDropTime());
}

void FiveColorSprite::PlayBreak() {
    EffectPool* effects = EffectPool::Instance();
    // HideSelf may already have run, but a node's own zero scale does not move it, so the position
    // still holds.
    const glm::vec3 at = GetNode().WorldPosition();
    if (auto sound = BreakSound(flexType); !sound.empty()) AudioMgr::PlaySound(sound);
    if (effects) {
        if (auto particle = BreakParticle(flexType); !particle.empty())
            EffectPool::Spawn(effects->GetFlexParticlePool(particle), at);
        EffectPool::Spawn(effects->GetCommonParticlePool(kCollectParticleFolder, kCollectParticle), at);
    }
}

void FiveColorSprite::DestroyGroundAndAppend(int attackedTileIndex) {
    // A negative index stands for the piece's own cell: -1 on a piece at 12 gives 12, while 0 is a
    // real cell and is used as given.
    const int cell = attackedTileIndex < 0 ? tileIndex : attackedTileIndex;
    MapDestroyU::DestroyGroundElement(cell);
    MapDestroyU::DestroyAppend(cell);
}

// --- Side hits ------------------------------------------------------------------------------------------------------

void FiveColorSprite::AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                                 std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int) {
    // Only rows marked for side hits pass them on to their neighbours.
    if (excel.isCanSide != 1) return;
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile) return;
    // The four direct neighbours, no diagonals. Missing ones are null and skipped below.
    for (Tile* neighbour : {tile->leftTile, tile->rightTile, tile->upTile, tile->downTile}) {
        if (!neighbour || neighbour->isTileBare) continue;
        // A sky piece shields what lies under it: even if it cannot be hit itself, the element
        // below is passed over.
        if (SkySprite* sky = neighbour->skySprite.Get()) {
            if (sky->excel.isCanDestroy == 1 && sky->LockCount() == 0)
                DestroySideSky(sky, removeSkySpritesDuplicateList);
            continue;
        }
        ElementSprite* element = neighbour->elementSprite.Get();
        auto* large =
            element && element->Kind().IsA(LargeSprite::StaticKind()) ? static_cast<LargeSprite*>(element) : nullptr;
        // A large piece covers several cells, so a clear sky over this one is not enough; the
        // piece is asked about the rest of its area too.
        if (large && large->isOtherAreaLockBySky(neighbour->tileIndex)) continue;
        DestroySideElement(neighbour->tileIndex, element, removeDuplicateList);
    }
}

void FiveColorSprite::DestroySideSky(SkySprite* sky, std::vector<Ref<SkySprite>>* list) {
    if (!sky) return;
    // The list is shared by the caller across side hits, so a sky piece that asks for it is hit
    // once even if several broken pieces touch it. Without a list nothing is filtered.
    if (list && sky->Excel_IsSideAtkRemoveDuplicate()) {
        if (std::ranges::find(*list, Ref<SkySprite>(sky)) != list->end()) return;
        list->emplace_back(sky);
    }
    if (sky->LockCount() != 0) return;
    // The lock goes on before the hit, so another side hit arriving meanwhile is turned away by
    // the check above.
    sky->LockCount(sky->LockCount() + 1);
    sky->Attacked();
    sky->SubHp();
}

void FiveColorSprite::DestroySideElement(int cell, ElementSprite* element, std::vector<Ref<ElementSprite>>* list) {
    // A locked element is left alone and not listed either, so it can still be hit later with the
    // same list.
    if (!element || element->LockCount() >= 1) return;
    if (list && element->Excel_IsSideAtkRemoveDuplicate()) {
        if (std::ranges::find(*list, Ref<ElementSprite>(element)) != list->end()) return;
        list->emplace_back(element);
    }
    // Passes the cell that was touched, which matters for an element covering several, and this
    // piece's match colour.
    element->BeSideAttacked(cell, excel.MatchColorType);
}

// --- Planes and falls -----------------------------------------------------------------------------------------------

int FiveColorSprite::GetPlaneTargetWeight(int) {
    // A worn-out piece is no target. Rows designed with 0 hit points are let through, as for them
    // 0 does not mean spent.
    if (Hp() < 1 && excel.Hp > 0) return 0;
    // A worn piece is weighed by the row for its remaining hit points, for example 1 of 3, if
    // there is one.
    const ElementVo& row = Hp() < excel.Hp ? RowAtHp(excel, Hp()) : excel;
    // A goal comes before a collector. With a weight of 50 and a target weight of 200, a piece a
    // goal needs weighs 250, a jewel only a collector wants 150, and any other 50.
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) return row.Weight + row.TargetWeight;
    if (LevelLogicU::IsNeedCollect(collectType))
        return flexType >= FlexElementType::Puzzle_Red && flexType <= FlexElementType::Puzzle_Random
                   ? kPuzzleCollectorWeight
                   : row.Weight + kCollectorWeightBonus;
    return row.Weight;
}

void FiveColorSprite::PlayMoveBeginAnim() {
    // Without an animator nothing plays, not even on the carried objects.
    if (!animator) return;
    PlayAnimation("FallingStart");
    // Carried objects play the same clip, so they start the fall together with the piece.
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->PlayAnimation("FallingStart");
}

void FiveColorSprite::PlayMoveEndAnim() {
    if (!animator) return;
    PlayAnimation("FallingDone");
    // The landing mirrors the start: whatever falls with the piece also lands with it.
    for (const auto& carried : dropBindObjList)
        if (ElementSprite* object = carried.Get()) object->PlayAnimation("FallingDone");
}

}  // namespace vr

/*
 * Strips a two by two box layer by layer, then replaces it with two packs thrown at pairs of
 * cells. BeAttacked plays the animation and the burst before it hands the hit to ElementSprite, so
 * both are chosen by the points shown before the hit. Destroyed throws the packs at once through
 * ThrowPacks, while the box still knows its cells, and lets the base class remove it a moment
 * later. ThrowPacks draws from free jewel pairs and the box's own pairs, weighted by the record
 * kept in Init.
 */
#include "elements/obstacles/large/BigCandy.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/AreaTargetU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(BigCandy)

VR_BOARD_KIND(LargeElementType::BigCandy1, LargeElementType::BigCandy4, .folder = "BigCandy/",
              .unlockPicture = "BigCandy", .palette = "BigGummy")

namespace {

constexpr int kClickOrder = 2900;
constexpr float kRaiseSeconds = 0.767f;
constexpr int kBurstOrder = 21001;
constexpr float kBurstOrderSeconds = 1.5f;

// Takes every pair of either list that shares a cell with the chosen one.
void DropCrossing(std::vector<TwoConnectArea>& pairs, const TwoConnectArea& chosen) {
    std::erase_if(pairs, [&chosen](const TwoConnectArea& pair) { return pair.isCross(chosen); });
}

}  // namespace

void BigCandy::Init(std::shared_ptr<LargeConfig> config) {
    // The cast has to precede the move below, which empties config. A record of another type
    // leaves this null, and ThrowPacks then uses a weight of 0.
    _bigCandyConfig = std::dynamic_pointer_cast<BigCandyConfig>(config);
    Super::Init(std::move(config));
}

void BigCandy::Start() {
    Super::Start();
    if (Node* figure = spine.Get()) figure->SetActive(true);
    // The layer count is taken from the node's name: a name containing BigCandy3 starts on idle3.
    // A name with none of the four numbers starts no idle here.
    const std::string& name = GetNode().Name();
    for (const char* layers : {"1", "2", "3", "4"}) {
        if (name.find(std::string("BigCandy") + layers) == std::string::npos) continue;
        PlayAnimation(std::string("idle") + layers);
        break;
    }
}

void BigCandy::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // This and the burst must run before the base call, as they read the points from before the
    // hit: a full box of four plays active4 and burst 4.
    PlayAttackedAnimation();
    PlayAttackedParticle();
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    if (ShowHp() != 0) return;
    // Keeps new pieces from falling into the cells until the hold has passed, counted from this
    // last hit.
    for (int cell : areaIndexList) TileMgr::SetDropTime(cell, LevelLogicU::PassTime() + kDropHold);
}

// Raises the box and takes the same amount back later, so overlapping hits add up and still cancel
// out. At 2 points it goes to idle1, the resting pose of a one-layer box; at 1 or less the spine
// node is switched off.
void BigCandy::PlayAttackedAnimation() {
    AddOrder(kClickOrder);
    After(kRaiseSeconds, [this] { AddOrder(-kClickOrder); });
    const int shown = ShowHp();
    if (shown <= 1)
        if (Node* figure = spine.Get()) figure->SetActive(false);
    PlayAnimation(shown == 4 ? "active4" : shown == 3 ? "active3" : shown == 2 ? "idle1" : "active1");
}

void BigCandy::PlayAttackedParticle() {
    const int shown = ShowHp();
    // Hp and ShowHp can differ: this shakes the box when Hp is already down to 1 while more than
    // one layer still shows.
    if (shown > 1 && Hp() == 1)
        if (ClipPlayer* shake = shakeAnimator.Get()) shake->Play("GummyBigClip_Click", {.normalizedTime = 0});
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    const std::string name = "BigCandy_B/CandyBigBreakParticle" + std::to_string(shown);
    Node* burst = EffectPool::Spawn(effects->GetLargeParticlePool(name), LargeSpriteU::GetElementPos(tileIndex, 2, 2));
    if (!burst) return;
    burst->SetAsFirstSibling();
    // Over the goal panel while the wrapping flies, then back among the board's effects.
    auto& group = burst->Add<SortingGroup>();
    group.sortingOrder = kBurstOrder;
    // The burst comes from a pool, so the added group has to be removed again. The Ref turns the
    // removal into nothing if the group has gone by then.
    Ref<SortingGroup> added(&group);
    After(kBurstOrderSeconds, [added] {
        if (SortingGroup* g = added.Get()) g->GetNode().GetWorld().Destroy(*g);
    });
}

// The cases run from 3 to 0, one below the 4 to 1 of the animations, so they match the points left
// after a hit.
void BigCandy::PlaySound_BeAttacked() {
    switch (ShowHp()) {
        case 3:
            AudioMgr::PlaySound("LevelScene/Gummy_Ribbon_Break");
            break;
        case 2:
            AudioMgr::PlaySound("LevelScene/Gummy_Wrapping_Paper_Break");
            break;
        case 1:
            AudioMgr::PlaySound("LevelScene/Gummy_Lid_Break");
            break;
        case 0:
            AudioMgr::PlaySound("LevelScene/Gummy_Box_Break");
            break;
        default:
            break;
    }
}

void BigCandy::OnTouchClick() {
    if (ClipPlayer* shake = shakeAnimator.Get()) shake->Play("GummyBigClip_Click", {.normalizedTime = 0});
    AudioMgr::PlaySound("LevelScene/SFX_BigGummy_Click");
    AddOrder_ByClick(0.5f);
}

void BigCandy::Destroyed() {
    const int life = returnToPoolTimes;
    After(kLeaveAfterSplit, [this, life] {
        // The qualified call reaches the base version directly; a virtual call would come back
        // here and throw the packs again.
        if (returnToPoolTimes == life) LargeSprite::Destroyed();
    });
    ThrowPacks();
}

void BigCandy::ThrowPacks() {
    LevelLogic* logic = LevelLogic::Instance();
    // The pairs below index four cells, so a smaller area throws nothing.
    if (!logic || areaIndexList.size() < 4) return;
    const std::vector<int> area = areaIndexList;
    std::vector<int> jewels = AreaTargetU::GetNormalJewel_IndexList();
    std::vector<TwoConnectArea> down =
        AreaTargetU::GetTwoConnectedNormalJewelListByDir_BigGummy(jewels, DirectionType::Down);
    // Cells 0 and 1 form one row and 2 and 3 the other, so 0-2 and 1-3 are the box's columns.
    // Adding them means there is something to draw even without a free jewel pair.
    down.emplace_back(area[0], area[2]);
    down.emplace_back(area[1], area[3]);
    // Fetched afresh, so the second search starts from the full list whatever the first one did to
    // its own.
    jewels = AreaTargetU::GetNormalJewel_IndexList();
    std::vector<TwoConnectArea> right =
        AreaTargetU::GetTwoConnectedNormalJewelListByDir_BigGummy(jewels, DirectionType::Right);
    right.emplace_back(area[0], area[1]);
    right.emplace_back(area[2], area[3]);

    const int weightH = _bigCandyConfig ? _bigCandyConfig->weight_H : 0;
    std::vector<TwoConnectArea> across, upright;
    for (int pass = 0; pass < 2; ++pass) {
        const int r = RandomU::RandomInt(1, 100);
        // With a weight of 50, a roll of 49 goes horizontal and 50 vertical. An empty list hands
        // the draw to the other direction whatever the roll.
        const bool horizontal = !right.empty() && (r < weightH || down.empty());
        std::vector<TwoConnectArea>& from = horizontal ? right : down;
        if (from.empty()) break;
        const TwoConnectArea chosen = from[static_cast<size_t>(RandomU::RandomInt(static_cast<int>(from.size()) - 1))];
        (horizontal ? across : upright).push_back(chosen);
        // Both lists lose the pairs touching the chosen cells, so the two packs cannot land on a
        // shared cell. Choosing the row 0-1 also removes both columns but leaves the row 2-3 for
        // the second pass.
        DropCrossing(right, chosen);
        DropCrossing(down, chosen);
    }

    const glm::vec3 inset{kThrowInset * QMC::kTileSizeX, 0.0f, 0.0f};
    const glm::vec3 leftStart = LargeSpriteU::GetElementPos(tileIndex, 1, 2) + inset;
    const glm::vec3 rightStart =
        LargeSpriteU::GetElementPos(TileU::GetIndex_ByDirection(tileIndex, DirectionType::Right), 1, 2) - inset;
    bool first = true;
    // The first pack thrown starts on the left, the next on the right. Horizontal pairs go first,
    // so in a mixed draw the horizontal pack leaves from the left whichever was drawn first.
    const auto throwOne = [&](const TwoConnectArea& pair, DirectionType direction) {
        logic->CreateMidGummy(first ? leftStart : rightStart, direction, pair.firstTileIndex, pair.secondTileIndex);
        first = false;
    };
    for (const auto& pair : across) throwOne(pair, DirectionType::Horizontal);
    for (const auto& pair : upright) throwOne(pair, DirectionType::Vertical);
}

void BigCandy::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    TilePool* pools = TilePool::Instance();
    if (effects) {
        // Bursts are numbered from 1 to the maximum, matching the points shown before each hit.
        for (int i = 1; i <= Excel_MaxHp(); ++i)
            effects->SetLargeParticlePool("BigCandy_B/CandyBigBreakParticle" + std::to_string(i));
        for (const char* name : {"BigCandy_B/CandyMediumBreakParticle_2_H", "BigCandy_B/CandyMediumBreakParticle_2_V",
                                 "BigCandy_B/CandyMediumBreakParticle_1_H", "BigCandy_B/CandyMediumBreakParticle_1_V"})
            effects->SetLargeParticlePool(name);
        effects->SetLargeParticlePool("BigCandy_B/CandySmallBreakParticle_1");
    }
    if (!pools) return;
    pools->SetLargePrefabsPool(static_cast<int32_t>(LargeElementType::MidCandy2));
    pools->SetBarrierPrefabsPool(static_cast<int32_t>(BarrierElementType::SmallCandy));
    LevelLogic* logic = LevelLogic::Instance();
    // Stays null without a level, a config or goals; the goal icon pool is then skipped.
    const auto* goals = logic && logic->levelConfig ? logic->levelConfig->levelTargetConfig.get() : nullptr;
    if (goals && goals->containLevelCollectType(LevelCollectType::SmallCandy))
        pools->SetCollectTargetPool(static_cast<int32_t>(LevelCollectType::SmallCandy));
}

}  // namespace vr

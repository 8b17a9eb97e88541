// Entrances: when an entrance may spawn, what it spawns, and how a new piece enters the board. A stream of births
// takes its speeds and gaps from BirthU, so that spawned pieces fall like a column that was already there.
#include "board/grid/CellChanges.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/spawn/ElementGenU.h"
#include "board/terrain/MagicBox.h"
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "debug/DebugMgr.h"
#include "elements/ElementSprite.h"
#include "elements/ElementSpriteU.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/main/RingBoxU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/BirthU.h"
#include "play/FallPlan.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

// A new piece shows at this alpha as it is born and turns opaque over the fade time.
constexpr float kBirthAlpha = 0.6f;
// This fade has a fixed length; the fadeInTime given to SetBornPositonAndAddFirstMovePoint only
// sets when the piece's own animation is resumed.
constexpr float kBirthFadeSeconds = 0.4f;
// Where a bound ice cube waits until its piece carries it.
constexpr glm::vec3 kParkedPosition{0.0f, 0.0f, -100000.0f};

// The neighbour a piece comes from, for the direction it travels as it enters.
DirectionType Upstream(DirectionType moveFrom) {
    // The default case covers Left and also None, the value SetBornPositonAndAddFirstMovePoint
    // passes for a cell without a tile config, so such a piece starts from the right-hand
    // neighbour.
    switch (moveFrom) {
        case DirectionType::Up:
            return DirectionType::Down;
        case DirectionType::Down:
            return DirectionType::Up;
        case DirectionType::Right:
            return DirectionType::Left;
        default:
            return DirectionType::Right;
    }
}

// Adds one to the level's tally for the piece's colour. Other kinds of piece are passed over,
// because flexType may only be read once the kind check has shown the cast to be valid.
void CountSpawnedColour(LevelLogic& logic, const ElementSprite& piece) {
    if (!piece.Kind().IsA(FlexSprite::StaticKind())) return;
    // The order must follow the numeric values of FlexElementType, since the value less one is the
    // index: a flexType of 3 adds to genCount_Blue.
    int* counters[] = {&logic.genCount_Red, &logic.genCont_Green, &logic.genCount_Blue, &logic.genCount_Yellow,
                       &logic.genCount_Pink};
    const int colour = static_cast<int>(static_cast<const FlexSprite&>(piece).flexType);
    // Flex types outside 1 to 5 have no counter here, and indexing with them would run past the
    // array.
    if (colour >= 1 && colour <= 5) ++*counters[colour - 1];
}

bool IsRingBox(const ElementSprite& piece) {
    if (!piece.Kind().IsA(FlexSprite::StaticKind())) return false;
    const FlexElementType kind = static_cast<const FlexSprite&>(piece).flexType;
    return kind == FlexElementType::RingBox1 || kind == FlexElementType::RingBox2 || kind == FlexElementType::RingBox3;
}

}  // namespace

// Rebuilds the colour weights from the level config. A weight of -1 asks for an equal share of
// what the explicit weights leave of 100: with 30, 20, -1 and -1, the explicit sum is 50 and each
// -1 becomes 25. Explicit weights are copied unscaled.
void LevelLogic::InitBaseColorWeights() {
    constexpr float kWhole = 100.0f;
    baseColorWeightsDynamicDic.Clear();
    float weighed = 0;
    int shared = 0;
    for (const auto& [colour, weight] : levelConfig->colorWeightDic) {
        if (weight == -1)
            ++shared;
        else
            weighed += static_cast<float>(weight);
    }
    // With no -1 entries there is nothing to divide by, and explicit weights adding up to 100 or
    // more leave the sharing colours at 0 rather than below it.
    const float share = shared == 0 ? 0.0f : std::max(0.0f, kWhole - weighed) / static_cast<float>(shared);
    for (const auto& [colour, weight] : levelConfig->colorWeightDic)
        baseColorWeightsDynamicDic[colour] = weight == -1 ? share : static_cast<float>(weight);
}

// Spawns a piece at this entrance if it may. True means the entrance is occupied with a birth:
// waiting out a gap, being aimed at, or having just tried to spawn. False means it has no birth to
// make now. This is no plain query, as it can change the cell and the board.
bool LevelLogic::CheckEntanceGen(Tile* tile) {
    if (TileEx::IsNullOrBare(tile) || !tile->isTileEnter) return false;
    // Between births the entrance waits for the drop interval and the stream's gap.
    for (const float waitsUntil : {tile->recordDropTime + MotionTuning::Live().kDropIntervalDuration,
                                   tile->recordCreatTime + tile->nextCreatInterval})
        if (passTime < waitsUntil) {
            // A plan being recorded is told when this wait runs out, because the answer given here
            // holds only until then.
            if (FallPlan& plan = FallPlan::Current(); plan.Recording()) plan.ChangesAt(waitsUntil);
            return true;
        }
    if (!tile->IsLayerEffect_CanDrop()) return false;
    // A piece is already on its way to this cell, so a birth now would compete with it for the
    // place.
    if (tile->AimingByElement.IsAlive()) return true;
    // A resident at rest fills the cell and ends the matter, while one that is already falling
    // does not block the next birth.
    if (const ElementSprite* resident = tile->elementSprite.Get(); resident && !resident->isDropMoving) return false;
    // Of a stack of entrances joined by free cells, only the top one spawns.
    if (TileMgr::CheckDeepUpEnterCanGen(tile)) return false;

    // The slot is the birth's place in the stream, and its gap, speed and fade-in time are all
    // looked up with this one number. It is advanced only at the end.
    const int slot = tile->birthQueueIndex;
    NoteCellChange(*tile);
    // The times are stamped before the piece is made, so an entrance that fails to produce one
    // still waits out its gap before trying again, with the same slot.
    tile->recordDropTime = passTime;
    tile->recordCreatTime = passTime;
    tile->nextCreatInterval = BirthU::GetNextBirthDuretion(slot);
    ElementSprite* piece = CreateElementSprite_Entrance(tile->tileIndex);
    if (!piece) return true;
    // A piece still falling out of the cell becomes a guest and goes on.
    SetElementSprite(tile, piece, false);
    piece->speed = BirthU::GetBirthSpeed(slot);
    if (levelConfig && levelConfig->magicBoxConfigDic.Contains(tile->tileIndex)) {
        const Ref<MagicBox>* box = magicBoxDic.Find(tile->tileIndex);
        // A cell listed in the config may have no live magic box; the piece then enters the
        // ordinary way.
        if (MagicBox* magicBox = box ? box->Get() : nullptr) {
            magicBox->PlayAnimation();
            magicBox->SetBornPositonAndAddFirstMovePoint(piece);
        } else {
            SetBornPositonAndAddFirstMovePoint(piece, BirthU::GetFadeInTime(slot));
        }
    } else {
        SetBornPositonAndAddFirstMovePoint(piece, BirthU::GetFadeInTime(slot));
    }
    tile->birthQueueIndex = slot + 1;
    return true;
}

// Places the piece one cell upstream and sends it into its entrance cell. The piece's tileIndex
// must already be set, as both places are worked out from it.
void LevelLogic::SetBornPositonAndAddFirstMovePoint(ElementSprite* elementSprite, float fadeInTime) {
    if (!elementSprite) return;
    const int cell = elementSprite->tileIndex;
    const Tile* tile = TileMgr::GetTile(cell);
    const DirectionType moveFrom = tile && tile->tileConfig ? tile->tileConfig->moveFromDirection : DirectionType::None;
    Node& node = elementSprite->GetNode();
    // Both places are worked out from one look at where the board stands.
    const MapU::LocalToWorld toWorld = MapU::LocalToWorldNow();
    // One cell upstream of the entrance: outside the board for an entrance on its edge.
    node.SetWorldPosition(toWorld(MapU::GetTilePosition_Local(TileU::GetIndex_ByDirection(cell, Upstream(moveFrom)))));
    node.SetLocalRotation(0.0f);
    elementSprite->FillIn(toWorld(MapU::GetTilePosition_Local(cell)), moveFrom);
    elementSprite->IsMoving(true);
    elementSprite->AddTargetMovePoint(cell, false, nullptr);

    SpriteRenderer* renderer = elementSprite->spriteRenderer.Get();
    // Without a renderer the piece still moves in; only the animation pause and the fade are
    // skipped.
    if (!renderer) return;
    if (elementSprite->animator.IsAlive()) {
        elementSprite->BirthStopAnim();
        Ref<ElementSprite> born(elementSprite);
        // Pieces are pooled, so the same object may be serving another birth when the delay ends.
        // The count is compared so that the call acts only on the life it was made for.
        const int takes = elementSprite->returnToPoolTimes;
        DelayCallU::DelayCall(&node, fadeInTime, [born, takes] {
            if (ElementSprite* piece = born.Get(); piece && piece->returnToPoolTimes == takes)
                piece->BirthRecoverAnim();
        });
    }
    renderer->color = glm::vec4(1.0f, 1.0f, 1.0f, kBirthAlpha);
    if (Tweens* tweens = AddressU::GetTweens()) tweens->Colour(renderer, glm::vec4(1.0f), kBirthFadeSeconds);
}

// Picks the source of the new piece in order: the award-time colours, the entrance's preset, its
// own chances, then the level's common chances. Returns null if none gives a piece.
ElementSprite* LevelLogic::CreateElementSprite_Entrance(int tileIndex) {
    if (isNormalAwardTimeStart) return GameEndEntranceCreat(tileIndex);
    if (!levelConfig) return nullptr;

    ElementSprite* piece = nullptr;
    SurroundSprite* surround = nullptr;
    SurroundType surroundType = SurroundType::None;
    if (levelConfig->IsEntrance_CustomPreset_Effective(tileIndex)) {
        auto preset = levelConfig->GetEntrance_CustomPresetConfig_ByElementIndex(tileIndex);
        if (!preset->surroundTypeDynamicList.empty()) surroundType = preset->surroundTypeDynamicList.front();
        piece = preset->CreateElementSprite_ByEntrance_Preset();
        surround = preset->CreateSurroundSprite_ByEntrance_Preset();
        // A scripted entry that names no piece is spent; the entrance draws from its chances instead.
        if (!piece)
            Log::Error("入口 {} 的预设掉落没有可生成的元素，改用概率生成{}", tileIndex, LevelConfigU::FileNote());
    }
    if (!piece) {
        if (auto custom = levelConfig->GetEntrance_CustomChanceConfig_ByElementIndex(tileIndex))
            piece = CreateElementSprite_ByEntrance_Custom(tileIndex, custom->entranceConfigList);
        else
            piece = CreateElementSprite_ByEntrance_Common(tileIndex);
    }
    if (!piece) {
        // The preset may have made a surround even though no piece came out, and with nothing to
        // carry it, it goes back to the pool.
        if (surround) surround->MarkDestryAndReturnPool();
        Log::Error("入口 {} 没有生成元素{}", tileIndex, LevelConfigU::FileNote());
        return nullptr;
    }
    if constexpr (DebugMgr::IsDevMode())
        if (!isCheckingToEndGame) CountSpawnedColour(*this, *piece);

    piece->tileIndex = tileIndex;
    piece->isSpecialCreateByColor = false;
    piece->Init(tileIndex);
    if (IsRingBox(*piece)) RingBoxU::SetRing_Entrance(piece);
    if (surround) {
        piece->SetBirthBind(surround);
        surround->Init(tileIndex);
        surround->GetNode().SetWorldPosition(kParkedPosition);
        // Only the two ice cube types are registered with the cell; other surrounds are just bound
        // to the piece.
        if (surroundType == SurroundType::IceCube1 || surroundType == SurroundType::IceCube2)
            TileMgr::AddSurround(tileIndex, surround);
    }
    return piece;
}

// During award time the entrance ignores presets and chances and asks the pool for a random
// colour.
ElementSprite* LevelLogic::GameEndEntranceCreat(int tileIndex) {
    const auto colour = static_cast<FlexElementType>(RandomU::RandomInt(1, 5));
    ElementSprite* piece = CreateFlexSprite_ByPool(colour, tileIndex);
    if (!piece) return nullptr;
    piece->tileIndex = tileIndex;
    piece->isSpecialCreateByColor = false;
    return piece;
}

ElementSprite* LevelLogic::CreateElementSprite_ByEntrance_Custom(
    int entranceElementIndex, const std::vector<EntranceGenConfig>& entranceConfigList) {
    const EntranceGenConfig config = ElementGenU::randomEntranceGenConfig(entranceConfigList, entranceElementIndex);
    ElementSprite* piece = ElementSpriteU::createElementSprite_ByEntranceGenCfg(config, entranceElementIndex);
    // Pieces drawn by chance are counted here, for both custom and common lists; preset and
    // award-time pieces do not pass through this method.
    if (piece) CountControl_Add(*piece);
    return piece;
}

ElementSprite* LevelLogic::CreateElementSprite_ByEntrance_Common(int tileIndex) {
    if (!levelConfig) return nullptr;
    return CreateElementSprite_ByEntrance_Custom(tileIndex, levelConfig->entranceCommonChanceConfigList);
}

}  // namespace vr

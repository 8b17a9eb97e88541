// What the driver reads of a running level: the moves left, the goals with their counts, the board as rows of the
// main layer's kind names, each cell's layers with the hits they have left, and the player's layout group of the
// first levels; and the level is busy for `settle`
// while its board moves or a swap plays. The gallery pictures the start window as the start button opens it, for the
// first level (its goals with it), and the booster that a video won, revealed over the start window of the first level
// that offers one.
#include "app/ConfigMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/MeshCombine.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "core/PathU.h"
#include "debug/DebugData.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/base/DriveRegistry.h"
#include "play/flow/CommonConfig.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/windows/GameStartAdRewardAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "play/specials/SpecialSprite.h"
#include "ui/AlertMgr.h"

namespace vr {
namespace {

// A cell's resident by its kind: a special or a piece of the main layer by its kind, anything else by its class; "" for
// an empty cell and null where the board has no cell.
Json CellName(const LevelConfig& level, int row, int col) {
    const int index = TileU::GetIndex(row, col);
    auto tile = level.GetTileConfig(index);
    if (!tile || tile->IsBareTile()) return Json();
    ElementSprite* element = TileMgr::GetElementSprite(index);
    if (!element) return Json("");
    if (element->Kind().IsA(SpecialSprite::StaticKind()))
        return Json(EnumName(static_cast<const SpecialSprite*>(element)->specialType));
    if (element->Kind().IsA(FlexSprite::StaticKind()))
        return Json(EnumName(static_cast<const FlexSprite*>(element)->flexType));
    return Json(element->Kind().Name());
}

Json Board(const LevelConfig& level) {
    Json rows = Json::Array();
    for (int row = 0; row < level.mapRow; ++row) {
        Json cells = Json::Array();
        for (int col = 0; col < level.mapCol; ++col) cells.Append(CellName(level, row, col));
        rows.Append(cells);
    }
    return rows;
}

// The layers over, around and under a cell's resident, each by its class with the hits it has left, and the
// resident's own hits when it takes more than one: {"surround": {"kind": "IceCube", "hp": 2}}. Null for a cell with
// none of them, and where the board has no cell.
Json CellLayers(const LevelConfig& level, int row, int col) {
    const int index = TileU::GetIndex(row, col);
    auto tile = level.GetTileConfig(index);
    if (!tile || tile->IsBareTile()) return Json();
    Json layers = Json::Object();
    auto add = [&](const char* name, const ElementSprite* layer) {
        if (!layer) return;
        Json entry = Json::Object();
        entry.Set("kind", Json(layer->Kind().Name()));
        entry.Set("hp", Json(static_cast<int64_t>(layer->Hp())));
        layers.Set(name, entry);
    };
    add("sky", TileMgr::GetSky(index));
    add("cover", TileMgr::GetCover(index));
    add("surround", TileMgr::GetSurround(index));
    add("ground", TileMgr::GetGround(index));
    if (const ElementSprite* resident = TileMgr::GetElementSprite(index); resident && resident->Excel_MaxHp() > 1)
        add("main", resident);
    return layers.Size() > 0 ? std::move(layers) : Json();
}

Json Layers(const LevelConfig& level) {
    Json rows = Json::Array();
    for (int row = 0; row < level.mapRow; ++row) {
        Json cells = Json::Array();
        for (int col = 0; col < level.mapCol; ++col) cells.Append(CellLayers(level, row, col));
        rows.Append(cells);
    }
    return rows;
}

Json Goals(const LevelConfig& level) {
    Json goals = Json::Array();
    for (const auto& target : level.levelTargetConfig->levelTargetList) {
        if (!target || target->collectType == LevelCollectType::None) continue;
        Json goal = Json::Object();
        goal.Set("type", Json(EnumName(target->collectType)));
        goal.Set("count", Json(target->RealCollectCount()));
        goal.Set("collected", Json(LevelTargetMgr::GetAlreadyCollectCount(target->collectType)));
        goals.Append(goal);
    }
    return goals;
}

// The start window has loaded its level and popped in; the booster a video won has been revealed over it.
constexpr double kStartWindowOpen = 1.5;
constexpr double kAdRewardShown = 2.0;

constexpr std::string_view kGoalItem = "Prefabs/UI/LevelScene/Main/GoalItem";

// The start window of a level, as the start button opens it, and with a booster that a video won over it. A goal of
// the start window is pictured there, and the reveal's effect in its window.
std::optional<double> OpenStartWindow(const std::string& address) {
    const bool adReward = address == GameStartAdRewardAlert::kPath ||
                          address == PathU::GetResLowHighPath(GameStartAdRewardAlert::kEffectPath);
    if (address != GameStartAlert::kPath && address != kGoalItem && !adReward) return std::nullopt;
    const int32_t level = adReward ? GameStartAlert::kAdOfferLevel : 1;
    ConfigMgr::Instance().GetLevelConfig(level, [adReward](const std::shared_ptr<LevelConfig>& config) {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!config || !mgr) return;
        GameStartAlert::Open(config, false);
        if (!adReward) return;
        const RewardConfigSet& offer = CommonConfig::Instance().adEffectStartLevelRewardSet;
        if (offer.rewardConfigList.empty()) return;
        const int32_t item = offer.rewardConfigList.front().itemId;
        // The reveal's close starts the level; the gallery closes it unpressed.
        mgr->ShowAlert(std::string(GameStartAdRewardAlert::kPath), AlertOpenAnim::Play, AlertDim::None,
                       OpenedAs<GameStartAdRewardAlert>(
                           *mgr, [item](GameStartAdRewardAlert& reveal) { reveal.Init(item, [] {}); }));
    });
    return adReward ? kAdRewardShown : kStartWindowOpen;
}

void CloseStartWindow() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

// The pieces beside a rocket's beam flinch towards it and a blast pushes its neighbours aside, each sliding back onto
// its cell by a tween that can outlast the hit: the board takes a swap meanwhile, but it is not yet at rest, as a
// piece is a tenth of a cell off its cell until the slide ends. A large obstacle stands where its kind puts it.
bool SlidingHome(const ElementSprite& piece) {
    constexpr float kOnItsCell = 1e-3f;
    if (piece.Kind().IsA(LargeSprite::StaticKind())) return false;
    const Tweens* tweens = Tweens::Of(piece.GetWorld());
    if (!tweens || !tweens->IsTweening(piece.GetNode())) return false;
    const glm::vec3 home = MapU::GetTilePosition_Local(piece.tileIndex);
    return glm::distance(glm::vec2(piece.GetNode().LocalPosition()), glm::vec2(home)) > kOnItsCell;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the start window", {OpenStartWindow, CloseStartWindow});
    DriveRegistry::RegisterState("level", [](JsonValue state) {
        LevelLogic* logic = LevelLogic::Instance();
        if (!logic || !logic->levelConfig || !logic->isMapCreated || !logic->isMapReady) return;
        state.Set("steps", Json(LevelSceneMgr::getRemainStep_IncludeExtra()));
        state.Set("settingsOpen", Json(logic->isOpenSetting));
        state.Set("goals", Goals(*logic->levelConfig));
        state.Set("board", Board(*logic->levelConfig));
        state.Set("layers", Layers(*logic->levelConfig));
        // The player's draw of the first levels' layouts, which a release build plays (a developer build plays
        // group 0's whatever the draw), once it is drawn.
        if (auto group = DebugData::DrawnABGroup("LevelTest01Group")) state.Set("layoutGroup", Json(*group));
    });
    DriveRegistry::RegisterBusy("level", [] {
        LevelLogic* logic = LevelLogic::Instance();
        // Only a level being played; the board preview's controller builds no board of its own.
        if (!logic || !logic->levelConfig || !logic->isMapCreated) return false;
        if (!logic->isPlayable()) return true;
        if (logic->IsRepairingMap() || logic->isExchangeElement || (logic->meshCombine && !logic->meshCombine->Ready))
            return true;
        // A swap planned before a spent move's step would be made on a board that is about to change.
        if (logic->IsMoveStepPending()) return true;
        for (Tile* tile : TileMgr::TileList()) {
            if (!tile) continue;
            ElementSprite* piece = TileMgr::GetElementSprite(tile->tileIndex);
            if (piece && piece->IsMoving()) return true;
            if (piece && SlidingHome(*piece)) return true;
            // An empty cell that the fall can still reach, as one left empty under an obstacle at the start, fills
            // on its own a moment later.
            if (!piece && TileEx::IsStatus_CanDrop(tile) && logic->CanBeFill(tile)) return true;
        }
        return false;
    });
    return true;
}();

}  // namespace
}  // namespace vr

// The driver's look at a board: `board LEVEL` lays out a level file's board as play does (its background mesh,
// wooden walls, conveyor belts, portals' ends and magic boxes, and its coloured pieces made as play makes them) on a
// camera of its own over the current screen, so that a script can take a picture of it before the level scene is
// there to play it, and the state line shows what it laid out (`preview`: how many pieces of each kind, and how many
// wall joints, belt pieces, portal ends and magic boxes stand on it). The gallery shows the board's own templates on
// such a board: the background grid and its cell stamp, the walls' joints and the belts as a level shows them, and
// the editor's planks along the same walls.
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/MeshCombine.h"
#include "board/grid/TileBg.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/Conveyor.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructCell.h"
#include "board/terrain/PortalMark.h"
#include "core/AddressU.h"
#include "core/ScreenU.h"
#include "elements/main/FlexSprite.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"
#include "ui/widgets/ScreenFitters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace vr {
namespace {

constexpr std::string_view kPreviewName = "BoardPreview";
// The preview's camera draws after the screen's windows (drawn at 10) and clears them away, since the main screen
// and the dress-up room cover the whole screen.
constexpr int32_t kOverWindows = 20;

std::shared_ptr<LevelConfig> ReadLevel(const std::string& address, std::string& error) {
    auto text = std::dynamic_pointer_cast<const TextAsset>(AddressU::LoadAsset_Sync(address, AssetKind::Text));
    if (!text) {
        error = "no level file " + address;
        return nullptr;
    }
    auto parsed = Json::Parse(text->text);
    auto level = parsed ? LevelConfig::TryLoadLevelConfig(*parsed.value, 0, address) : nullptr;
    if (!level) error = address + " is not a level the game can read";
    return level;
}

Node* Place(Node& root, std::string_view prefab, glm::vec3 at) {
    Node* node = AddressU::GetTemplates().InstantiateNow(prefab, &root);
    if (node) node->SetWorldPosition(at);
    return node;
}

// The coloured pieces of the main layer, made from the level's pools as play makes them and put on their cells; a
// random colour draws from the level's colours. Other kinds are left out until the board is played.
void AddPieces(LevelLogic& logic, const LevelConfig& level) {
    TileMgr::Init();
    for (const auto& [index, element] : level.elementConfigDic) {
        auto tile = level.GetTileConfig(index);
        const FlexElementType type = element->flexType;
        const bool coloured = FlexSprite::IsJewel(type) || FlexSprite::IsPuzzle(type) ||
                              type == FlexElementType::Jewel_Random || type == FlexElementType::Puzzle_Random;
        if (!tile || tile->IsBareTile() || !coloured) continue;
        ElementSprite* piece = logic.CreateElementSprite_ByConfig(*element);
        if (!piece) continue;
        piece->GetNode().SetWorldPosition(MapU::GetTilePosition(index));
        logic.SetElementSprite(index, piece);
    }
}

void AddTerrain(Node& root, const LevelConfig& level) {
    const std::string joint = std::string(ObstructCell::kPrefabFolder) + std::string(ObstructCell::kPrefabName);
    for (const auto& wall : level.obstructConfigList)
        for (const auto& corner : ObstructCell::WallEnds(*wall)) {
            glm::vec3 at = (MapU::GetTilePosition(corner.lefUp) + MapU::GetTilePosition(corner.rightDown)) / 2.0f;
            if (Node* node = Place(root, joint, at))
                node->Get<ObstructCell>()->Init(level, corner.lefUp, corner.rightUp, corner.leftDown, corner.rightDown);
        }
    for (const auto& [first, belt] : level.conveyorDic) {
        const auto names = Conveyor::PieceNames(*belt);
        for (size_t k = 0; k < names.size(); ++k)
            if (Node* node = Place(root, Conveyor::kPrefabPath, MapU::GetTilePosition(belt->editPointIndexList[k])))
                node->Get<ConveyorCell>()->Show(names[k]);
    }
    const std::string portal = std::string(PortalMark::kPrefabFolder) + std::string(PortalMark::kPrefabName);
    PortalMark::MarkLevel(level, [&root, &portal] { return Place(root, portal, {}); });
    const std::string box = std::string(MagicBox::kPrefabFolder) + std::string(MagicBox::kPrefabName);
    for (const auto& [cell, direction] : level.magicBoxConfigDic) {
        Node* node = Place(root, box, MapU::GetTilePosition(cell));
        if (!node) continue;
        auto* magicBox = node->Get<MagicBox>();
        magicBox->Init(cell, direction);
        MagicBoxU::setMagicBoxTrans(*node, direction);
        if (auto spawns = level.GetEntrance_CustomChanceConfig_ByElementIndex(cell))
            magicBox->SetGenElementIcon(spawns->entranceConfigList);
    }
}

// The editor's planks on the cell before each wall, on the side the wall stands.
void AddPlanks(Node& root, const LevelConfig& level) {
    for (const auto& wall : level.obstructConfigList) {
        const glm::vec3 from = MapU::GetTilePosition(wall->tileIndex1);
        const glm::vec3 to = MapU::GetTilePosition(wall->tileIndex2);
        Node* node = Place(root, WoodObstruct::kPrefabPath, from);
        if (!node) continue;
        const glm::vec3 step = to - from;
        DirectionType side = std::abs(step.x) > std::abs(step.y)
                                 ? (step.x > 0 ? DirectionType::Right : DirectionType::Left)
                                 : (step.y > 0 ? DirectionType::Up : DirectionType::Down);
        node->Get<WoodObstruct>()->Add(side);
    }
}

enum class Terrain { AsPlayed, AsEdited };

// What the preview laid out, for the state line: its rows of pieces and its terrain.
void PreviewState(JsonValue state) {
    World& world = AddressU::GetWorld();
    Node* root = world.FindActive(std::string(kPreviewName));
    LevelLogic* logic = root ? root->Get<LevelLogic>() : nullptr;
    if (!logic || !logic->levelConfig) return;
    // The pieces by kind: a puzzle piece's kind tells its colour too.
    std::map<std::string, int> kinds;
    for (const FlexSprite* piece : root->GetAllInChildren<FlexSprite>()) ++kinds[EnumName(piece->flexType)];
    Json pieces = Json::Object();
    for (const auto& [kind, count] : kinds) pieces.Set(kind, Json(count));
    Json preview = Json::Object();
    preview.Set("pieces", pieces);
    preview.Set("walls", Json(static_cast<int>(root->GetAllInChildren<ObstructCell>().size())));
    preview.Set("belts", Json(static_cast<int>(root->GetAllInChildren<ConveyorCell>().size())));
    preview.Set("magicBoxes", Json(static_cast<int>(root->GetAllInChildren<MagicBox>().size())));
    preview.Set("portalEnds", Json(static_cast<int>(root->GetAllInChildren<PortalMark>().size())));
    state.Set("preview", preview);
}

bool LayBoard(const std::string& address, Terrain terrain, std::string& error) {
    auto level = ReadLevel(address, error);
    if (!level) return false;
    World& world = AddressU::GetWorld();
    if (Node* old = world.FindActive(std::string(kPreviewName))) world.Destroy(*old);
    Node& root = world.CreateNode(std::string(kPreviewName));
    auto& logic = root.Add<LevelLogic>();
    logic.levelConfig = level;
    // With no level screen to centre it under, the board keeps the place a level played before left it at: it
    // stands at the preview camera's middle instead.
    MapU::recordOffY() = 0;
    Node& pools = root.AddChild("TilePool");
    pools.Add<TilePool>();
    // The cell backgrounds are laid out in the board's own units; on a short screen the board is drawn smaller,
    // as the pieces' places are.
    pools.Add<FitPad>();
    auto& camera = root.AddChild("Camera").Add<CameraView>();
    camera.orthographicSize = ScreenU::GetCameraSizeY() * 0.5f;  // the level camera's frame
    camera.clear = true;
    camera.clearColor = {0.984f, 0.945f, 0.894f, 1.0f};
    camera.depth = kOverWindows;

    Node* stamp = AddressU::GetTemplates().InstantiateNow("Prefabs/Element/Tile/Total/TileBgNew", &pools);
    if (!stamp) {
        error = "no background template";
        return false;
    }
    logic.meshCombine = std::make_shared<MeshCombine>();
    for (const auto& [index, tile] : level->tileConfigDic) {
        stamp->SetLocalPosition(MapU::GetTilePosition_Local(index));
        stamp->Get<TileBg>()->genTileBgAndBorder1(index, logic.meshCombine.get());
    }
    logic.meshCombine->CombineMesh();
    stamp->SetActive(false);
    AddPieces(logic, *level);
    if (terrain == Terrain::AsPlayed)
        AddTerrain(root, *level);
    else
        AddPlanks(root, *level);
    return true;
}

bool ShowBoard(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "board LEVEL";
        return false;
    }
    return LayBoard(args[0], Terrain::AsPlayed, error);
}

constexpr std::string_view kShowcaseLevel = "levels/examples/Terrain";
constexpr std::array kBoardTemplates = {std::string_view("Prefabs/Element/Tile/Total/LevelGrid"),
                                        std::string_view("Prefabs/Element/Tile/Total/TileBgNew"),
                                        std::string_view("Prefabs/Element/Terrain/Conveyor/ConveyorCell"),
                                        std::string_view("Prefabs/Element/Terrain/Obstruct/ObstructCell")};

// Each of the board's templates on the example board, which shows every one of them at work.
std::optional<double> OpenOnBoard(const std::string& address) {
    const bool planks = address == WoodObstruct::kPrefabPath;
    if (!planks && std::find(kBoardTemplates.begin(), kBoardTemplates.end(), address) == kBoardTemplates.end())
        return std::nullopt;
    std::string error;
    if (!LayBoard(std::string(kShowcaseLevel), planks ? Terrain::AsEdited : Terrain::AsPlayed, error)) {
        Log::Error("gallery: {}", error);
        return std::nullopt;
    }
    return 0.0;
}

void CloseBoard() {
    if (Node* board = AddressU::GetWorld().FindActive(std::string(kPreviewName))) board->GetWorld().Destroy(*board);
}

[[maybe_unused]] const bool registered = [] {
    // The launch's switch to the main scene would take the board away under it: it waits for the launch, as play
    // does.
    DriveRegistry::RegisterStep(
        "board", "board LEVEL: lays out a level file's board and its terrain for a look, once the launch is over",
        &ShowBoard, [] {
            const SceneMgr* scenes = SceneMgr::Instance();
            return scenes && !scenes->isSceneLoading && GameMgr::isLaunchScene_Closed();
        });
    DriveRegistry::RegisterState("preview", &PreviewState);
    DriveRegistry::RegisterShowcase("the board's templates on a board", {OpenOnBoard, CloseBoard, true});
    DriveRegistry::RegisterBusy("board", [] {
        LevelLogic* logic = LevelLogic::Instance();
        return logic && logic->meshCombine && !logic->meshCombine->Ready;
    });
    return true;
}();

}  // namespace
}  // namespace vr

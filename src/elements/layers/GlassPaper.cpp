/*
 * Shows a photo's picture for its size and direction, sends the photo to the goal panel, and
 * answers which cells it covers. Init stores the record and picks one picture through PlacementOf;
 * the area queries in GlassPaperU later read that stored record. MoveToGoals starts a routine that
 * turns and grows the photo, then either destroys it or flies it on to Arrive, which counts it.
 * The level's movingGoals counter goes up when the flight begins and down in Arrive, so the two
 * must stay paired.
 */
#include "elements/layers/GlassPaper.h"

#include "board/grid/GroundU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfigU.h"
#include "core/BoardKinds.h"
#include "core/BoardOrder.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(GlassPaper)

VR_BOARD_KIND(GroundType::ZhaoPian, GroundType::ZhaoPian, .goal = LevelCollectType::ZhaoPian, .palette = "ZhaoPian")

namespace {

// The photo first swells to twice its scale in 0.35 s, then shrinks to 0.8 while it travels for
// 0.5 s.
constexpr float kGrowScale = 2.0f;
constexpr float kGrowTime = 0.35f;
constexpr float kFlyScale = 0.8f;
constexpr float kFlyTime = 0.5f;

// Where each shape's picture stands from the top-left cell, and which picture it is.
struct Placement {
    glm::vec2 offset;
    // A pointer to member, so the static tables can name a picture without belonging to one photo;
    // Init applies it to its own object.
    Ref<Node> GlassPaper::*photo;
};

// The size is the table index, so a type outside 0 to 2 gives null and Init shows no picture. A
// direction other than Horizontal takes the vertical table.
const Placement* PlacementOf(const GlassPaperConfig& config) {
    // Offsets run right and down from the top-left cell. Type 1 is two columns by three rows, so
    // its picture stands at 0.5, -0.98, close to the middle of the area.
    static const std::array<Placement, 3> vertical = {{{{0.0f, -0.52f}, &GlassPaper::photo_1_2},
                                                       {{0.5f, -0.98f}, &GlassPaper::photo_2_3},
                                                       {{1.0f, -1.5f}, &GlassPaper::photo_3_4}}};
    static const std::array<Placement, 3> horizontal = {{{{0.52f, 0.0f}, &GlassPaper::photo_2_1},
                                                         {{0.98f, -0.5f}, &GlassPaper::photo_3_2},
                                                         {{1.5f, -1.0f}, &GlassPaper::photo_4_3}}};
    const int type = static_cast<int>(config.Type);
    if (type < 0 || type > 2) return nullptr;
    return config.Direction == DirectionType::Horizontal ? &horizontal[static_cast<size_t>(type)]
                                                         : &vertical[static_cast<size_t>(type)];
}

}  // namespace

void GlassPaper::Init(const GlassPaperConfig& photoConfig, glm::vec3 position) {
    // Every picture is hidden first, so a repeated Init can't leave the former shape showing
    // beside the new one.
    for (Ref<Node>* photo : {&photo_1_2, &photo_2_1, &photo_2_3, &photo_3_2, &photo_3_4, &photo_4_3})
        if (*photo) (*photo)->SetActive(false);
    // Stored before the placement is looked up, so the area queries read this record even when no
    // picture is shown.
    PhotoConfig = photoConfig;
    currentPhoto = nullptr;
    // The turn plays only once the photo leaves.
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
    const Placement* placement = PlacementOf(photoConfig);
    if (!placement) return;
    GetNode().SetWorldPosition(position + glm::vec3(placement->offset, 0.0f));
    currentPhoto = this->*(placement->photo);
    if (currentPhoto) currentPhoto->SetActive(true);
}

void GlassPaper::Init(const std::shared_ptr<GlassPaperConfig>& photoConfig, glm::vec3 position) {
    if (photoConfig) {
        Init(*photoConfig, position);
        return;
    }
    Log::Error("A photo at {} {} has no record; it stays hidden{}", position.x, position.y, LevelConfigU::FileNote());
    // Type -1 makes PlacementOf return null, which hides all pictures, and direction None gives
    // the photo an empty area, so a search by cell never finds it.
    Init(GlassPaperConfig{.Type = static_cast<ZhaoPianType>(-1), .Direction = DirectionType::None}, position);
}

void GlassPaper::MoveToGoals() { StartRoutine(FlyToGoal()); }

Routine GlassPaper::FlyToGoal() {
    co_await NextFrame();
    GetNode().SetLocalEuler({0.0f, 0.0f, 0.0f});
    if (currentPhoto)
        if (auto* sprite = currentPhoto->Get<SpriteRenderer>()) sprite->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    if (ClipPlayer* clips = animator.Get()) {
        // Init switched the animator off, so it has to be enabled again before the turn is played.
        clips->SetEnabled(true);
        clips->Play("Rotate");
    }
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!tweens) co_return;
    tweens->Scale(&GetNode(), kGrowScale, kGrowTime).SetEase(Ease::OutBack).OnComplete(*this, [this] {
        // The need is asked only once the growth ends, since other pieces may have filled the goal
        // meanwhile. A photo no longer needed is destroyed without being counted, and movingGoals
        // is left alone.
        if (!LevelTargetMgr::IsNeedCollect(LevelCollectType::ZhaoPian, false)) {
            GetWorld().Destroy(GetNode());
            return;
        }
        const int slot = LevelTargetUI::GetLevelTargetIndex(LevelCollectType::ZhaoPian);
        LevelLogic* logic = LevelLogic::Instance();
        LevelSceneUI* screen = LevelSceneUI::Instance();
        if (logic) ++logic->movingGoals;
        // Without a level screen the photo flies to where it already stands, so the move still
        // completes and Arrive still runs.
        const glm::vec3 goal = screen ? screen->GetGoalSlotWorldPosition(slot) : GetNode().WorldPosition();
        Tweens* tweens = Tweens::Of(GetWorld());
        // Scale and move share one duration and end together; only the move carries the
        // completion, so Arrive runs once.
        tweens->Scale(&GetNode(), kFlyScale, kFlyTime);
        tweens->Move(&GetNode(), goal, kFlyTime).SetEase(Ease::InSine).OnComplete(*this, [this, slot] {
            Arrive(slot);
        });
    });
}

void GlassPaper::Arrive(int slot) {
    if (LevelLogic* logic = LevelLogic::Instance()) --logic->movingGoals;
    GetWorld().Destroy(GetNode());
    // The count is raised before the notice, so a listener that refreshes the goal slot reads a
    // total that includes this photo.
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", slot, false);
}

// Type 0 covers 2 by 1 cells, type 1 covers 3 by 2 and type 2 covers 4 by 3, the longer side
// running along the direction. A Vertical type 1 at row 4, column 2 gives rows 4 to 6 of columns 2
// and 3, six cells.
std::vector<int> GlassPaperU::GetPhotoAreaIndex(const GlassPaperConfig& config, int leftUpIndex) {
    const int type = static_cast<int>(config.Type);
    int rows = 0, cols = 0;
    if (config.Direction == DirectionType::Vertical) {
        rows = type + 2;
        cols = type + 1;
    } else if (config.Direction == DirectionType::Horizontal) {
        rows = type + 1;
        cols = type + 2;
    }
    std::vector<int> cells;
    const int top = TileU::GetRow(leftUpIndex), left = TileU::GetCol(leftUpIndex);
    for (int r = top; r < top + rows; ++r)
        for (int c = left; c < left + cols; ++c) cells.push_back(TileU::GetIndex(r, c));
    return cells;
}

int GlassPaperU::getPhotoIndexByTileIndex(int tileIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return -1;
    // The dictionary is keyed by each photo's top-left cell, so the key found is itself the
    // answer.
    for (const auto& [leftUp, photo] : logic->glassPaperDic) {
        if (!photo) continue;
        for (int cell : GetPhotoAreaIndex(photo->PhotoConfig, leftUp))
            if (cell == tileIndex) return leftUp;
    }
    return -1;
}

bool GlassPaperU::CheckPhotoCanCollect(int leftUpIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    const Ref<GlassPaper>* photo = logic ? logic->glassPaperDic.Find(leftUpIndex) : nullptr;
    if (!photo || !*photo) {
        Log::Error("No photo at {} to collect", leftUpIndex);
        return false;
    }
    // One cell still under a blanket is enough to refuse.
    for (int cell : GetPhotoAreaIndex((*photo)->PhotoConfig, leftUpIndex))
        if (GroundU::GetBlanket(cell, 1)) return false;
    return true;
}

}  // namespace vr

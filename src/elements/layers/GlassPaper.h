// A photo lying under blankets over a rectangle of cells. It is warmed and taken like a ground, but it stands in no
// cell's ground and so takes no hits and stops nothing: when the blanket whose breaking leaves its whole area bare is
// gone, the photo turns, grows and flies to the photo goal, where it counts. It lives from the board's construction
// until it is collected, and then destroys itself. Its animator holds the turn it plays as it leaves.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/GroundSprite.h"
#include "engine/scene/Node.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

// The level editor's choices of a photo's size and lie.
enum class EditZhaoPianType : int32_t;
enum class EditPhotoDirectionType : int32_t;

class GlassPaper : public GroundSprite {
    VR_COMPONENT(GlassPaper, GroundSprite)
public:
    // One picture per shape, named by columns and rows.
    Ref<Node> photo_1_2, photo_2_1, photo_2_3, photo_3_2, photo_3_4, photo_4_3;
    VR_FIELDS(photo_1_2, photo_2_1, photo_2_3, photo_3_2, photo_3_4, photo_4_3)

public:
    GlassPaperConfig PhotoConfig;
    // The picture shown; none for a size the photo has no picture for.
    Ref<Node> currentPhoto;

    // Shows the picture of the photo's shape, centred on its area; position is the top-left cell's.
    void Init(const GlassPaperConfig& photoConfig, glm::vec3 position);
    // The same from the level's record; none leaves the photo hidden.
    void Init(const std::shared_ptr<GlassPaperConfig>& photoConfig, glm::vec3 position);
    using GroundSprite::Init;
    // The photo leaves for the goal panel.
    void MoveToGoals();

private:
    Routine FlyToGoal();
    void Arrive(int slot);
};

struct GlassPaperU {
    // The photo's cells, row by row from its top-left cell; none for a direction other than Horizontal or Vertical.
    static std::vector<int> GetPhotoAreaIndex(const GlassPaperConfig& config, int leftUpIndex);
    // The top-left cell of the first photo of the level whose area holds the cell, else -1.
    static int getPhotoIndexByTileIndex(int tileIndex);
    // No cell of the photo has a blanket left on it. The photo must be one of the level's.
    static bool CheckPhotoCanCollect(int leftUpIndex);
    // The photo the level editor's choices make: ZhaoPian1 to ZhaoPian3 (the first for anything else), and Vertical
    // or, for anything else, Horizontal.
    static ZhaoPianType GetPhotoType_Edit(EditZhaoPianType choice);
    static DirectionType GetDirectionType_Edit(EditPhotoDirectionType choice);
    // The top-left cell of the first photo of the edited level whose area holds the cell, else -1.
    static int getPhotoIndexByTileIndex_Editor(int tileIndex);
    // Some cell of the list lies under a photo of the edited level.
    static bool CheckHasPhotoInArea_Editor(const std::vector<int>& tiles);
    // Rebuilds the editor's photo previews from the edited level.
    static void UpdateSprite_Edit();
};

}  // namespace vr

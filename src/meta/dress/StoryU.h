// Small rules the story windows and the main screen share: the characters' scale for the screen, where each other
// speaker stands, who is a man, the three-beat face sound, and whether a story holds the music or the banner.
#pragma once
#include "app/tables/MetaTables.h"
#include "engine/base/Enum.h"
#include "meta/dress/StoryConfig.h"

#include <glm/vec3.hpp>

#include <string>

namespace vr {

VR_ENUM(StoryRoleGender, int32_t, None = 0, Male = 1, Female = 2)

struct StoryU {
    // 1 on short screens, 1.1 at 1920 design pixels high, 1.3 from 2400.
    static float GetStoryRoleScale_AdaptScreen();
    // The figures stand at the screen's scale times the tier's as they talk. Where the tier's pictures are no smaller
    // than that (the top tier), their pixels are drawn at the scale they show, one texel to a pixel, rather than
    // stretched from a smaller raster; a tier whose pictures are smaller keeps them so. Before a story shows any.
    static void FitRolePictures();
    // Added to the positions of a speaker other than the player, so each figure stands on the same floor.
    static glm::vec3 GetRoleTalkPosOffset(StoryRoleId roleId);
    static StoryRoleGender GetRoleGender(StoryRoleId roleId);
    // A role's display name as a text id: "2025" and the role's number in three digits.
    static std::string GetRoleNameTextId(StoryRoleId roleId);
    static void Play3FaceSound();
    // The line is marked to end on a button of its own (the dress button, or the phone's continue) instead of the
    // plain tap to go on.
    static bool HasButtonMark(const StoryEventConfig& config);
    // The main screen keeps its own music back while this holds.
    static bool IsPlayingStoryBGM();
    // The main screen keeps the banner back while this holds.
    static bool IsShowingStroyAlert();
};

}  // namespace vr

/*
 * Answers questions about speakers and story progress from fixed tables, the saved StoryData flags
 * and the player's chapter, keeping no state of its own. Two methods act instead: FitRolePictures
 * changes the raster scale of the figure pictures in the engine's library, and Play3FaceSound
 * plays one sound three times.
 */
#include "meta/dress/StoryU.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "engine/Engine.h"
#include "engine/assets/PictureLibrary.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/StoryData.h"

#include <fmt/format.h>

namespace vr {

namespace {

constexpr std::string_view kFaceSound = "MainScene/Story_FaceEffect";
constexpr float kFaceBeat = 0.25f;
constexpr int32_t kMusicChapter = 1;
constexpr std::string_view kButtonMark = "2026";

void PlayFaceSound() { AudioMgr::PlaySound(kFaceSound, 1); }

}  // namespace

float StoryU::GetStoryRoleScale_AdaptScreen() { return ScreenU::GetFloatByDSHeight(1.0f, 1.1f, 1.3f); }

void StoryU::FitRolePictures() {
    Engine* engine = CoreState::Current().GetEngine();
    const float tier = ResScaleU::GetStoryRoleScale();
    const float shown = GetStoryRoleScale_AdaptScreen() * tier;
    // With a tier of 1 and a screen factor of 1.1, shown is 1.1 and the figures get that raster
    // scale; at exactly 1 there is nothing to change.
    if (!engine || tier > 1 || shown == 1) return;
    PictureLibrary& pictures = engine->Pictures();
    // The dash is a one-character name, cut off again to leave the prefix that the figures'
    // addresses begin with.
    std::string folder = AddressU::SpriteAddress(ResScaleU::GetStoryRolePath(), "-");
    folder.pop_back();
    for (const std::string& address : pictures.Addresses()) {
        if (!address.starts_with(folder)) continue;
        pictures.SetRasterScale(address, shown);
        pictures.TakeRasterScale(address);
    }
}

glm::vec3 StoryU::GetRoleTalkPosOffset(StoryRoleId roleId) {
    switch (roleId) {
        case StoryRoleId::James:
            return {0, -70, 0};
        case StoryRoleId::Vanessa:
            return {0, -40, 0};
        case StoryRoleId::Lucy:
            return {0, -20, 0};
        case StoryRoleId::Michael:
            return {0, -120, 0};
        case StoryRoleId::Sofia:
            return {0, -35, 0};
        case StoryRoleId::Lucas:
            return {0, -120, 0};
        case StoryRoleId::Drunk:
            return {0, -120, 0};
        default:
            return {0, 0, 0};
    }
}

StoryRoleGender StoryU::GetRoleGender(StoryRoleId roleId) {
    switch (roleId) {
        case StoryRoleId::James:
        case StoryRoleId::Michael:
        case StoryRoleId::Lucas:
        case StoryRoleId::Drunk:
            return StoryRoleGender::Male;
        // Roles not listed count as female, None included, so a new man needs a case above.
        default:
            return StoryRoleGender::Female;
    }
}

std::string StoryU::GetRoleNameTextId(StoryRoleId roleId) {
    // Role 7 gives "2025007".
    return fmt::format("2025{:03d}", static_cast<int32_t>(roleId));
}

void StoryU::Play3FaceSound() {
    PlayFaceSound();
    DelayCallU::DelayCall(kFaceBeat, PlayFaceSound);
    DelayCallU::DelayCall(2 * kFaceBeat, PlayFaceSound);
}

bool StoryU::HasButtonMark(const StoryEventConfig& config) {
    return config.extStr.find(kButtonMark) != std::string::npos;
}

bool StoryU::IsPlayingStoryBGM() {
    const StoryData& data = StoryData::Instance();
    // Comes first, so the answer is true in any chapter until the launch story is seen; after that
    // only chapter 1 with its start story unseen qualifies.
    if (!data.hasShowLaunchStory) return true;
    if (data.hasShowStartStory) return false;
    return PlayerData::Instance().DressChapterId() == kMusicChapter;
}

bool StoryU::IsShowingStroyAlert() {
    const StoryData& data = StoryData::Instance();
    if (!data.hasShowLaunchStory || !data.hasShowStartStory) return true;
    if (data.hasShowFinishStory) return false;
    const int32_t chapterId = PlayerData::Instance().DressChapterId();
    // The finish story is due when the finished steps are as many as the chapter's: of 6 steps, 5
    // give false and 6 true. Only the counts are compared, and a chapter missing from the config
    // gives false.
    for (const auto& [id, chapter] : DressConfig::Instance().dressConfigDic)
        if (id == chapterId && chapter)
            return DressData::Instance().finishedStepIdList.size() == chapter->stepConfigList.size();
    return false;
}

}  // namespace vr

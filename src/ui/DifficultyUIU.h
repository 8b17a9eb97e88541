// The look of a window about a level, by the level's difficulty: which background, title bar, banners and text
// outlines a normal, hard or super-hard level shows. Coin levels, and any difficulty a level file may carry outside
// the four kinds, look normal.
#pragma once
#include "app/text/OutlineTypes.h"
#include "core/ElementTypes.h"
#include "core/QMColor.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <string_view>

namespace vr {

struct DifficultyUIU {
    template <typename T>
    using PerDifficulty = std::array<T, 4>;  // Normal, Hard, SuperHard, Coin

    static constexpr std::string_view kAlertBgFolder = "NotAtlas/AlertBg";
    static constexpr std::string_view kOutOfStepAtlas = "OutOfStepAlert";
    static constexpr std::string_view kWinningStreakFolder = "NotAtlas_Activity/WinningStreak";
    static constexpr std::string_view kNewFriendTaskFolder = "NotAtlas_Activity/NewFriendTask_remote";
    static constexpr std::string_view kTitleFolder = "Prefabs/UI/Common/";
    static constexpr std::string_view kStartButtonFolder = "Prefabs/UI/MainScene/Main/";

    static constexpr PerDifficulty<std::string_view> alertBGNameList{"AlertBg", "AlertBg_Hard", "AlertBg_SuperHard",
                                                                     "AlertBg"};
    static constexpr PerDifficulty<std::string_view> titleName_1Line{"Title", "Title_Hard", "Title_SuperHard", "Title"};
    static constexpr PerDifficulty<std::string_view> titleName_2Line{"Title", "Title_Hard2", "Title_SuperHard2",
                                                                     "Title"};
    static constexpr PerDifficulty<glm::vec4> colorTitleName{
        QMColor::AlertTitleOutline_Normal, QMColor::AlertTitleOutline_Hard, QMColor::AlertTitleOutline_SuperHard,
        QMColor::AlertTitleOutline_Normal};
    static constexpr PerDifficulty<glm::vec4> colorDescName{QMColor::AlertText_Normal, QMColor::AlertText_Hard,
                                                            QMColor::AlertText_SuperHard, QMColor::AlertText_Normal};
    static constexpr PerDifficulty<TmpOutlineType_Old> colorTitleNameType{
        TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal, TmpOutlineType_Old::Outline12_AlertTitleOutline_Hard,
        TmpOutlineType_Old::Outline14_AlertTitleOutline_SuperHard,
        TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal};
    static constexpr PerDifficulty<TmpOutlineType_Old> colorDescNameType{
        TmpOutlineType_Old::Outline2_AlertText_Normal, TmpOutlineType_Old::Outline10_AlertText_Hard,
        TmpOutlineType_Old::Outline11_AlertText_SuperHard, TmpOutlineType_Old::Outline2_AlertText_Normal};
    static constexpr PerDifficulty<TmpOutlineType_Old> colorLoadingType{
        TmpOutlineType_Old::Outline35_LoadingText_Normal, TmpOutlineType_Old::Outline36_LoadingText_Hard,
        TmpOutlineType_Old::Outline37_LoadingText_SuperHard, TmpOutlineType_Old::Outline35_LoadingText_Normal};
    static constexpr PerDifficulty<std::string_view> startGameBtnName{"StartGameBtn_Normal", "StartGameBtn_Hard",
                                                                      "StartGameBtn_SuperHard", "StartGameBtn_Normal"};
    static constexpr PerDifficulty<std::string_view> outOfStepTipsBGNameList{"NoStepBg_Normal", "NoStep_Hard",
                                                                             "NoStep_SuperHard", "NoStepBg_Normal"};
    static constexpr PerDifficulty<std::string_view> outOfStepBGNameList{
        "OutOfStepAlert_BG_Normal", "OutOfStepAlert_BG_Hard", "OutOfStepAlert_BG_SuperHard",
        "OutOfStepAlert_BG_Normal"};
    // The reward banners, with the doubled reward's after the four.
    static constexpr std::array<std::string_view, 5> levelRewardList{
        "LevelReward_Normal", "LevelReward_Hard", "LevelReward_SuperHard", "LevelReward_Normal", "LevelReward_Double"};
    static constexpr PerDifficulty<std::string_view> winningStreakBGNameList{"normalBg", "hardBg", "superHardBg",
                                                                             "normalBg"};
    static constexpr PerDifficulty<std::string_view> bannerLineNameList{"Bottom2_Normal", "Bottom2_Hard",
                                                                        "Bottom2_SuperHard", "Bottom2_Normal"};

    // The window background picture (in kAlertBgFolder).
    static std::string GetBGName(LevelDifficultyType levelDifficultyType);
    // The title bar template of a one-line or two-line title (in kTitleFolder).
    static std::string GetTitleName_1Line(LevelDifficultyType levelDifficultyType);
    static std::string GetTitleName_2Line(LevelDifficultyType levelDifficultyType);
    static TmpOutlineType_Old GetTitleTextColorType(LevelDifficultyType levelDifficultyType);
    // The main screen's start button looks the same for every level.
    static std::string GetStartGameButtonName(LevelDifficultyType levelDifficultyType);
    // The out-of-moves tip's banner (in the kOutOfStepAtlas atlas) and the out-of-moves offer's background.
    static std::string GetOutOfStepTipsBGName(LevelDifficultyType levelDifficultyType);
    static std::string GetOutOfStepBGName(LevelDifficultyType levelDifficultyType);
    static TmpOutlineType_Old GetLoadingColorType(LevelDifficultyType levelDifficultyType);
    // The winning-streak background and banner line (in kWinningStreakFolder and kNewFriendTaskFolder).
    static std::string GetWSBGName(LevelDifficultyType levelDifficultyType);
    static std::string GetBannerLineBGName(LevelDifficultyType levelDifficultyType);

    // Where a difficulty reads the lists: its kind less one, and the normal entry for anything outside them.
    static size_t Index(LevelDifficultyType levelDifficultyType);
};

}  // namespace vr

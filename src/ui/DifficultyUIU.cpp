/*
 * Turns a level's difficulty into the picture names, template names and outline types its windows
 * use. The getters read the header's tables at the entry Index gives, so a number outside the
 * known kinds never reaches a table as it is.
 */
#include "ui/DifficultyUIU.h"

namespace vr {

// With Normal at 1 and Coin at 4, a kind of 3 gives entry 2, while 0 or 9 gives entry 0.
size_t DifficultyUIU::Index(LevelDifficultyType levelDifficultyType) {
    const auto kind = static_cast<int32_t>(levelDifficultyType);
    const auto first = static_cast<int32_t>(LevelDifficultyType::Normal);
    const auto last = static_cast<int32_t>(LevelDifficultyType::Coin);
    // A level file keeps whatever number it was given; an unknown one shows the normal look rather than none.
    if (kind < first || kind > last) return 0;
    return static_cast<size_t>(kind - first);
}

namespace {
// Serves the name tables, whose views it copies into a string the caller owns; the outline getters
// return their entry directly through Index.
template <typename List>
std::string Pick(const List& list, LevelDifficultyType type) {
    return std::string(list[DifficultyUIU::Index(type)]);
}
}  // namespace

std::string DifficultyUIU::GetBGName(LevelDifficultyType t) { return Pick(alertBGNameList, t); }
std::string DifficultyUIU::GetTitleName_1Line(LevelDifficultyType t) { return Pick(titleName_1Line, t); }
std::string DifficultyUIU::GetTitleName_2Line(LevelDifficultyType t) { return Pick(titleName_2Line, t); }
TmpOutlineType_Old DifficultyUIU::GetTitleTextColorType(LevelDifficultyType t) { return colorTitleNameType[Index(t)]; }
std::string DifficultyUIU::GetStartGameButtonName(LevelDifficultyType) {
    return std::string(startGameBtnName[Index(LevelDifficultyType::Normal)]);
}
std::string DifficultyUIU::GetOutOfStepTipsBGName(LevelDifficultyType t) { return Pick(outOfStepTipsBGNameList, t); }
std::string DifficultyUIU::GetOutOfStepBGName(LevelDifficultyType t) { return Pick(outOfStepBGNameList, t); }
TmpOutlineType_Old DifficultyUIU::GetLoadingColorType(LevelDifficultyType t) { return colorLoadingType[Index(t)]; }
std::string DifficultyUIU::GetWSBGName(LevelDifficultyType t) { return Pick(winningStreakBGNameList, t); }
std::string DifficultyUIU::GetBannerLineBGName(LevelDifficultyType t) { return Pick(bannerLineNameList, t); }

}  // namespace vr

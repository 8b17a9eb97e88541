/*
 * Picks one of the fixed opaque colours of QMColor for a text colour kind or a level difficulty,
 * with two switches that keep no state.
 */
#include "core/QMColor.h"

namespace vr {

glm::vec4 ColorU::ToColor(TextColorType type) {
    switch (type) {
        case TextColorType::AlertText_Normal:
            return QMColor::AlertText_Normal;
        case TextColorType::AlertText_Hard:
            return QMColor::AlertText_Hard;
        case TextColorType::AlertText_SuperHard:
            return QMColor::AlertText_SuperHard;
        case TextColorType::Dress_Dialog:
            return QMColor::Dress_Dialog;
        case TextColorType::Water_Guide:
            return QMColor::Water_Guide;
        // TextColorType jumps from 3 to 31, so a cast integer such as 4 can arrive here; without
        // this branch it would match no return.
        default:
            return QMColor::White;
    }
}

glm::vec4 ColorU::GetBannerTextColor(LevelDifficultyType difficulty) {
    switch (difficulty) {
        case LevelDifficultyType::Hard:
            return QMColor::BannerText_Hard;
        case LevelDifficultyType::SuperHard:
            return QMColor::BannerText_SuperHard;
        default:
            return QMColor::BannerText_Normal;
    }
}

}  // namespace vr

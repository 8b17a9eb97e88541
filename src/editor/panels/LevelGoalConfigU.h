// What the level-wide dialogs offer: the kinds a goal, a picnic cloth or a punch box can collect, in the order the
// pickers show them, and the props a level can hand out free at its start.
#pragma once
#include "core/ElementTypes.h"

#include <vector>

namespace vr {

class Image;

struct LevelGoalConfigU {
    // The 53 kinds of the collect pickers, the yellow jewel four times among them. A new list on each call.
    static std::vector<LevelCollectType> GetAllLevelCollectTypeList();
    // No free prop (-1), then the four in-level boosters: hammer, row arrow, column cannon, exchange glove.
    static std::vector<int> GetAllLevelFreePropIdList();
    // Puts the collect kind's goal icon on the image, held by the editor; None leaves the image as it was.
    static void LoadCollectSprite(LevelCollectType collectType, Image& image);
    // Puts the item's icon on the image, held by the editor.
    static void LoadItemSprite(int itemId, Image& image);
};

}  // namespace vr

// The kinds an entrance can be told to drop, in the order the editor offers them: a new entrance's spawn weights
// start with one choice of each, and the drop dialogs show one row of each.
#pragma once
#include "core/ElementTypes.h"

#include <string>
#include <vector>

namespace vr {

class Image;

struct EntranceDefaultConfigU {
    // The five specials: row rocket, column rocket, bomb, plane, colour ball. A new list on each call.
    static std::vector<SpecialElementType> GetSpecialTypeList();
    // The 46 main-layer kinds, from the random jewel to the cloud spawner. A new list on each call.
    static std::vector<FlexElementType> GetFlexTypeList();
    // No ice, and the two ice cubes a scripted drop may come in.
    static std::vector<SurroundType> GetSurroundTypeList();
    // A kind's icon is named as the kind.
    static std::string GetSpriteNameByType(FlexElementType flexType);
    // Puts the kind's icon, or the special's, on the image, held by the editor; a kind without one leaves the
    // image as it was.
    static void GetFlexSpriteByType(FlexElementType flexType, Image& image);
    static void GetSpecialSpriteByType(SpecialElementType specialType, Image& image);
};

}  // namespace vr

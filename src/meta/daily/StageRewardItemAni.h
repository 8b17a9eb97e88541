// The "+n" that rises from a cell when the level counts red jewels or planes for the weekly collection: the
// round's piece and the number in the counter's picture font, over an outline in a second one.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "meta/daily/StageRewardData.h"

#include <map>
#include <string>

namespace vr {

class StageRewardItemAni : public Component {
    VR_COMPONENT(StageRewardItemAni, Component)
public:
    // The two picture fonts: the counter itself, and the outline behind it in letters of its own.
    static constexpr std::string_view kFont = "CollectNum";
    static constexpr std::string_view kBackFont = "CollectNumBg";

    Ref<Label> numText;
    Ref<Label> numBgText;
    Ref<ClipPlayer> animator;
    VR_FIELDS(numText, numBgText, animator)

public:
    // The outline font's letter of "+" and of each round's piece, and of each digit.
    static const std::map<std::string, std::string>& bgKeyDic();
    static const std::map<char, char>& BgCharDic();
    static const std::map<CollectionType, std::string>& collectTypeDic();

    // Gives the engine the two picture fonts, once.
    static void RegisterFonts();
    // "R+12" over "lacd" for twelve red jewels, then the rise; the counter goes back to its pool at the end.
    void SetData(CollectionType collectType, int num);
};

}  // namespace vr

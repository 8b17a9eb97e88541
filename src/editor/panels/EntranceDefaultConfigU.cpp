/*
 * Supplies the fixed lists of kinds an entrance can drop and puts their icons on images. An icon
 * is found by the enumerator's own name, in one atlas for main-layer kinds and another for
 * specials, and the load is requested through the editor manager.
 */
#include "editor/panels/EntranceDefaultConfigU.h"

#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "editor/LEMgr.h"
#include "engine/base/Enum.h"
#include "engine/render/Image.h"

namespace vr {

// Returned by value, so a caller may reorder or trim its list without touching another's.
std::vector<SpecialElementType> EntranceDefaultConfigU::GetSpecialTypeList() {
    using S = SpecialElementType;
    return {S::SpecialRow, S::SpecialCol, S::SpecialBomb, S::SpecialPlane, S::SpecialColor};
}

// The stages of one element are separate entries: Diamand1, Diamand2 and Diamand3 can each be
// chosen on their own.
std::vector<FlexElementType> EntranceDefaultConfigU::GetFlexTypeList() {
    using F = FlexElementType;
    return {F::Jewel_Random,
            F::Jewel_Red,
            F::Jewel_Green,
            F::Jewel_Blue,
            F::Jewel_Yellow,
            F::Jewel_Pink,
            F::Puzzle_Random,
            F::Puzzle_Red,
            F::Puzzle_Green,
            F::Puzzle_Blue,
            F::Puzzle_Yellow,
            F::Puzzle_Pink,
            F::Rozuz1,
            F::Rozuz2,
            F::Bird,
            F::Diamand1,
            F::Diamand2,
            F::Diamand3,
            F::NutFruit1,
            F::NutFruit2,
            F::Lamp1,
            F::Lamp2,
            F::SpecialBox,
            F::SpecialBox_Row,
            F::SpecialBox_Col,
            F::SpecialBox_Bomb,
            F::SpecialBox_Plane,
            F::SpecialBox_Color,
            F::Locket,
            F::FlowerPot1,
            F::FlowerPot2,
            F::RingBox1,
            F::RingBox2,
            F::RingBox3,
            F::PhoneCall_Open,
            F::PhoneCall_Close,
            F::CrossCarpet1,
            F::CrossCarpet2,
            F::CrossCarpet3,
            F::CrossCarpet4,
            F::CrossCarpet5,
            F::Candlestick1,
            F::Candlestick2,
            F::Candlestick3,
            F::Coin,
            F::CloudSpawn};
}

// None is a choice like the others here, standing for a drop without ice.
std::vector<SurroundType> EntranceDefaultConfigU::GetSurroundTypeList() {
    return {SurroundType::None, SurroundType::IceCube1, SurroundType::IceCube2};
}

// Renaming an enumerator therefore changes the sprite that is looked up, so the atlas must be
// renamed with it.
std::string EntranceDefaultConfigU::GetSpriteNameByType(FlexElementType flexType) { return EnumName(flexType); }

// Without an editor manager nothing is requested and the image keeps what it shows.
void EntranceDefaultConfigU::GetFlexSpriteByType(FlexElementType flexType, Image& image) {
    if (LEMgr* editor = LEMgr::Instance())
        AssetUEx::LoadSprite(image, *editor, BoardKinds::kFlexIconAtlas, GetSpriteNameByType(flexType));
}

// Takes the name straight from the enum, as GetSpriteNameByType accepts only main-layer kinds:
// SpecialBomb is looked up under that name in the special atlas.
void EntranceDefaultConfigU::GetSpecialSpriteByType(SpecialElementType specialType, Image& image) {
    if (LEMgr* editor = LEMgr::Instance())
        AssetUEx::LoadSprite(image, *editor, BoardKinds::kSpecialIconAtlas, EnumName(specialType));
}

}  // namespace vr

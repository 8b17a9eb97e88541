/*
 * Offers the level-wide choices as plain lists and turns a chosen value into a picture. The lists
 * keep no state between calls. Both loaders hand the loading to the editor manager's instance and
 * do nothing while there is none. A goal icon is looked up by the collect kind's enum name, an
 * item icon by the name in the item's own record.
 */
#include "editor/panels/LevelGoalConfigU.h"

#include "app/items/ItemMgr.h"
#include "app/tables/BoardTables.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "editor/LEMgr.h"
#include "engine/base/Enum.h"
#include "engine/render/Image.h"

namespace vr {

namespace {

constexpr std::string_view kItemIconSheet = "NotAtlas/Common_Icon";
constexpr int kNoFreeProp = -1;
constexpr int kHammer = 11, kRowArrow = 12, kColumnCannon = 13, kExchangeGlove = 14;

}  // namespace

std::vector<LevelCollectType> LevelGoalConfigU::GetAllLevelCollectTypeList() {
    using C = LevelCollectType;
    // Positions count here: JewelYellow stands at 3 and again at 36, 37 and 38, so Shoe comes at
    // 39. A search by value stops at 3, and dropping the repeats would move each later kind up by
    // three.
    return {C::JewelRed,    C::JewelGreen,  C::JewelBlue,    C::JewelYellow, C::JewelPink,  C::WoodBox,
            C::Blanket,     C::Rozuz,       C::BottleBox,    C::Photo,       C::CatBox,     C::OilBox,
            C::Cloud,       C::StoneCat,    C::TapeMeasure,  C::SafeBox,     C::Bird,       C::ColorBox,
            C::CandyJar,    C::Diamand,     C::SmallCandy,   C::Key,         C::RingBox,    C::FlowerPot,
            C::FlowerFloor, C::TNT,         C::BowTie,       C::Incubator,   C::Lamp,       C::Pizza,
            C::PhoneCall,   C::NeonLight,   C::Ghost,        C::NutFruit,    C::IceCrusher, C::GopherBox,
            C::JewelYellow, C::JewelYellow, C::JewelYellow,  C::Shoe,        C::Biscuit,    C::StoneColumn,
            C::Origami,     C::Locket,      C::Candlestick,  C::IceCube,     C::Train,      C::ShootingTarget,
            C::CannedSoda,  C::Coin,        C::TopHatFlower, C::PaintCan,    C::CloudSpawn};
}

std::vector<int> LevelGoalConfigU::GetAllLevelFreePropIdList() {
    return {kNoFreeProp, kHammer, kRowArrow, kColumnCannon, kExchangeGlove};
}

void LevelGoalConfigU::LoadCollectSprite(LevelCollectType collectType, Image& image) {
    if (collectType == LevelCollectType::None) return;
    // The enumerator's name is also the sprite's name, so renaming one changes which picture is
    // asked for.
    if (LEMgr* editor = LEMgr::Instance())
        AssetUEx::LoadSprite(image, *editor, BoardKinds::kGoalIconFile, EnumName(collectType));
}

// The catalogue's own icon of the item.
void LevelGoalConfigU::LoadItemSprite(int itemId, Image& image) {
    LEMgr* editor = LEMgr::Instance();
    const auto item = ItemMgr::GetItemVo(itemId);
    if (editor && item) AssetUEx::LoadSprite(image, *editor, kItemIconSheet, item->ItemIcon);
}

}  // namespace vr

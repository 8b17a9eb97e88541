// The level editor's tool choice as the palette left it: the family of the first area, the kind of each family and
// the option of each kind, each field read when its family and kind are chosen, and the values that new pieces
// take. One set per editor scene; the layer switches outlive it.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/ElementTypes.h"
#include "editor/EditorTypes.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/scene/Node.h"

#include <memory>

namespace vr {

// Every enum and number here has an in-class initializer, so a tool that reads its field before
// the designer has touched that part of the palette gets a defined choice. A new field needs one
// too, or it may start with an indeterminate value. The fields are independent: setting one does
// not reset another, so a value from an earlier choice stays behind and means something only
// together with its family and kind.
struct LESelection {
    // A fresh editor has the main elements and their random kind chosen; the palette switches to Terrain when it
    // starts.
    EditFirstType editFirstType = EditFirstType::Element;
    // One kind is kept per family, so going to another family and back finds the earlier kind
    // again. The starting values differ on purpose of use: None has no kind chosen yet, while Add
    // and Random are ready at once. Code that reads a kind must therefore be ready for None.
    EditSecondTerrainType editSecondType_terrain = EditSecondTerrainType::None;
    EditSecondObstructType editSecondType_obstruct = EditSecondObstructType::None;
    EditSecondPortalType editSecondType_portal = EditSecondPortalType::Add;
    // Drawn belts are finished by LEMgr::AddConveyorDone, which ignores a belt of fewer than two
    // cells and replaces a stored one with the same first cell.
    EditSecondConveyorType editSecondType_conveyor = EditSecondConveyorType::Add;
    // While the family is BigChessboard, ScrollViewEventCtrl sends drags on a cell to the scroll
    // view, so the cell receives no drag whatever the kind here.
    EditSecondBigChessboardType editSecondType_bigChessboard = EditSecondBigChessboardType::Add;
    EditSecondElementType editSecondType_element = EditSecondElementType::Random;
    EditSecondBarrierType editSecondType_barrier = EditSecondBarrierType::Random;
    EditSecondLargeType editSecondType_large = EditSecondLargeType::Random;
    EditSecondGroundType editSecondType_ground = EditSecondGroundType::None;
    EditSecondSurroundType editSecondType_surround = EditSecondSurroundType::None;
    EditSecondCoverType editSecondType_cover = EditSecondCoverType::None;
    EditSecondSkyType editSecondType_sky = EditSecondSkyType::None;

    // From here on the options belong to single kinds. With the starting choice, family Element
    // and kind Random, values such as Jewel_Red or SpecialRow below are only waiting until their
    // own kind is picked.
    EditThirdEntranceType editThirdType_entrance = EditThirdEntranceType::AddEntrance;
    EditThirdMagicBoxType editThirdType_magicBox = EditThirdMagicBoxType::Up;
    EditThirdTerrainDirectionType editThirdType_terrainDirection = EditThirdTerrainDirectionType::Add;
    EditThirdJewelType editThirdType_jewel = EditThirdJewelType::Jewel_Red;
    EditThirdSpecialType editThirdType_special = EditThirdSpecialType::SpecialRow;
    EditThirdRozuzType editThirdTypeRozuz = EditThirdRozuzType::Rozuz1;
    EditThirdLampType editThirdTypeLamp = EditThirdLampType::Lamp1;
    EditThirdBubbleMachineType editThirdType_bubbleMachine = EditThirdBubbleMachineType::BubbleMachine_Red;
    EditThirdSnowType editThirdType_snow = EditThirdSnowType::Snow1;
    EditThirdBiscuitType editThirdType_biscuit = EditThirdBiscuitType::Biscuit1;
    EditThirdCrossCarpetyType editThirdType_CrossCarpet = EditThirdCrossCarpetyType::CrossCarpet1;
    EditThirdPhoneCallType editThirdTypePhoneCall = EditThirdPhoneCallType::PhoneCall_Open;
    EditThirdRingBoxType editThirdType_RingBox = EditThirdRingBoxType::RingBox1;
    EditThirdClockworkBoxType editThirdType_ClockworkBox = EditThirdClockworkBoxType::Add;
    EditThirdDiamandType editThirdType_Diamand = EditThirdDiamandType::Diamand1;
    EditThirdNutFruitType editThirdType_NutFruit = EditThirdNutFruitType::NutFruit1;
    EditThirdLeafSpawnType editThirdType_LeafSpawn = EditThirdLeafSpawnType::LeafSpawn1;
    EditThirdShoeBoxType editThirdTypeShoeBox = EditThirdShoeBoxType::ShoeBox1;
    EditThirdStoneCatType editThirdTypeStoneCat = EditThirdStoneCatType::StoneCat1;
    // The box takes two separate options, this one and the Hp below, so changing one keeps the
    // other.
    EditThirdColorBoxType editThirdType_ColorBox = EditThirdColorBoxType::RedWoodBox1;
    EditThirdColorBoxHpType editThirdType_ColorBoxHp = EditThirdColorBoxHpType::One;
    EditThirdBedsideTableType editThirdType_bedsideTable = EditThirdBedsideTableType::BedsideTable1;
    EditThirdMovingHamsterType editThirdType_movingHamster = EditThirdMovingHamsterType::HamsterBox1;
    EditThirdBowTieType editThirdType_bowTie = EditThirdBowTieType::BowTie1;
    EditThirdWoodBoxType editThirdType_woodBox = EditThirdWoodBoxType::WoodBox1;
    // A placed cabinet must also be joined to a group by LEMgr::AddKeyCabinetDone, which refuses
    // cells that do not connect side by side. CheckAllKeyCabinet clears a cabinet that is in no
    // group.
    EditThirdKeyDiskRack editThirdType_DiskRack = EditThirdKeyDiskRack::DiskRack;
    EditThirdTopHatType editThirdType_TopHat = EditThirdTopHatType::TopHat;
    EditThirdPizzaSpawnType editThirdType_PizzaSpawn = EditThirdPizzaSpawnType::PizzaSpawn1;
    EditThirdMilkBasketType editThirdType_milkBasket = EditThirdMilkBasketType::Add;
    // Repair reads an umbrella's mark from its record's umbrellaType, not from this field, so a
    // later choice here leaves placed umbrellas alone.
    EditThirdExplodeUmbrellaType editThirdType_explodeUmbrella = EditThirdExplodeUmbrellaType::Umbrella4;
    EditThirdTapeMeasureType editThirdType_tapeMeasure = EditThirdTapeMeasureType::Add;
    EditThirdStoneColumnType editThirdType_StoneColumn = EditThirdStoneColumnType::Add;
    EditThirdTapeMeasure2Type editThirdType_TapeMeasure2 = EditThirdTapeMeasure2Type::Add;
    EditThirdIceCrusherType editThirdType_IceCrusher = EditThirdIceCrusherType::Add;
    EditThirdTBigFishTankType editThirdType_bigFishTank = EditThirdTBigFishTankType::Add;
    EditThirdBalloonBoxType editThirdType_BalloonBoxType = EditThirdBalloonBoxType::Add;
    BallonBoxColorType editThirdType_ballonBoxColorType = BallonBoxColorType::None;
    EditThirdGopherBoxType editThirdType_GopherBoxType = EditThirdGopherBoxType::Add;
    EditThirdSafeBoxType editThirdType_SafeBox = EditThirdSafeBoxType::SafeBox1;
    // The option is no guide to the mark on the cells: repair marks the cells of every cat box
    // record CatBox5, even though the choice here starts at CatBox1.
    EditThirdSnowManType editThirdType_CatBox = EditThirdSnowManType::CatBox1;
    EditThirdBigGummyType editThirdType_BigGummy = EditThirdBigGummyType::BigCanndy4;
    EditThirdMidCandyType editThirdType_MidCandy = EditThirdMidCandyType::MiddleCanndy2;
    EditThirdIncubatorType editThirdType_Incubator = EditThirdIncubatorType::Add;
    EditThirdNeonLightType editThirdType_NeonLight = EditThirdNeonLightType::Add;
    ElementColorType editNeonLightOriginColor = ElementColorType::Red;
    NeonLightCircleColorType editNeonLightCircleType_145 = NeonLightCircleColorType::FourColor;
    EditThirdTntType editThirdType_TNT = EditThirdTntType::Add;
    EditThirdShootingTargetType editThirdType_ShootingTargetBox = EditThirdShootingTargetType::Add;
    EditThirdTrainType editThirdType_Train = EditThirdTrainType::Add;
    EditThirdPunchBoxType editThirdType_PunchBox = EditThirdPunchBoxType::PunchBox_Red;
    EditThirdBlindsType editThirdType_blinds = EditThirdBlindsType::Add;
    EditThirdPicnicClothType editThirdType_picnicCloth = EditThirdPicnicClothType::Add;
    EditThirdPuzzleType editThirdType_puzzleMap = EditThirdPuzzleType::Random;
    // The cells counted for this goal in LevelConfigEU are those whose sky is SkyType::Cloud, so
    // search for that name as well.
    EditThirdCottonCandyType editThirdType_CottonCandy = EditThirdCottonCandyType::Add;
    // The two commands that glaze the whole board pass their own glass value and neither read nor
    // change this one.
    EditThirdGlassType editThirdType_glass = EditThirdGlassType::Glass1;
    EditThirdSlateType editThirdType_slate = EditThirdSlateType::Add;
    EditZhaoPianType editZhaoPianType = EditZhaoPianType::ZhaoPian1;
    EditPhotoDirectionType editPhotoDirectionType = EditPhotoDirectionType::Vertical;
    EditThirdOrigamiType editThirdType_origami = EditThirdOrigamiType::Add;
    // Starts at None, unlike itemDirect below, which starts at Down, so a reader has to allow for
    // no direction.
    DirectionType editThirdType_origamiDirection = DirectionType::None;
    EditThirdIceCubeType editThirdType_iceCube = EditThirdIceCubeType::IceCube1;
    EditThirdChainLockType editThirdType_chainLock = EditThirdChainLockType::ChainLock1;
    EditThirdTinCanType editThirdType_tinCan = EditThirdTinCanType::TinCan1;
    AppendType currentSelect_appendType = AppendType::None;
    Common common = Common::Add;
    DirectionType itemDirect = DirectionType::Down;
    ElementGeneratorType elementGeneratorType = ElementGeneratorType::Add;

    // The moving-tile path being set up, and the node whose children mark its steps on the grid.
    std::shared_ptr<MoveGridValue> moveGridConfig;
    // Held by Ref, which does not promise a live node: test what Get() returns before using it.
    Ref<Node> moveGridBg;
    int flag = 1;
    bool IsConfig = false;

    // What new pieces are given.
    int EditBubbleMachineGenBubbleDefaultCount = QMC::BubbleMachineGenBubbleDefaultCount;
    // These are copies taken when the set is built. Changing one affects this editor's set and
    // leaves the QMC default as it was.
    int EditBedsideTableGenJewelDefaultCount = QMC::BedsideTableGenJewelDefaultCount;
    int editPizzaSpawnGenJewelDefaultCount = QMC::PizzaSpawnGenJewelDefaultCount;
    int EditGenMidGummyRate_V = QMC::GenMidGummyRate_V;
    // The two rates start as shares of 100: a vertical rate of 60 would give 40 here. The
    // subtraction runs once, at construction, so code that changes one rate must write the other
    // as well to keep the sum.
    int EditGenMidGummyRate_H = 100 - QMC::GenMidGummyRate_V;

    // Which layers the grid shows, for the life of the app: the palette's layer buttons flip them.
    static inline bool isGroundLayerVisible = true;
    // Being static, these are shared by all sets and are not touched by building, copying or
    // assigning an LESelection. A layer hidden in one editor scene is still hidden in the next.
    // The inline keyword lets the header define them without a separate source file.
    static inline bool isFlexLayerVisible = true;
    static inline bool isSurroundLayerVisible = true;
    static inline bool isCoverLayerVisible = true;
    static inline bool isSkyLayerVisible = true;
    static inline bool isSpecialLayerVisible = true;
};

}  // namespace vr

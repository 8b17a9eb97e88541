// The level editor's tool choice, in three levels: the family of tools of the palette's first area, the kind within
// a family of the second and the option of a kind of the third. The manager holds one field of each; the palette
// writes them and the grid's clicks and drags read them. The values are fixed, spelling included.
#pragma once
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructConfig.h"
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

// The first area's families and the second area's kinds. None stands first in some and last in others.
VR_ENUM(EditFirstType, int32_t, Terrain = 0, Obstruct = 1, Portal = 2, Conveyor = 3, BigChessboard = 4, MoveTile = 5,
        Special = 6, Element = 7, Barrier = 8, Large = 9, Ground = 10, Surround = 11, Cover = 12, Sky = 13, Append = 14,
        Delete = 15)
VR_ENUM(EditSecondTerrainType, int32_t, None = 0, Entrance = 1, MagicBox = 2, Normal = 3, Exit = 4, Direction = 5,
        ConfigEntrance = 6, ConfigPreset = 7, DeleteGroup = 8, AddGroup = 9)
VR_ENUM(EditSecondPortalType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditSecondConveyorType, int32_t, Add = 0, Config = 1, Delete = 2)
VR_ENUM(EditSecondBigChessboardType, int32_t, Add = 0, Delete = 1, Set = 2)
VR_ENUM(EditSecondElementType, int32_t, Random = 0, Jewel = 1, Special = 2, Penguin = 3, Ghost = 4, Rozuz = 5,
        BubbleMachine = 6, Snow = 7, Candlestick = 8, Biscuit = 9, CrossCarpet = 10, Lamp = 11, Locket = 12,
        LeafSpawn = 13, Diamand1 = 14, Diamand2 = 15, Diamand3 = 16, NutFruit1 = 17, NutFruit2 = 18, PhoneCall = 19,
        RingBox = 20, ClockworkBox = 21, Coin = 22, CottonCandyMaker = 23, None = 24)
VR_ENUM(EditSecondBarrierType, int32_t, Random = 0, ShoeBox = 1, StoneCat = 2, PhotoSpawn = 3, ColorBox = 4,
        BedsideTable = 5, MovingHamster = 6, BowTie = 7, SmallFishTank = 8, WoodBox = 9, CandyJar = 10, DiskRack = 11,
        VendingMachine = 12, TopHat = 13, PaintCan = 14, PizzaSpawn = 15, None = 16)
VR_ENUM(EditSecondLargeType, int32_t, Random = 0, MilkBasket = 1, ExplodeUmbrella = 2, TapeMeasure = 3, IceCrusher = 4,
        BigFishTank = 5, BalloonBox = 6, SafeBox = 7, SnowMan = 8, TNT = 9, BigGummy = 10, MidCandy = 11,
        Incubator = 12, NeonLight = 13, StoneColumn = 14, TapeMeasure2 = 15, GopherBox = 16, Train = 17,
        ShootingTargetBox = 18, PunchBox = 19, None = 20)
VR_ENUM(EditSecondGroundType, int32_t, None = 0, Glass = 1, Carpet = 2, ZhaoPian = 3, Origami = 4, LuckyCloverLeaf = 5)
VR_ENUM(EditSecondSurroundType, int32_t, None = 0, IceCube = 1)
VR_ENUM(EditSecondCoverType, int32_t, None = 0, ChainLock = 1, TinCan = 2)
VR_ENUM(EditSecondSkyType, int32_t, None = 0, Blinds = 1, PicnicCloth = 2, CottonCandy = 3, PuzzleMap = 4)
// The wall tool's sides belong to the walls' own editing.
using EditSecondObstructType = WoodObstructU::EditSecondObstructType;

// The third area's options of each kind.
VR_ENUM(EditThirdEntranceType, int32_t, AddEntrance = 0)
VR_ENUM(EditThirdTerrainDirectionType, int32_t, Add = 0, Up = 1, Down = 2, Left = 3, Right = 4, Delete = 5)
VR_ENUM(EditThirdJewelType, int32_t, Jewel_Red = 0, Jewel_Green = 1, Jewel_Blue = 2, Jewel_Yellow = 3, Jewel_Pink = 4,
        Jewel_Random = 5)
VR_ENUM(EditThirdBubbleMachineType, int32_t, BubbleMachine_Red = 0, BubbleMachine_Green = 1, BubbleMachine_Blue = 2,
        BubbleMachine_Yellow = 3, BubbleMachine_Pink = 4, BubbleMachine_Random = 5, Config = 6, AddFirstTarget = 7,
        AddSecondTarget = 8, AddExceptTarget = 9, DeleteTarget = 10)
VR_ENUM(EditThirdRozuzType, int32_t, Rozuz1 = 0, Rozuz2 = 1, Rozuz3 = 2)
VR_ENUM(EditThirdLampType, int32_t, Lamp1 = 0, Lamp2 = 1)
VR_ENUM(EditThirdPhoneCallType, int32_t, PhoneCall_Open = 0, PhoneCall_Close = 1)
VR_ENUM(EditThirdRingBoxType, int32_t, RingBox1 = 0, RingBox2 = 1, RingBox3 = 2, Config = 3)
VR_ENUM(EditThirdBiscuitType, int32_t, Biscuit1 = 0, Biscuit2 = 1, Biscuit3 = 2)
VR_ENUM(EditThirdSnowType, int32_t, Snow1 = 0, Snow2 = 1, Snow3 = 2, Config = 3)
VR_ENUM(EditThirdCrossCarpetyType, int32_t, CrossCarpet1 = 0, CrossCarpet2 = 1, CrossCarpet3 = 2, CrossCarpet4 = 3,
        CrossCarpet5 = 4)
VR_ENUM(EditThirdDiamandType, int32_t, Diamand1 = 0, Diamand2 = 1, Diamand3 = 2, DeleltedDiamand = 3)
VR_ENUM(EditThirdNutFruitType, int32_t, NutFruit1 = 0, NutFruit2 = 1, DeleltedNutFruit = 2)
VR_ENUM(EditThirdLeafSpawnType, int32_t, LeafSpawn1 = 0, LeafSpawn2 = 1, DeleltedLeafSpawn = 2)
VR_ENUM(EditThirdSpecialType, int32_t, SpecialRow = 0, SpecialCol = 1, SpecialBomb = 2, SpecialPlane = 3,
        SpecialColor = 4)
VR_ENUM(EditThirdGlassType, int32_t, Glass1 = 0, Glass2 = 1)
VR_ENUM(EditThirdChainLockType, int32_t, ChainLock1 = 0, ChainLock2 = 1)
VR_ENUM(EditThirdIceCubeType, int32_t, IceCube1 = 0, IceCube2 = 1)
VR_ENUM(EditThirdShoeBoxType, int32_t, ShoeBox1 = 0, ShoeBox2 = 1, ShoeBox3 = 2, ShoeBox4 = 3, ShoeBox5 = 4, Config = 5,
        Delete = 6)
VR_ENUM(EditThirdMilkBasketType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdTapeMeasureType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdStoneColumnType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdTapeMeasure2Type, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdIceCrusherType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdTBigFishTankType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdExplodeUmbrellaType, int32_t, Umbrella4 = 0, Umbrella6 = 1, Delete = 2)
VR_ENUM(EditThirdBalloonBoxType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdSnowManType, int32_t, CatBox1 = 0, CatBox2 = 1, CatBox3 = 2, CatBox4 = 3, CatBox5 = 4, Delete = 5)
VR_ENUM(EditThirdSafeBoxType, int32_t, SafeBox1 = 0, SafeBox2 = 1, SafeBox3 = 2, SafeBox4 = 3, SafeBox5 = 4, Delete = 5)
VR_ENUM(EditThirdNeonLightType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdBigGummyType, int32_t, BigCanndy1 = 0, BigCanndy2 = 1, BigCanndy3 = 2, BigCanndy4 = 3, Delete = 4,
        AddExceptTarget = 5, Config = 6)
VR_ENUM(EditThirdMidCandyType, int32_t, MiddleCanndy1 = 0, MiddleCanndy2 = 1, Delete = 2, AddExceptTarget = 3)
VR_ENUM(EditThirdIncubatorType, int32_t, Add = 0, AddFirstTarget = 1, AddSecondTarget = 2, AddExceptTarget = 3,
        Delete = 4)
VR_ENUM(EditThirdBlindsType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdPicnicClothType, int32_t, Add = 0, Delete = 1, Config = 2)
VR_ENUM(EditThirdPuzzleType, int32_t, Random = 0, Puzzle_Red = 1, Puzzle_Green = 2, Puzzle_Blue = 3, Puzzle_Yellow = 4,
        Puzzle_Pink = 5, Add = 6, AddFinish = 7, Delete = 8, Config = 9)
VR_ENUM(EditThirdCottonCandyType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdOrigamiType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdTinCanType, int32_t, TinCan1 = 0, TinCan2 = 1, TinCan3 = 2, TinCan4 = 3, TinCan5 = 4, Config = 5,
        Delete = 6)
VR_ENUM(EditThirdStoneCatType, int32_t, StoneCat1 = 0, StoneCat2 = 1, StoneCat3 = 2)
VR_ENUM(EditThirdMovingHamsterType, int32_t, HamsterBox1 = 0, HamsterBox2 = 1, HamsterBox3 = 2, DeleteHamsterBox = 3,
        Hamster = 4, DeleteHamster = 5)
VR_ENUM(EditThirdBowTieType, int32_t, BowTie1 = 0, BowTie2 = 1, BowTie3 = 2, BowTie4 = 3, BowTie5 = 4, AddLine = 5,
        Delete = 6)
VR_ENUM(EditThirdBedsideTableType, int32_t, BedsideTable1 = 0, BedsideTable2 = 1, BedsideTable3 = 2, AddFirstTarget = 3,
        AddSecondTarget = 4, AddExceptTarget = 5, DeleteTarget = 6)
VR_ENUM(EditThirdSlateType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdColorBoxType, int32_t, RedWoodBox1 = 1, RedWoodBox2 = 2, RedWoodBox3 = 3, GreenWoodBox1 = 4,
        GreenWoodBox2 = 5, GreenWoodBox3 = 6, BlueWoodBox1 = 7, BlueWoodBox2 = 8, BlueWoodBox3 = 9, YellowWoodBox1 = 10,
        YellowWoodBox2 = 11, YellowWoodBox3 = 12, PinkWoodBox1 = 13, PinkWoodBox2 = 14, PinkWoodBox3 = 15)
VR_ENUM(EditThirdWoodBoxType, int32_t, WoodBox1 = 0, WoodBox2 = 1, WoodBox3 = 2, WoodBox4 = 3)
VR_ENUM(EditThirdColorBoxHpType, int32_t, None = 0, One = 1, Two = 2, Three = 3)
VR_ENUM(EditThirdKeyDiskRack, int32_t, DiskRack = 0, Delete = 1)
VR_ENUM(EditThirdTntType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdTrainType, int32_t, Add = 0, Delete = 1, Config = 2)
VR_ENUM(EditThirdShootingTargetType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditThirdClockworkBoxType, int32_t, Add = 0, ClockworkBox_SpecialRow = 1, ClockworkBox_SpecialCol = 2,
        ClockworkBox_SpecialBomb = 3, ClockworkBox_SpecialPlane = 4, ClockworkBox_SpecialColor = 5, Config = 6,
        Delete = 7)
VR_ENUM(EditThirdPunchBoxType, int32_t, PunchBox_Red = 0, PunchBox_Green = 1, PunchBox_Blue = 2, PunchBox_Yellow = 3,
        PunchBox_Pink = 4, Config = 5, Delete = 6)
VR_ENUM(EditThirdTopHatType, int32_t, TopHat = 0, AddFirstTarget = 1, AddSecondTarget = 2, AddExceptTarget = 3,
        DeleteTarget = 4)
VR_ENUM(EditThirdPizzaSpawnType, int32_t, PizzaSpawn1 = 0, PizzaSpawn2 = 1, PizzaSpawn3 = 2, AddFirstTarget = 3,
        AddSecondTarget = 4, AddExceptTarget = 5, DeleteTarget = 6)
VR_ENUM(EditThirdGopherBoxType, int32_t, Add = 0, Delete = 1)
VR_ENUM(EditZhaoPianType, int32_t, ZhaoPian1 = 0, ZhaoPian2 = 1, ZhaoPian3 = 2)
VR_ENUM(EditPhotoDirectionType, int32_t, Vertical = 0, Horizon = 1)
VR_ENUM(EdityRefreshType, int32_t, None = 0, Flex = 1, Barrier = 2, Ground = 3, Sourround = 4, Cover = 5, Sky = 6,
        Special = 7)
VR_ENUM(ElementGeneratorType, int32_t, Add = 0, FirstGoal = 1, SecondGoal = 2, LastGoal = 3, RemoveGoal = 4)
VR_ENUM(Common, int32_t, Add = 0, Remove = 1, Config = 2, AddStep = 3, None = 4)
// The magic-box tool's directions belong to the boxes' own editing.
using EditThirdMagicBoxType = MagicBoxU::EditThirdMagicBoxType;

}  // namespace vr

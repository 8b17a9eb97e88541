// The kinds of board elements, cells and goals. The numbers are those of the level files and the design tables, so
// they are explicit and never reordered; a number with no member still travels unchanged.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

// Pieces of the main layer: jewels, puzzle pieces and the main-layer obstacles. A numbered kind is one piece at that
// many hit points.
VR_ENUM(FlexElementType, int32_t, None = 0, Jewel_Red = 1, Jewel_Green = 2, Jewel_Blue = 3, Jewel_Yellow = 4,
        Jewel_Pink = 5, Jewel_Random = 9, Puzzle_Red = 10, Puzzle_Green = 11, Puzzle_Blue = 12, Puzzle_Yellow = 13,
        Puzzle_Pink = 14, Puzzle_Random = 15, Bird = 201, Rozuz1 = 205, Rozuz2 = 206, Rozuz3 = 207,
        BubbleMachine_Red = 211, BubbleMachine_Green = 212, BubbleMachine_Blue = 213, BubbleMachine_Yellow = 214,
        BubbleMachine_Pink = 215, BubbleMachine_Random = 218, SnowIceCream = 220, Snow1 = 221, Snow2 = 222, Snow3 = 223,
        Candlestick1 = 225, Candlestick2 = 226, Candlestick3 = 227, Cookie1 = 230, Cookie2 = 231, Cookie3 = 232,
        CrossCarpet1 = 240, CrossCarpet2 = 241, CrossCarpet3 = 242, CrossCarpet4 = 243, CrossCarpet5 = 244, Lamp1 = 249,
        Lamp2 = 250, Locket = 260, FlowerPot1 = 265, FlowerPot2 = 266, Diamand1 = 269, Diamand2 = 270, Diamand3 = 271,
        PhoneCall_Open = 276, PhoneCall_Close = 277, SpecialBox = 280, Coin = 281, MagicFlower = 282, CloudSpawn = 283,
        SpecialBox_Row = 291, SpecialBox_Col = 292, SpecialBox_Bomb = 293, SpecialBox_Plane = 294,
        SpecialBox_Color = 295, RingBox1 = 300, RingBox2 = 301, RingBox3 = 302, Pizza1 = 305, Pizza2 = 306, Ghost = 310,
        NutFruit1 = 311, NutFruit2 = 312, XXXXX = 2001)

VR_ENUM(SpecialElementType, int32_t, None = 0, SpecialRow = 1, SpecialCol = 2, SpecialBomb = 3, SpecialPlane = 4,
        SpecialColor = 5)
// A rocket's line: Horizontal clears a row, Vertical a column.
VR_ENUM(SpecialRowColDirection, int32_t, Horizontal = 0, Vertical = 1)

// Single-tile barriers. Random (1) is the editor's "any barrier" and never a real piece.
VR_ENUM(BarrierElementType, int32_t, None = 0, Random = 1, WoodBox1 = 301, WoodBox2 = 302, WoodBox3 = 303,
        WoodBox4 = 304, WoodBox5 = 305, StoneCat1 = 306, StoneCat2 = 307, StoneCat3 = 308, ShoeBox0 = 310,
        ShoeBox1 = 311, ShoeBox2 = 312, ShoeBox3 = 313, ShoeBox4 = 314, ShoeBox5 = 315, PhotoSpawn = 318,
        ColorBoxBlue1 = 320, ColorBoxBlue2 = 321, ColorBoxBlue3 = 322, ColorBoxGreen1 = 323, ColorBoxGreen2 = 324,
        ColorBoxGreen3 = 325, ColorBoxPink1 = 326, ColorBoxPink2 = 327, ColorBoxPink3 = 328, ColorBoxRed1 = 329,
        ColorBoxRed2 = 330, ColorBoxRed3 = 331, ColorBoxYellow1 = 332, ColorBoxYellow2 = 333, ColorBoxYellow3 = 334,
        BedTable1 = 340, BedTable2 = 341, BedTable3 = 342, HamsterBox1 = 345, HamsterBox2 = 346, HamsterBox3 = 347,
        MovingHamster = 348, BowTie1 = 350, BowTie2 = 351, BowTie3 = 352, BowTie4 = 353, BowTie5 = 354,
        SmallFishTank = 360, CandySpawn = 366, DiskRack = 371, SmallCandy = 376, SodaSpawn = 381, FlowerSpawn = 382,
        PaintBottle = 383, PizzaSpawn1 = 390, PizzaSpawn2 = 391, PizzaSpawn3 = 392, XXXXX = 3001)

// Elements that cover several tiles.
VR_ENUM(LargeElementType, int32_t, None = 0, BottleBox = 401, ExplodeUmbrella4 = 405, ExplodeUmbrella6 = 406,
        WoodColumn = 410, IceCrusher = 412, BigFishTank = 415, CakeBomb = 420, SafeBox1 = 4901, SafeBox2 = 4902,
        SafeBox3 = 4903, SafeBox4 = 4904, SafeBox5 = 4905, OilBox = 4916, CatBox1 = 4921, CatBox2 = 4922,
        CatBox3 = 4923, CatBox4 = 4924, CatBox5 = 4925, MidCandy1 = 4926, MidCandy2 = 4927, BigCandy1 = 4928,
        BigCandy2 = 4929, BigCandy3 = 4930, BigCandy4 = 4931, BirdNest = 4936, NeonLight = 4941, GopherBox = 4942,
        StoneColumn = 4946, TapeMeasure2 = 4951, Train = 4956, ShootingTargetBox = 4961, PunchBox = 4966)

// Under the pieces. ZhaoPian is a photo under glass, Paper the origami.
VR_ENUM(GroundType, int32_t, None = 0, Blanket1 = 1, Blanket2 = 2, Blanket3 = 3, Carpet = 6, ZhaoPian = 7, Paper = 8,
        FlowerFloor = 9)
VR_ENUM(ZhaoPianType, int32_t, ZhaoPian1 = 0, ZhaoPian2 = 1, ZhaoPian3 = 2)

VR_ENUM(SurroundType, int32_t, None = 0, IceCube1 = 1, IceCube2 = 2, IceCube3 = 3)
VR_ENUM(CoverType, int32_t, None = 0, ChainLock1 = 1, ChainLock2 = 2, TinCan1 = 3, TinCan2 = 4, TinCan3 = 5,
        TinCan4 = 6, TinCan5 = 7)
// Over the pieces. TableCloth is the picnic cloth.
VR_ENUM(SkyType, int32_t, None = 0, Blinds = 5, TableCloth = 6, Cloud = 7, PuzzleMap = 8)
VR_ENUM(AppendType, int32_t, None = 0, Bubble = 1, HolidayCollect = 2)

// The five base colours as obstacles name them (a neon light's first colour, a bedside table's colour).
VR_ENUM(ElementColorType, int32_t, Red = 1, Green = 2, Blue = 3, Yellow = 4, Pink = 5)

// The per-cell prize choice of ring boxes and shoe boxes.
VR_ENUM(RandomGenType, int32_t, Random = 0, Yes = 1, No = 2)
// The hit points the editor chose for a colour box.
VR_ENUM(ColorBoxHpType, int32_t, None = 0, One = 1, Two = 2, Three = 3)

VR_ENUM(TileLockType, int32_t, None = 0, CreatElement = 1, ElementAttack = 2, ElementCollect = 3, ClearElement = 4,
        Other = 5)

// Up is towards row 0, Left towards column 0. Horizontal, Vertical and Cross name line shapes, not neighbours.
VR_ENUM(DirectionType, int32_t, None = 0, Up = 1, Down = 2, Left = 3, Right = 4, LeftUp = 5, RightUp = 6, LeftDown = 7,
        RightDown = 8, Horizontal = 11, Vertical = 12, Cross = 13)

// Empty means no cell; Enter cells spawn new pieces; MagicBox cells are magic-box entrances.
VR_ENUM(TileType, int32_t, Empty = 0, Normal = 1, Enter = 2, Exit = 3, MagicBox = 4)

// The in-level booster visuals and the level-start boosters.
VR_ENUM(BoosterType, int32_t, None = 0, Booster_Hammer = 1, Booster_H = 2, Booster_V = 3, Booster_HV = 4,
        Booster_Color = 5, Booster_Exchange = 6, Booster_StartDouble = 11, Booster_StartBomb = 12,
        Booster_StartColor = 13)

// Goal kinds. Puzzle1 to Puzzle15 are the jigsaw shapes of a puzzle map.
VR_ENUM(LevelCollectType, int32_t, None = 0, JewelRed = 1, JewelGreen = 2, JewelBlue = 3, JewelYellow = 4,
        JewelPink = 5, PuzzleRed = 6, PuzzleGreen = 7, PuzzleBlue = 8, PuzzleYellow = 9, PuzzlePink = 10,
        JewelWhite = 11, Bird = 202, Rozuz = 213, SnowIceCream = 214, Biscuit = 215, Lamp = 216, Locket = 217,
        FlowerPot = 218, Candlestick = 219, Diamand = 220, PhoneCall = 221, CloudSpawn = 222, RingBox = 223,
        Ghost = 224, NutFruit = 225, Shoe = 317, StoneCat = 318, BottleBox = 319, Photo = 320, Bubble = 321,
        Origami = 322, ColorBox = 323, MovingHamster = 324, TapeMeasure = 325, SmallFishTank = 326, WoodBox = 327,
        BowTie = 328, OilBox = 329, CandyJar = 330, Key = 331, TNT = 332, SafeBox = 333, CatBox = 334, SmallCandy = 335,
        NeonLight = 336, Incubator = 337, StoneColumn = 338, Train = 339, ShootingTarget = 340, CannedSoda = 341,
        TopHatFlower = 342, PaintCan = 343, Pizza = 344, IceCrusher = 345, GopherBox = 346, Blanket = 401, Carpet = 402,
        ZhaoPian = 403, FlowerFloor = 404, Cloud = 501, IceCube = 601, Coin = 1000, Puzzle1 = 1001, Puzzle2 = 1002,
        Puzzle3 = 1003, Puzzle4 = 1004, Puzzle5 = 1005, Puzzle6 = 1006, Puzzle7 = 1007, Puzzle8 = 1008, Puzzle9 = 1009,
        Puzzle10 = 1010, Puzzle11 = 1011, Puzzle12 = 1012, Puzzle13 = 1013, Puzzle14 = 1014, Puzzle15 = 1015)

VR_ENUM(LevelDifficultyType, int32_t, Normal = 1, Hard = 2, SuperHard = 3, Coin = 4)

}  // namespace vr

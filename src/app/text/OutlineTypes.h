// The named outline looks that text widgets pick. A widget stores the number; the name is what the font's outline
// table is keyed by. Most of the second set's names carry their colour as red, green and blue.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

// Two numberings of text outlines, one a plain run from 0 to 50, the other mostly built from the
// colour in the name as red * 1000000 + green * 1000 + blue. So 30_80_150 gives 30080150, and
// 0_90_160 gives 90160, its leading zeros dropped. Not each value follows this:
// Outline_110_20_210_HardTitle is 7 and Outline_150_50_30 is 10, so take the number from the
// enumerator and never work it out from the name. Numbers 7 to 10 exist in both enums with
// different looks, so a stored number means something only together with its enum. Changing a
// value changes what widgets already storing it show.
VR_ENUM(TmpOutlineType_Old, int32_t, None = 0, Outline1_ButtonTextOutline_Green = 1, Outline2_AlertText_Normal = 2,
        Outline3_DiscountDest1 = 3, Outline4_ButtonTextOutline_Yellow = 4,
        Outline5_ProductItemType_SpecialOfferDesc = 5, Outline6_AlertTitleOutline_Normal = 6,
        Outline7_ButtonTextOutline_Red = 7, Outline8_ButtonTextOutline_Gray = 8, Outline9_ButtonTextOutline_Purple = 9,
        Outline10_AlertText_Hard = 10, Outline11_AlertText_SuperHard = 11, Outline12_AlertTitleOutline_Hard = 12,
        Outline13_AlertTitleOutline_OneShot = 13, Outline14_AlertTitleOutline_SuperHard = 14, Outline15_Purple4 = 15,
        Outline16_Red3 = 16, Outline17_Purple5 = 17, Outline18_White = 18, Outline19_Black = 19, Outline20_Brown = 20,
        Outline21_CoinText_Yellow = 21, Outline22_Green2 = 22, Outline23_Blue5 = 23, Outline24_Red5 = 24,
        Outline25_Green3 = 25, Outline26_Red6 = 26, Outline27_Blue6 = 27, Outline28_Red7 = 28, Outline29_Green4 = 29,
        Outline30_Pink = 30, Outline31_SpinProgressOutline_On = 31, Outline32_Blue7 = 32,
        Outline33_ProductItemType_RegularCombinationDesc = 33, Outline34_AlertText_OneShot = 34,
        Outline35_LoadingText_Normal = 35, Outline36_LoadingText_Hard = 36, Outline37_LoadingText_SuperHard = 37,
        Outline38_LoadingText_OneShot = 38, Outline39_Blue8 = 39, Outline40_Blue9 = 40, Outline41_Green5 = 41,
        Outline42_Purple6 = 42, Outline43_Purple7 = 43, Outline44_Underlay_Yellow = 44, Outline45_Underlay_Yellow2 = 45,
        Outline46_Underlay_Pink = 46, Outline47_Green6 = 47, Outline48_Green7 = 48, Outline49_YellowLight = 49,
        Outline50_BrownDeep = 50)

VR_ENUM(TextOutlineType, int32_t, None = 0, Outline_0_90_160_BlueBtn = 90160, Outline_0_120_0_GreenBtn = 120000,
        Outline_30_80_150_AlertTextBold = 30080150, Outline_30_80_170 = 30080170, Outline_40_90_20 = 40090020,
        Outline_50_90_230 = 50090230, Outline_60_20_80 = 60030080, Outline_80_80_200_Title = 80080200,
        Outline_90_90_90_GrayBtn = 90090090, Outline_110_20_210_HardTitle = 7, Outline_128_128_128_Gray = 128128128,
        Outline_140_20_40_SuperHardTitle = 8, Outline_140_50_20 = 9, Outline_150_20_70 = 150020070,
        Outline_150_30_160 = 150030160, Outline_150_50_30 = 10, Outline_160_70_20_YellowBtn = 160070020,
        Outline_180_70_140 = 180070140, Outline_200_0_160 = 200000160, Outline_140_30_240_PurpleBtn = 140030240,
        Outline_160_0_0_RedBtn = 160000000, Outline_20_90_170 = 20060140, Outline_120_10_60 = 120010060)

}  // namespace vr

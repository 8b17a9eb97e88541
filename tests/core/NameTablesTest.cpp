/*
 * Looks up addresses, folders and hashes for element kinds, themes and clip fields, and compares
 * them with the expected text. The lookups are called directly, without a fixture, so the tests
 * share no state and need no order. Template folders and effect folders come from separate tables,
 * so one says nothing about the other. The clip test checks a few fields by hand and then goes
 * through the whole list by macro.
 */
#include "core/NameAlert.h"
#include "core/NameAnimationClip.h"
#include "core/NamePrefab.h"
#include "engine/anim/Clip.h"

#include <gtest/gtest.h>

#include <set>

namespace vr {
namespace {

TEST(NamePrefabTest, AddressesAreRootFolderAndName) {
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(FlexElementType::Jewel_Red), "Prefabs/Element/Flex/Jewel/Jewel_Red");
    // Kinds whose art is named otherwise take the art's name.
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(FlexElementType::MagicFlower),
              "Prefabs/Element/Flex/TopHatFlower/TopHatFlower");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(FlexElementType::Snow2), "Prefabs/Element/Flex/Snow2");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(FlexElementType::None), "Prefabs/Element/Flex/Edit/None");
    // The expected address ends in EnumName, so SpecialRow gives
    // Prefabs/Element/Special/Total/SpecialRow, and renaming the enumerator changes what is
    // expected here too.
    for (auto kind : {SpecialElementType::SpecialRow, SpecialElementType::SpecialColor})
        EXPECT_EQ(NamePrefab::GetPrefabFullPath(kind), "Prefabs/Element/Special/Total/" + EnumName(kind));
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(BarrierElementType::ColorBoxRed2),
              "Prefabs/Element/Barrier/ColorBox/ColorBoxRed2");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(BarrierElementType::HamsterBox1), "Prefabs/Element/Barrier/HamsterBox1");
    // MidCandy2 loses its digit and sits in the BigCandy folder, while TinCan3 keeps its digit and
    // has no folder, so an address cannot be worked out from the enumerator alone.
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(LargeElementType::MidCandy2), "Prefabs/Element/Large/BigCandy/MidCandy");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(LargeElementType::BirdNest), "Prefabs/Element/Large/Incubator/Incubator");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(GroundType::Carpet), "Prefabs/Element/Ground/GoldPiece/GoldPiece");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(CoverType::TinCan3), "Prefabs/Element/Cover/TinCan3");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(SkyType::Cloud), "Prefabs/Element/Sky/Cloud/Cloud");
    EXPECT_EQ(NamePrefab::GetPrefabFullPath(AppendType::Bubble), "Prefabs/Element/Append/Bubble");
    EXPECT_EQ(NamePrefab::GetPrefabFolder(BoosterType::Booster_HV), "");
    EXPECT_EQ(NamePrefab::GetPrefabFolder(BoosterType::Booster_Exchange), "Booster_Exchange/");
}

TEST(NamePrefabTest, EffectFoldersDifferFromTemplateFoldersWhereTheArtDoes) {
    EXPECT_EQ(NameEffect::GetParticleFolder(FlexElementType::Puzzle_Pink), "Puzzle/");
    // Puzzle_Random has no folder although Puzzle_Pink has one, so the lookup must not go by the
    // first part of the name.
    EXPECT_EQ(NameEffect::GetParticleFolder(FlexElementType::Puzzle_Random), "");
    EXPECT_EQ(NameEffect::GetParticleFolder(FlexElementType::SpecialBox_Row), "");
    EXPECT_EQ(NameEffect::GetParticleFolder(BarrierElementType::BowTie3), "");
    EXPECT_EQ(NameEffect::GetParticleFolder(BarrierElementType::PizzaSpawn2), "PizzaSpawn/");
    EXPECT_EQ(NameEffect::GetSpineFolder(GroundType::FlowerFloor), "Clover/");
    EXPECT_EQ(NameEffect::GetParticleFolder(CoverType::TinCan1), "");
}

TEST(NameAlertTest, ThemesPickTheirWindowFolders) {
    EXPECT_EQ(NameAlert::Alert_MergeNewItem(ActivityTheme::Halloween),
              "Prefabs_remote/UI/Merge_Halloween/MergeNewItem");
    EXPECT_EQ(NameAlert::Alert_MergeNewItem(ActivityTheme::ThanksgivingDay),
              "Prefabs_remote/UI/Merge_Thanksgiving/MergeNewItem");
    // Christmas has no merge folder and falls back to the plain one, yet it has a battle pass
    // folder below: themes are chosen window by window.
    EXPECT_EQ(NameAlert::Alert_MergeNewItem(ActivityTheme::Christmas), "Prefabs_remote/UI/Merge/MergeNewItem");
    EXPECT_EQ(NameAlert::Alert_BattlePass(ActivityTheme::BlackFriday), "Prefabs_remote/UI/BattlePass/BattlePassAlert");
    EXPECT_EQ(NameAlert::Alert_BattlePassBuy(ActivityTheme::Christmas),
              "Prefabs_remote/UI/BattlePass_Christmas/BattlePassBuyAlert");
    EXPECT_EQ(NameAlert::Alert_WeekendGift(ActivityTheme::BlackFriday),
              "Prefabs_remote/UI/WeekendGift_BlackFriday/WeekendGiftAlert");
    EXPECT_EQ(NameAlert::Alert_WeekendGift(ActivityTheme::Halloween), "Prefabs_remote/UI/WeekendGift/WeekendGiftAlert");
}

TEST(NameAnimationClipTest, FieldsAreTheClipPlayersHashesOfTheirStateNames) {
    EXPECT_EQ(NameAnimationClip::Idle, ClipHash("Idle"));
    EXPECT_NE(NameAnimationClip::Idle, NameAnimationClip::idle);
    // A field and its state may have different names: BeAttack holds the hash of WaitingMove, so
    // the state name cannot be read off the field.
    EXPECT_EQ(NameAnimationClip::BeAttack, ClipHash("WaitingMove"));
    EXPECT_EQ(NameAnimationClip::PhoneCall_OpenClick, NameAnimationClip::RingBox_OpenClick);
    EXPECT_EQ(NameAnimationClip::flexType3, ClipHash("3"));
    EXPECT_EQ(NameAnimationClip::PlayClick5, ClipHash("Safe_Click5"));
    // Equal hashes fall together in the set, so its size counts different states; a clash between
    // two unlike names would make it smaller and fail the last check.
    std::set<uint32_t> distinct;
#define VR_CHECK_CLIP(field, name)                                 \
    EXPECT_EQ(NameAnimationClip::field, ClipHash(name)) << #field; \
    distinct.insert(NameAnimationClip::field);
    VR_ANIMATION_CLIP_NAMES(VR_CHECK_CLIP)
#undef VR_CHECK_CLIP
    // 212 fields; the phone's two clicks share the ring box's states.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(NameAnimationClip::kCount - 2));
}

}  // namespace
}  // namespace vr

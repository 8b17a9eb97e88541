#include "meta/dress/DressRole.h"

#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/widgets/Canvas.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// The model on a canvas in the whole game, in the shipped chapter 1: a muddy face and spots to treat, messy hair, a
// tee and a skirt to start with.
struct DressRoleTest : testing::Test {
    test::TestApp app{{540, 960}};
    DressRole* role = nullptr;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::LoadDesignTables(app));
        PlayerData::Instance().SetDressChapterId(1);
        Node* node = AddressU::GetTemplates().InstantiateNow(DressRole::kPath,
                                                             &Canvas::Screen(app.GetEngine().GetWorld()).GetNode());
        ASSERT_NE(node, nullptr);
        role = node->Get<DressRole>();
    }
    void Wear(std::vector<int32_t> ids, DressRoleType type = DressRoleType::DressScene) {
        role->Init(ids, type);
        app.Frames(3);
    }
    static size_t Parts(const Ref<Node>& holder) { return holder ? holder->Children().size() : 0; }
    static bool Shown(const Ref<Node>& holder) { return holder && holder->ActiveSelf(); }
    bool BareBrows() const { return role->eyebrow->Get<Image>()->Enabled(); }
};

TEST_F(DressRoleTest, SheStartsInHerChapterLookWithTheBlemishesToTreat) {
    Wear({});
    EXPECT_EQ(Parts(role->hair), 1u);
    EXPECT_EQ(Parts(role->hair_back), 1u) << "the messy hair has a back layer";
    EXPECT_EQ(Parts(role->upCloth), 1u);
    EXPECT_EQ(Parts(role->downCloth), 1u);
    EXPECT_EQ(Parts(role->faceWash_scene1), 1u);
    EXPECT_EQ(Parts(role->removeAcne), 1u);
    EXPECT_TRUE(BareBrows());
}

// A face treatment of the dress table whose blemish the game lacks is told with the table, and the others still show.
TEST_F(DressRoleTest, ATreatmentWhoseBlemishTheGameLacksIsToldWithTheTable) {
    test::ExpectLoggedErrors({"/Common/100099 (outfit 100099 of DressStepExcel)"});
    auto& rows = DressStepExcel::Instance().items;
    const auto* first = rows.Find("1");
    ASSERT_TRUE(first && *first && (*first)->DressStep1 == "100001");
    DressStepVo changed = **first;
    changed.DressStep1 = "100099";
    rows.Set("1", std::make_shared<const DressStepVo>(changed));
    DressConfig::ReloadConfig();
    Wear({});
    EXPECT_EQ(Parts(role->faceWash_scene1), 0u);
    EXPECT_EQ(Parts(role->removeAcne), 1u);
}

TEST_F(DressRoleTest, WornOutfitsReplaceTheStartingOnesAndTreatedBlemishesGo) {
    // A treated face, a bob and a dress, which takes the place of the top and the bottom.
    DressData::Instance().finishedStepIdList = {1};
    DressData::Instance().selectedDressIndexDic.Set(1, 0);
    DressLogic::Instance().RefreshFinishedDressIdList();
    Wear({100001, 201002, 204001});
    EXPECT_EQ(Parts(role->faceWash_scene1), 0u);
    EXPECT_EQ(Parts(role->removeAcne), 1u) << "the spots are still to treat";
    EXPECT_EQ(Parts(role->hair), 1u);
    EXPECT_EQ(Parts(role->hair_back), 0u) << "a bob has no back layer, and the messy hair's went with it";
    EXPECT_EQ(Parts(role->setCloth), 1u);
    EXPECT_FALSE(Shown(role->upCloth));
    EXPECT_FALSE(Shown(role->downCloth));

    // Dressed again without the dress, the top and the bottom come back.
    Wear({});
    EXPECT_TRUE(Shown(role->upCloth));
    EXPECT_EQ(Parts(role->upCloth), 1u);
}

TEST_F(DressRoleTest, BrowsOfAnOutfitHideHerOwnUntilSheIsClearedAndPerfumeShowsNothing) {
    Wear({106001});
    EXPECT_FALSE(BareBrows());
    EXPECT_EQ(Parts(role->eyebrow), 1u);
    role->ClearAllDress();
    EXPECT_TRUE(BareBrows());

    Wear({});
    size_t hair = Parts(role->hair);
    role->RefreshRolePart(109001);
    role->RefreshRolePart(199001);
    app.Frames(2);
    EXPECT_EQ(Parts(role->hair), hair);
    EXPECT_EQ(role->rolePartDic.Find(DressItemType::Perfume), nullptr);
}

TEST_F(DressRoleTest, PreviewingAFaceTreatmentTakesTheBlemishOffAndAFaceCleanWaitsForItsPad) {
    Wear({});
    ObserverMgr::Notify_Int("Dress_SelectDressId", 101001);
    app.Seconds(0.2);
    ASSERT_EQ(Parts(role->removeAcne), 1u) << "the spots fade out under the treatment's glow, not in one frame";
    const float fading = CanvasGroup::AlphaOf(*role->removeAcne->Children().front());
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    app.Seconds(0.3);
    EXPECT_EQ(Parts(role->removeAcne), 0u) << "no art is put on: the spots just go";

    PlayerData::Instance().SetDressChapterId(4);  // a face clean to do
    Wear({});
    ASSERT_EQ(Parts(role->faceClean), 1u);
    ObserverMgr::Notify_Int("Dress_SelectDressId", 110001);
    app.Seconds(5);
    ASSERT_EQ(Parts(role->faceClean), 1u);
    EXPECT_EQ(CanvasGroup::AlphaOf(*role->faceClean->Children().front()), 1.0f) << "untouched until the pad comes";
    app.Seconds(1);
    EXPECT_EQ(Parts(role->faceClean), 0u);
}

TEST_F(DressRoleTest, AnOutfitTriedOnCrossesOverFromTheOneItReplaces) {
    Wear({201002});
    ASSERT_EQ(Parts(role->hair), 1u);
    ObserverMgr::Notify_Int("Dress_SelectDressId", 201003);
    app.Frames(3);
    ASSERT_EQ(Parts(role->hair), 2u) << "the bob stays while it fades and the long waves come in over it";
    const Node& bob = *role->hair->Children().front();
    const Node& waves = *role->hair->Children().back();
    EXPECT_LT(CanvasGroup::AlphaOf(bob), 1.0f);
    EXPECT_GT(CanvasGroup::AlphaOf(waves), 0.0f);
    EXPECT_LT(CanvasGroup::AlphaOf(waves), 1.0f);
    EXPECT_EQ(Parts(role->hair_back), 1u) << "the waves' back layer fades in too";

    // A second try within the fade leaves one look at the end, at full strength.
    ObserverMgr::Notify_Int("Dress_SelectDressId", 201002);
    app.Seconds(0.4);
    ASSERT_EQ(Parts(role->hair), 1u);
    EXPECT_EQ(CanvasGroup::AlphaOf(*role->hair->Children().front()), 1.0f);
    EXPECT_EQ(Parts(role->hair_back), 0u);

    // A dress comes in whole at once, as the top and the skirt it stands for go at once.
    ObserverMgr::Notify_Int("Dress_SelectDressId", 204001);
    app.Frames(3);
    ASSERT_EQ(Parts(role->setCloth), 1u);
    EXPECT_EQ(CanvasGroup::AlphaOf(*role->setCloth->Children().front()), 1.0f);
    EXPECT_FALSE(Shown(role->upCloth));
}

TEST_F(DressRoleTest, AStoryModelIgnoresTheRoomsResetsButStillPreviews) {
    Wear({201002}, DressRoleType::StoryScene);
    ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", false);
    ObserverMgr::Notify("Dress_RefreshFinishedDress");
    app.Frames(3);
    EXPECT_EQ(Parts(role->hair_back), 0u) << "still the bob, not the starting messy hair";
    ObserverMgr::Notify_Int("Dress_SelectDressId", 201003);
    app.Frames(3);
    EXPECT_EQ(Parts(role->hair_back), 1u) << "the long waves are previewed";

    // The room's model does go back to her starting look.
    Wear({201002});
    ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", false);
    app.Frames(3);
    EXPECT_EQ(Parts(role->hair_back), 1u) << "the messy hair again";
}

}  // namespace
}  // namespace vr

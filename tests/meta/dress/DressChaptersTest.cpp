// The nine chapters that ship, held to what the dress-up needs of them to be played to the end: a wrong table row
// dead-ends a chapter or shows a missing picture, and nothing else would notice before a player does.
#include "app/items/RewardConfig.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/PathU.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"

#include <gtest/gtest.h>

#include <set>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

constexpr size_t kLeastSteps = 8;

class DressChaptersTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::LoadDesignTables(app)); }
    static void ExpectArt(int32_t dressId) {
        if (DressU::NotNeedRolePartRes(dressId)) return;
        EXPECT_TRUE(AssetU::IsAssetExist(ResScaleU::GetDressRolePartPrefabPath(dressId))) << dressId << " has no part";
    }

    test::TestApp app{{540, 960}};
};

TEST_F(DressChaptersTest, EveryChapterCanBePlayedThroughToItsReview) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::IsReady_Excel(); }));
    for (int32_t id = 1; id <= DressLogic::kLastChapter; ++id) {
        SCOPED_TRACE(fmt::format("chapter {}", id));
        DressChapterPtr chapter = DressConfig::Instance().GetChapterConfig(id);
        ASSERT_NE(chapter, nullptr);
        const auto& steps = chapter->stepConfigList;
        ASSERT_GE(steps.size(), kLeastSteps);

        // Unlock groups run 1, 2, 3... with no gap, or the chapter stops at the gap.
        int32_t order = 1;
        for (const auto& step : steps) {
            EXPECT_TRUE(step->unlockOrderId == order || step->unlockOrderId == order + 1) << "step " << step->stepId;
            order = step->unlockOrderId;
        }
        EXPECT_EQ(steps.front()->unlockOrderId, 1);
        // The look in the mirror closes the chapter, alone in the last group.
        EXPECT_EQ(DressU::GetDressType(steps.back()->FirstDressId()), DressItemType::Review);
        EXPECT_GT(steps.back()->unlockOrderId, steps[steps.size() - 2]->unlockOrderId);

        for (const auto& step : steps) {
            SCOPED_TRACE(fmt::format("step {}", step->stepId));
            const auto& ids = step->dressIdList;
            ASSERT_TRUE(ids.size() == 1 || ids.size() == 3);
            EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "the choices are the same";
            for (int32_t dressId : ids) {
                EXPECT_EQ(DressU::GetDressType(dressId), DressU::GetDressType(ids.front())) << "one kind a step";
                ExpectArt(dressId);
                if (!DressU::NotNeedRolePartRes(dressId)) {
                    EXPECT_TRUE(AssetU::IsAssetExist(DressU::GetIconFullPath(dressId))) << dressId << " has no icon";
                }
            }
            // Face treatments are a blemish to take off, never a choice.
            if (DressU::IsFaceSpecialPart(DressU::GetDressType(ids.front()))) {
                EXPECT_EQ(ids.size(), 1u);
            }
            if (step->specialOptNo != 0) {
                EXPECT_EQ(ids.size(), 3u);
                EXPECT_TRUE(step->specialOptNo >= 1 && step->specialOptNo <= 3);
                EXPECT_GT(step->specialOptCost, 0);
            }
            if (!step->textId.empty()) {
                EXPECT_NE(TextU::GetText(step->textId), step->textId) << "no line";
            }
            if (step != steps.back()) {
                EXPECT_GT(step->costStarCount, 0);
            }
        }
        for (int32_t dressId : chapter->originDressIdList) ExpectArt(dressId);
        EXPECT_FALSE(RewardConfigSet::Create(chapter->rewardStr).rewardConfigList.empty());
    }
    for (int32_t dressId : DressConfig::Instance().workDressIdList) ExpectArt(dressId);

    // The first chapter's hair is a choice of three: the dress-up guide walks the player through that choice.
    DressChapterPtr first = DressConfig::Instance().GetChapterConfig(1);
    bool hairChoice = false;
    for (const auto& step : first->stepConfigList)
        hairChoice |=
            DressU::GetDressType(step->FirstDressId()) == DressItemType::Hair && step->dressIdList.size() == 3;
    EXPECT_TRUE(hairChoice);
}

// The bags carried on the right are the ones whose effect plays on the right.
TEST_F(DressChaptersTest, OnlyTheRightHandBagsAreDrawnOnTheRight) {
    for (int32_t dressId = 211001; dressId <= 211020; ++dressId) {
        std::string part = ResScaleU::GetDressRolePartPrefabPath(dressId);
        if (!AssetU::IsAssetExist(part)) continue;
        SCOPED_TRACE(dressId);
        Node* bag =
            AddressU::GetTemplates().InstantiateNow(part, &Canvas::Screen(app.GetEngine().GetWorld()).GetNode());
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(RectTransform::Of(*bag).AnchoredPosition().x > 0, DressU::IsRightBag(dressId));
        app.GetEngine().GetWorld().Destroy(*bag);
    }
}

// Every kind's effect of putting an outfit on, the previews' and the treatments' effects, and the dressing sounds,
// whose addresses the model makes up from the kind: a missing one would stop a task's effect, and with it the task.
TEST_F(DressChaptersTest, EveryEffectAndSoundThatDressingPlaysIsThere) {
    for (DressItemType kind : EnumValues<DressItemType>()) {
        if (kind == DressItemType::None) continue;
        SCOPED_TRACE(EnumName(kind));
        EXPECT_TRUE(AssetU::IsAssetExist(DressU::GetEffectPath(static_cast<int32_t>(kind) * 1000 + 1)));
    }
    EXPECT_TRUE(AssetU::IsAssetExist(DressU::GetEffectPath(211004))) << "the right-hand bag's";
    for (std::string_view effect : {"BlushParticle_Select", "HairParticle_Select", "ClothParticle_Select",
                                    "ShoeParticle_Select", "DressFaceFinishStarParticle", "DressLipstickOkParticle"})
        EXPECT_TRUE(AssetU::IsAssetExist(std::string("Effects/Particle/UI/Dress/").append(effect))) << effect;
    for (std::string_view sound : {"MainScene/Dress_FaceWash", "MainScene/Dress_RemoveAcne", "MainScene/Dress_Perfume",
                                   "MainScene/Dress_Finish"})
        EXPECT_TRUE(AssetU::IsAssetExist(sound)) << sound;
}

}  // namespace
}  // namespace vr

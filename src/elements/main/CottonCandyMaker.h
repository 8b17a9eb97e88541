// The cotton candy maker: a main-layer piece that puffs candy floss at every hit and, at its last, covers the 3 x 3
// block around its cell with clouds. The cloud goal stays open for the 0.9 s the spread takes.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

#include <vector>

namespace vr {

class CottonCandyMaker : public FlexSprite {
    VR_COMPONENT(CottonCandyMaker, FlexSprite)
public:
    static constexpr std::string_view kSpreadPath = "Prefabs/UI/LevelScene/Game/GenCommonAni";
    static constexpr std::string_view kEvent = "CreateCottonCandyByList";
    static constexpr std::string_view kBreakParticle = "CloudSpawn/CloudSpawnParticle";
    static constexpr std::string_view kSpreadParticle = "CloudSpawn/CloudSpawnSpreadParticle";
    static constexpr std::string_view kCloudBreak = "Cloud/Cloud_Break";
    static constexpr float kSpreadGoalTime = 0.9f;
    static constexpr int kSpreadOrder = 4999;

    // The renderer's shader values as the maker first had them.
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return 0.266667f; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // The maker puffs: its skeleton plays "Produce", and the still picture comes back when it is done.
    void PlayFill();

    // Cloud copies from the cloud pool on each cell, hung under root so that they grow with it.
    static void ShowCloudCopies(const std::vector<int>& cells, Node& root);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowSkeleton(bool skeleton);
    void PlaySkeleton(std::string_view clip);
    static void SpreadWithoutAnimation(int tileIndex);
};

}  // namespace vr

// The origami: a folded paper lying on the ground of a 4 x 4 square of cells. Each hit that lands unfolds part of it
// in an order its direction sets (8 cells, then 4, 2 and the last 2), and it takes no further hit while a fold plays.
// When the last fold is done a paper cat pops out and the origami flies to the goal panel.
//
// The paper stands as the ground of every cell it still covers, so that the hits landing on those cells reach it,
// and it leaves each cell's ground as it uncovers it: Init registers it on its cells, and the unfolding releases
// them. Its Hp is never lowered by a reservation; it is always ShowHp less the locks held, which only a plane takes.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/GroundSprite.h"

#include <memory>
#include <vector>

namespace vr {

class Origami : public GroundSprite {
    VR_COMPONENT(Origami, GroundSprite)
public:
    // The 16 cells in unlock order: a cell's place in the list is its unlock index.
    std::vector<int> areaIndexList;
    DirectionType direction = DirectionType::None;
    // Game time before which the origami refuses hits.
    float nextHitTime = 0;

    static constexpr std::string_view kCatParticle = "Origami/OrigamiCatParticle_Create";
    static constexpr std::string_view kCollectEffect = "Origami/OrigamiEffect";
    // The effect of the fold that leaves hp layers: "Origami/OrigamiParticle_Create" + hp.
    static std::string FoldParticleName(int hp);

    // The level's record of the paper.
    std::shared_ptr<OrigamiConfig> config;

    // Takes the square, its unlock order and its turn from the record, and becomes the ground of its 16 cells.
    void Init(std::shared_ptr<OrigamiConfig> origamiConfig);
    // The level editor's preview: the direction and the turn only. A cell's own preview stays as every piece has it.
    using GroundSprite::Init_Edit;
    void Init_Edit(const OrigamiConfig& record);
    // The cell is still under the paper.
    bool Contains(int tileIndex) const;
    // A plane may lock a hit on the origami through the cell.
    bool GridCanlock(int tileIndex) const;
    void RefreshHp();
    // Up 0, Down 180, Left 90, Right -90 degrees.
    int GetRotateByDirection() const;

    // Reservations take nothing from the paper.
    void SubHp() override {}
    void Preload() override;
    bool IsHp_CanBeAttack(bool isSide) const override;
    bool IsShowHp_CanBeAttack() const override;
    int GetPlaneTargetWeight(int targetIndex) override;
    bool Attacked() override;
    // Flies a goal icon from the last cell to the goal panel, when the origami is still wanted there.
    void Collected() override;

private:
    using GroundSprite::Init;
    // The unlock index of the cell, -1 outside the square.
    int UnlockIndex(int tileIndex) const;
    // Unlock indices from this one on are under the paper at that many layers.
    static int FirstCovered(int showHp);
    float GameNow() const;
    // The cells the paper no longer covers stop being its ground.
    void ReleaseUncoveredCells();
    void PlayFoldParticle();
    void Finish();
};

}  // namespace vr

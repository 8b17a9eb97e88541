// What the bedside table and the pizza oven share: a single-cell thrower that never leaves the board. It needs one,
// two or three hits (by its kind) before it first opens, then three for every later opening; each opening throws up
// to three pieces out of it onto chosen cells, rising over it before they dive to their targets, and then it is
// ready again, or closed for good once its pieces cover their goal.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace vr {

class DrawerSpawner : public BarrierSprite {
    VR_COMPONENT(DrawerSpawner, BarrierSprite)
public:
    // idle1 to idle3 count the hits still needed to open.
    enum class State { idle1 = 0, idle2 = 1, idle3 = 2, active = 3, close = 4 };

    static constexpr std::string_view kBreakParticle = "BedTable/BedTableParticle_Break";
    static constexpr std::string_view kFlyParticle = "BedTable/BedTableParticle_Fly";
    static constexpr int kHitsPerOpening = 3;
    // A thrown piece rises over the spawner for this long, then dives to its target for this long.
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kDiveSeconds = 0.5f;
    static constexpr float kCheckMatchDelay = 1.0f;

    State state = State::idle1;
    int genJewelCount = kHitsPerOpening;
    // The targets chosen at the last opening, kept until the throw.
    std::vector<int> finallyTargetList;

    void SubHp() override;
    bool IsHp_CanBeAttack(bool isSide) const override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // An opening does not take the spawner off the board: it throws and resets.
    void Destroyed() override = 0;

    void SetState(State newState) { state = newState; }
    State GetCurrentState() const { return state; }
    // Closes the spawner for good.
    virtual void SetIsEnough();

protected:
    // The state its kind starts in: one, two or three hits from opening.
    void InitState(int hitsToOpen);
    // The opening: choose the targets, and close what the thrown pieces cover.
    virtual void Open() = 0;
    // Throws the pieces of the last opening.
    void PlayCreat();
    // What a throw takes and where each piece starts, relative to the spawner's cell.
    virtual FlexElementType PieceType() const = 0;
    virtual float StartScale(int i) const = 0;
    virtual glm::vec3 StartOffset(int i) const = 0;
    virtual void (*UnlockTarget())(int) = 0;
    virtual std::string_view MissingTileError() const = 0;
    // Ready again after an opening: three hits to the next one.
    void ReadyAgain();

    void OnEnable() override;
};

}  // namespace vr

// What the candy jar and the soda machine share: a single-cell obstacle that gives out one goal item for every hit
// while the level still needs its goal. A hit that comes while the last one still plays waits its turn and keeps the
// board busy; once the goal is met every collector of the kind breaks and leaves the board. A tap or a hit lifts the
// collector's whole tree of drawings, not only its own picture.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <string_view>
#include <vector>

namespace vr {

class Renderable;

class CollectorSprite : public BarrierSprite {
    VR_COMPONENT(CollectorSprite, BarrierSprite)
public:
    static constexpr int kRenderLift = 2900;
    static constexpr float kClickLiftSeconds = 1.0f / 3.0f;

    // False once the collector has finished.
    bool isActive = true;
    // Hits waiting to be played.
    int waitAtkCount = 0;
    // A hit is being played; queued hits wait.
    bool atkedPlaying = false;
    // The delayed end of the hit being played.
    CallId atkedPlayingLTDescr;

    // Its logical hit point never falls: every hit is accepted while the collector is active.
    void SubHp() override {}
    int Excel_OrderAddWhenClick() const override;
    int Excel_OrderSubWhenClickRecover() const override;
    int GetPlaneTargetWeight(int targetIndex) override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Leaves the board with the kind's break sound and effect.
    void Destroyed() override;

    // Lifts every drawing of the collector's tree (those at order 9999 or below) for a tap or a hit, and lowers
    // them again.
    void OnClickAddOrder() const;
    void OnClickEndReduceOrder() const;

protected:
    // The break sound and the break effect's name.
    virtual std::string_view BreakSound() const = 0;
    virtual std::string_view BreakEffect() const = 0;
    // Plays one hit: at once (queued false) or from the queue.
    virtual void PlayHit(bool queued) = 0;
    // Finishes this collector: no more hits, the queue given back to the board, the hit being played ended now,
    // and the collector off the board.
    void Finish();
    // Ends the hit being played at once.
    virtual void EndPlayingHit() = 0;
    // Every collector of this kind on the board, from the last cell back to the first, when the level no longer
    // needs the goal.
    void FinishKindIfGoalMet();

    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;
    // Its update has work of its own every frame.
    bool RestsWhenStill() const override { return false; }

private:
    // Collected on first use: the tree's drawings that a lift moves.
    mutable bool renderInit = false;
    mutable std::vector<Ref<Renderable>> renderList;
    // Lifts now in force, so that a lowering matches a lifting.
    mutable int liftsInForce = 0;
};

}  // namespace vr

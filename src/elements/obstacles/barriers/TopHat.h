// The magician's top hat: a single-cell obstacle that never leaves the board. Every third hit makes it release: it
// throws up to three magic flowers in hopping arcs onto chosen cells, where each replaces what stood there. Once the
// flowers thrown in the level cover the flower goal, every top hat closes for good; in a level without that goal the
// hats never close.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <string_view>
#include <vector>

namespace vr {

class SortingGroup;

class TopHat : public BarrierSprite {
    VR_COMPONENT(TopHat, BarrierSprite)
public:
    // Where the glow of the hits taken so far is placed.
    Ref<Node> particleContent;
    // The flowers' launch point, at the hat's brim.
    Ref<Node> port;
    // Orders the hat's drawings as one.
    Ref<SortingGroup> group;
    VR_FIELDS(particleContent, port, group)

public:
    static constexpr std::string_view kFlyParticle = "BedTable/BedTableParticle_Fly";
    static constexpr std::string_view kGlowOneLeft = "TopHat/TopHat_Eliminate2Particle";
    static constexpr std::string_view kGlowTwoLeft = "TopHat/TopHat_Eliminate3Particle";
    static constexpr std::string_view kFlowerCollectParticle = "TopHatFlower/CollectParticle";
    static constexpr int kHitsPerRelease = 3;
    // The release's timeline, from its start.
    static constexpr float kThrowAt = 37.0f / 60.0f;
    static constexpr float kCloseAt = 36.0f / 60.0f;
    static constexpr float kReadyAt = 52.0f / 60.0f;
    // Flowers leave this far apart, and fly this long.
    static constexpr float kFlowerGap = 3.0f / 60.0f;
    static constexpr float kFlightSeconds = 0.7f;
    // A hat that finishes while idle closes this much later.
    static constexpr float kIdleCloseDelay = 29.0f / 60.0f;

    // The thrown kind and how many a release throws.
    FlexElementType flexType = FlexElementType::MagicFlower;
    int genJewelCount = kHitsPerRelease;
    // From the start of a release until it ends.
    bool isActive = false;
    // The glow shown: 0 none, 1 one hit left, 2 two hits left.
    int particleState = 0;
    Ref<Node> lastParticle;

    void SubHp() override;
    void AddOrder(int order) override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

    // Starts a release when the hat is neither finished nor releasing.
    void CheckCreatFlower();
    // The flowers cover the goal: the hat closes for good.
    void SetIsEnough();
    // The closing show: the sound startTime into its clip, the clip from normalizedTime, the glow cleared when asked.
    void PlayClose();
    void PlayClose(float startTime, float normalizedTime, bool changeParticleState);
    // Shows the glow of the state (0 clears it).
    void PlayParticle(int state);

    // The jump height of a flower from the launch point to the target, by how far above or below it the target is.
    static float JumpHeight(glm::vec3 from, glm::vec3 to);

protected:
    void OnEnable() override;

private:
    void CreatFlower();
    void Throw(const std::vector<int>& targets);
    void Launch(int i, int target, glm::vec3 from, float height);
    // The release's closing show has played.
    bool closed_ = false;
};

}  // namespace vr

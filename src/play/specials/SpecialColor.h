// The colour ball: it clears every piece of one colour on the board. While it goes off it turns two lights, draws a
// line of light to each piece it takes and makes them tremble, then bursts them in their own colours.
#pragma once
#include "elements/ElementLife.h"
#include "play/specials/SpecialSprite.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

class SpecialColor : public SpecialSprite {
    VR_COMPONENT(SpecialColor, SpecialSprite)
public:
    // The template of the line of light drawn to a target.
    std::string lineEffect1;
    // The lights that turn behind and in front of the ball.
    Ref<ClipPlayer> backLightAnimation;
    Ref<ClipPlayer> frontLightAnimation;
    VR_FIELDS(lineEffect1, backLightAnimation, frontLightAnimation)

public:
    static constexpr float kLineDelay = 0.15f;
    static constexpr float kLineLife = 1.0f;
    static constexpr float kTargetScale = 1.1f;
    static constexpr float kTargetScaleSeconds = 0.2f;
    static constexpr int kTargetScaleLoops = 10;
    static constexpr float kShakeSeconds = 2.0f;
    static constexpr std::string_view kTargetLightning = "Total/SpecialColorTargetLightning";

    // The pieces this ball has lit in the attack now running (a piece that went back to its pool since is no longer
    // lit by it), and the lightning placed on them.
    std::vector<ElementLife<>> lightTile;
    std::vector<Ref<Node>> targetLights;

    // The colours colour balls are clearing at this moment; emptied as each level starts.
    static std::vector<FlexElementType>& matchTypes();

    void OnActiveSpecial(bool isCreateCarpet) override;
    void AddOrder(int order) override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                    std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int matchColorType) override;

    // The ball goes off: its "active" state and both lights turning.
    void StartBomb();
    void StopBackFrontLightAnim();
    // A line of light to the target; 0.15 s later the target is lit, trembles and grows, `complete` runs.
    void ShowLine(ElementSprite* elementSprite, bool isSpecial, std::function<void()> complete);
    // A burst in its own colour on every lit piece still there.
    void PlayLightBomb();
    // Puts the lightning away (unless isSpecial) and the lit pieces back as they were.
    void CancelLight(bool isSpecial);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The side hit of one neighbour: its sky when it can be broken and is free, else its element.
    void HitNeighbour(int tileIndex, std::vector<Ref<ElementSprite>>* removeDuplicateList,
                      std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList,
                      const std::function<void(ElementSprite&, int)>& sideHit);
    void ForEachNeighbour(const std::function<void(int tileIndex)>& visit) const;
};

}  // namespace vr

// The punch box: a box on two neighbouring cells with a boxing glove facing away from it along their line. It collects
// jewels of one colour, showing how many it still wants, and takes a token for every such jewel destroyed while it is
// on the board; at the last the glove punches across the board to its edge, striking the cells it passes (one a
// frame, while the punch lasts), carrying carpet along when carpet is under the box or met on the way, and the box
// leaves.
#pragma once
#include "elements/ICollectElement.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace vr {

struct PunchBoxConfig;

class PunchBox : public LargeSprite, public ICollectElement {
    VR_COMPONENT(PunchBox, LargeSprite)
public:
    Ref<Label> countText;
    // Turned to face the glove's way; the glove's own holder, which moves as it punches.
    Ref<Node> rotateRoot;
    Ref<Node> moveRoot;
    // The three pictures that show the colour, and the picture of each colour for each, red to pink.
    Ref<SpriteRenderer> sprite1;
    Ref<SpriteRenderer> sprite2;
    Ref<SpriteRenderer> sprite3;
    std::vector<std::string> spriteArr1;
    std::vector<std::string> spriteArr2;
    std::vector<std::string> spriteArr3;
    VR_FIELDS(countText, rotateRoot, moveRoot, sprite1, sprite2, sprite3, spriteArr1, spriteArr2, spriteArr3)

public:
    static constexpr float kRefillDelay = 0.26667f;

    std::shared_ptr<PunchBoxConfig> config;
    // The glove's local y at rest.
    float starty = 0;
    int needCollectCount = 0;

    void Init(std::shared_ptr<LargeConfig> record) override;
    using LargeSprite::Init;
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return kRefillDelay; }

    glm::vec3 CollectColorToPos() override;
    void OnCollectTargetDestroyed(int tileIndex) override;
    void PlayHit() override;
    LevelCollectType CollectColorType() const override;
    bool IsCollectColorOver() const override { return needCollectCount <= 0; }
    int CollectColorPriority() const override;

    // The cells the glove passes beyond the end cell up to the board's edge, nearest first.
    std::vector<int> PunchPath() const;

private:
    Routine PlayDestroyAni();
    void PlayState(std::string_view state);
};

}  // namespace vr

// The neon light: a 3 x 3 box of neon signs that all glow in one colour. A match of that colour beside the box puts
// out one sign, and so does any direct hit; each sign put out counts for the goal, and the last one breaks the box.
// Unless the box has a single colour, the signs still lit switch to the next colour of its cycle shortly after every
// move, cross-fading from the old colour.
#pragma once
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeSprite.h"

#include <string>
#include <vector>

namespace vr {

class ClipPlayer;
class SpriteRenderer;

class NeonLight : public LargeSprite {
    VR_COMPONENT(NeonLight, LargeSprite)
public:
    // The signs, in the order they go out.
    std::vector<Ref<SpriteRenderer>> lightList;
    Ref<ClipPlayer> shadowAnimator;
    // The glows behind the signs.
    std::vector<Ref<Node>> shadowList;
    VR_FIELDS(lightList, shadowAnimator, shadowList)

public:
    static constexpr float kRefillDelay = 0.26667f;
    static constexpr float kFadeIn = 0.33333f;
    static constexpr float kFadeOut = 0.41667f;
    static constexpr std::string_view kPictureFolder = "art/large/neon/";

    // The next sign to go out, which is also the number put out.
    int curLightIndex = 0;
    // Where the colour stands in the cycle; -1 when it is not in it.
    int curColorIndex = -1;
    ElementColorType curColorType = ElementColorType::Pink;
    std::vector<ElementColorType> lightColorTypeList;
    NeonLightCircleColorType circleColorType = NeonLightCircleColorType::SingleColor;
    // A hidden copy behind each sign and glow, showing the old colour while the new one fades in.
    std::vector<Ref<SpriteRenderer>> lightList_Copy;
    std::vector<Ref<Node>> shadowList_Copy;

    // Sets the box up from its record: its cells, its cycle and the colour it starts in.
    void InitData(const std::shared_ptr<NeonLightConfig>& config);
    // Moves the signs still lit to the next colour of the cycle.
    void ChangedToNextColor();
    void SetNextColorTypeToChange();
    void ChangeSpritesByColorType(ElementColorType colorType, bool animate);
    // Dims the glow that belonged to the sign just put out.
    void hideLightShadow(int lightIndex);

    // "Neon_Red1": the sign's picture in the colour (signs counted from 1), and "Light_Red_Shadow" for a glow.
    static std::string LightPicture(ElementColorType colorType, int lightNumber);
    static std::string ShadowPicture(ElementColorType colorType);

    void PlaySound_BeAttacked() override;
    int Excel_OrderAddWhenAttacked() const override { return 0; }
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void InitView();
    // Paints the renderer with the picture; when animating it fades in, and its copy fades out showing the old one.
    void Repaint(SpriteRenderer& renderer, SpriteRenderer* copy, const std::string& picture, bool animate);
    bool viewMade_ = false;
    // The first sign's glow is squashed and lifted as that sign goes out.
    static constexpr float kGlowLift = 0.5f;
    bool glowSquashed_ = false;
};

}  // namespace vr

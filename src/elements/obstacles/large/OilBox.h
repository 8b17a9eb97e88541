// The oil box: a basket of four coloured oil balloons on two by two cells. Each hit bursts one balloon and counts one
// for the box's goal; a match beside it bursts a balloon of the match's colour, or none when none of that colour is
// left, while blasts and boosters burst the first balloon still standing. The last balloon breaks the basket.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace vr {

// The burst of one balloon: the pop plays on its animator by the balloon's colour and side, and the colour's spray
// follows three frames later.
class SingleOilExplode : public Component {
    VR_COMPONENT(SingleOilExplode, Component)
public:
    Ref<ClipPlayer> animator;
    VR_FIELDS(animator)

public:
    // Left for the balloons on the left (0 and 2), right for the others.
    void ExplodeBallloon(int flexElementType, bool isLeft);
    // The spray of a colour; empty for a colour that has none.
    static std::string GetParticlePathByColorType(int colorType);
    // The pop's trigger of a colour and side ("RedLeft"); "BlueLeft" for a colour that has none.
    static std::string TriggerOf(int colorType, bool isLeft);
};

class OilBox : public LargeSprite {
    VR_COMPONENT(OilBox, LargeSprite)
public:
    // The four balloons' pictures, and each balloon's shake.
    std::vector<Ref<SpriteRenderer>> bollonSpriteList;
    std::vector<Ref<ClipPlayer>> oilAnis;
    // The basket's shake.
    Ref<ClipPlayer> basketAni;
    VR_FIELDS(bollonSpriteList, oilAnis, basketAni)

public:
    static constexpr float kDropHold = 0.26666668f;
    static constexpr std::string_view kBalloonSheet = "NotAtlas_Element/Element_Large_OilBox";
    static constexpr std::string_view kBurstFolder = "Effects/Spine/Element/Large/";
    static constexpr std::string_view kBurstEffect = "BalloonBox/SingleBalloonExplode";
    static constexpr std::string_view kBreakParticle = "OilBox/OilBox_Break";

    // The balloons burst so far, in bursting order.
    std::vector<int> hadClearIndexList;
    // The balloons' match colours, from the record.
    std::vector<int> colorList;
    // The colours of the side hit being passed on: the match's, and a two-colour ball's second; None otherwise.
    FlexElementType attackedType = FlexElementType::None;
    FlexElementType attackedType2 = FlexElementType::None;
    std::shared_ptr<OilBoxConfig> _oilBoxConfig;

    using LargeSprite::Init;
    void Init(std::shared_ptr<LargeConfig> config) override;
    // The balloons' colours of the record.
    void InitData();
    // Each balloon shows its colour.
    void InitView();

    // The first balloon still standing whose colour the remembered colours allow (any without one); -1 for none.
    // With isNeedAdd it is marked as burst.
    int GetNextBalloonIndexToBeAttacked(bool isNeedAdd);
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Bursts the balloon the hit takes.
    void DisappearNextBallon();
    void PlayBalloonBoxShakeAni();
    // One item of the box's goal a balloon, refreshed on the panel; no icon flies.
    void Collected() override;
    void OnTouchClick() override;
    void Preload() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kDropHold; }

protected:
    void OnEnable() override;

private:
    void Break();
};

}  // namespace vr

// The new board element of the newest level, introduced before play: its picture springs up, then its name, the
// unlock line and its description, each with a little overshoot; closing it restarts the level music and lets the
// level place its start boosters.
#pragma once
#include "app/tables/BoardTables.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <optional>
#include <string>
#include <string_view>

namespace vr {

class UnlockElementAlert : public BaseAlert {
    VR_COMPONENT(UnlockElementAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/UnlockElement/UnlockElementAlert";
    // Levels from this one on take their pictures from the downloaded folder.
    static constexpr int kRemoteLevel = 101;
    static constexpr float kBigElementDrop = 140;
    static constexpr float kNameMargin = 40;
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kDimFade = 0.2f;
    // An unlock line that would shrink below this size on one line takes two, and the ribbon grows up by a line.
    static constexpr float kLeastOneLineTitleSize = 58;
    static constexpr float kRibbonSecondLine = 150;

    Ref<Label> eleNameText;
    Ref<Label> desc1Text;
    Ref<Label> eleDescText;
    Ref<Label> tapToContinueTxt;
    Ref<Image> elementImg;
    Ref<Image> eleDescTextBg;
    Ref<Node> particleRoot;
    Ref<Node> smallParticle;
    Ref<Node> bigParticle;
    Ref<ButtonEx> closeBtn;
    Ref<ClipPlayer> tapToContinueAnimator;
    // The dim behind the window, faded in as it opens and out as it closes.
    Ref<CanvasGroup> canvasGroup;
    VR_FIELDS(eleNameText, desc1Text, eleDescText, tapToContinueTxt, elementImg, eleDescTextBg, particleRoot,
              smallParticle, bigParticle, closeBtn, tapToContinueAnimator, canvasGroup)
    VR_HANDLERS(CloseBtnCallback)

public:
    std::optional<ElementGuideVo> elementalGuidanceVo;

    // The picture of the row, queued before the window opens.
    static AssetQueuePtr PreLoad(const ElementGuideVo& guideVo);
    // The folder and the sprite name of a row's picture.
    static std::string PictureFolder(const ElementGuideVo& guideVo);
    static std::string PictureName(const ElementGuideVo& guideVo);
    void CreateWithCfg(const ElementGuideVo& vo);
    void CloseBtnCallback();
    void OnEscape() override { CloseBtnCallback(); }
    void HideAll(bool init);
    void PlayAppearAnimation();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void BuildView();
    void MakeDim();
    void FitBetweenBars();
    // The tap line, from `reachTop` down, as the window stands in the band down to `bandBottom`.
    void KeepTapLineOffFrame(float reachTop, float bandTop, float bandBottom);
    void FitUnlockLine();
    float NameScale() const;
    Routine Reveal();
    RoutineHandle reveal_;
    bool closing_ = false;
    bool isStarted_ = false;
    bool built_ = false;
    // How far the ribbon grew up to hold the unlock line on two lines; 0 on one.
    float ribbonRaise_ = 0;
};

}  // namespace vr

// The tutorial's window: one step of a guide. It waits until the board or the pointed-at object is ready, darkens
// the screen, cuts holes around the target (single cells and rectangles of the board are joined into one rounded
// shape), lifts a button the player must press above the dark layer, shows a pointer and a tip, and completes the
// step when the player does what is asked, taps the background, or the step's time runs out. The manager opens a
// new window for every step; the skip button ends the whole guide.
#pragma once
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "main/guide/GuideBoardMask.h"
#include "main/guide/GuideConfig.h"
#include "ui/BaseAlert.h"

#include <memory>
#include <vector>

namespace vr {

// The character's dialogue panel of a step (tip kind 2): it fades in.
class GuideCommonUI : public Component {
    VR_COMPONENT(GuideCommonUI, Component)
public:
    Ref<Label> dialogText;
    float fadeDuration = 0.4f;
    Ref<CanvasGroup> canvasGroup;
    VR_FIELDS(dialogText, fadeDuration, canvasGroup)
public:
    void SetTextId(std::string_view textId);
    void FadeIn();

protected:
    void Awake() override;

private:
    Routine FadeInRoutine();
};

class GuideAlert : public BaseAlert {
    VR_COMPONENT(GuideAlert, BaseAlert)
public:
    // The layers of a lifted target and of the level's character head; the window's own is its template's canvas.
    static constexpr int32_t kTargetOrder = 23100;
    static constexpr int32_t kAvatarOrder = 23000;
    static constexpr float kSkipDelay = 0.4f;
    static constexpr float kDarkAlpha = 0.8f;
    static constexpr float kDarkFade = 0.3f;
    static constexpr float kHoleAlpha = 204.0f / 255.0f;
    static constexpr float kArrowDelay = 0.3f;
    static constexpr float kTipPop = 0.2f;
    // Waits of the step routine: before a background tap counts, between button look-ups, before a switched-off
    // button's step completes, before a level's first button step, and before a board step (first or later).
    static constexpr float kBackgroundArm = 0.2f;
    static constexpr float kButtonPoll = 0.1f;
    static constexpr float kSwitchedOffWait = 0.2f;
    static constexpr float kFirstButtonWait = 1.0f;
    static constexpr float kBoardPoll = 0.1f;
    static constexpr float kFirstBoardWait = 1.0f;
    static constexpr float kLaterBoardWait = 0.5f;
    static constexpr std::string_view kSkipText = "1001010";
    static constexpr std::string_view kTileGuideOverEvent = "TileGuideOver";
    static constexpr std::string_view kItemUseAlert = "Prefabs/UI/LevelScene/ItemUse/ItemUseAlert";
    // The dark layer over the board while the booster overlay is open: a little wider and shorter than the board.
    static constexpr float kBoardDarkWide = 0.3f;
    static constexpr float kBoardDarkShort = 0.8f;
    static constexpr float kScreenMargin = 1024.0f;

    Ref<GuideCommonUI> guideRoleAndTextUI;
    Ref<Image> guideBlackBg;
    Ref<Node> tipBg;
    Ref<Node> gridObj;
    Ref<Label> tipContent;
    Ref<Label> skipTxt;
    Ref<Button> skipBtn;
    Ref<Node> hand;
    Ref<ClipPlayer> handleSkeletonGraphic;
    Ref<Button> bgButton;
    std::vector<Ref<Node>> arrow;
    std::vector<Ref<Image>> grid;
    std::vector<Ref<Image>> corner;
    std::string maskMaterial;
    Ref<Node> gridRoot;
    Ref<Node> cornerRoot;
    VR_FIELDS(guideRoleAndTextUI, guideBlackBg, tipBg, gridObj, tipContent, skipTxt, skipBtn, hand,
              handleSkeletonGraphic, bgButton, arrow, grid, corner, maskMaterial, gridRoot, cornerRoot)
    VR_HANDLERS(OnSkipButton)

    // The step shown, and what it points at.
    GuideVoPtr currStepGuideVo;
    Ref<Node> target;
    bool blackShow = false;
    Ref<Button> clickBtn;
    // The layer put on a lifted target, and whether this window added it (else it was there and only its sorting
    // was changed). A canvas of this engine also takes the input at its own order, so no receiver is added beside it.
    Ref<Canvas> canvas;
    bool addCanvas = false;
    Ref<Node> avatarHead;
    std::shared_ptr<Material> tempMaterial;
    std::vector<std::shared_ptr<Material>> materials;

public:
    // Shows the step (null hides the window) and starts its routine.
    void SetData(GuideVoPtr guideVo);
    void ShowTip(bool hideArrow);
    void ShowAvatar();
    void OnGuideStepComplete(const GuideVoPtr& guideVo);
    void OnBtnClick();
    // The board did the guided move ("TileGuideOver").
    void OnLevelMapGuideFinish();
    void OnSkipButton();
    void OnCloseBtn() override;
    // The back key leaves a step on screen.
    void OnEscape() override {}
    // Fits the dark layer to the board while the booster overlay is open, else to the whole screen.
    void SetBlackBgSize();
    bool useAutoOpenGuide() const override { return false; }

    // The board cells whose middles lie in the step's holes, as row * 1000 + column: what the player sees lit.
    std::vector<int32_t> TilesInHoles() const;
    // The skip button is up.
    bool IsSkipShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    void SetShown(bool shown);
    Routine StepRoutine(GuideVoPtr row);
    Routine NoTargetStep(GuideVoPtr row);
    Routine NamedTargetStep(GuideVoPtr row);
    Routine ButtonStep(GuideVoPtr row);
    Routine BoardStep(GuideVoPtr row);
    Routine CompleteAfterDelay(GuideVoPtr row);
    static std::string ButtonName(const GuideVo& row);
    // A screen object by name or slash-separated path, its first segment among the active objects.
    Node* FindScreenObject(std::string_view path) const;

    void ShowBackground();
    void ArmBackground();
    void ShowDark();
    void ApplyDark();
    // Where a node stands in the window: a UI node directly, a board piece through the board's camera.
    glm::vec3 LocalOf(const Node& node) const;
    glm::vec3 BoardToLocal(glm::vec3 boardWorld) const;
    std::shared_ptr<Material> NewHoleMaterial(glm::vec2 size, int32_t corners, bool piece);
    Image* TakeImage(std::vector<Ref<Image>>& images, size_t index, Node* parent);
    void PlaceHole(Image& image, glm::vec3 at, glm::vec2 size, int32_t corners, bool piece);
    void MakeTargetHole();
    void MakeBoardMask();
    // Lays the dark around the holes, so that it never lies under them.
    void CutDark();
    void FadeHoles();
    void SetHoleAlpha(float alpha);
    void PlacePointer(Node& pointer);
    void RaiseTarget(Node& raised);
    void LowerTarget();
    void ReleaseButton();
    void DropAvatar();

    bool shown_ = false;
    bool completed_ = false;
    bool closing_ = false;
    MaterialPtr loadedMaterial_;
    bool targetCanvasWasOverride_ = false;
    int32_t targetCanvasOrder_ = 0;
    Ref<Canvas> avatarCanvas_;
    float darkAlpha_ = 0;
    Tween darkTween_;
    Tween holeTween_;
    std::vector<GuideBox> holeBoxes_;
    std::vector<GuideBox> cutBoxes_;
    std::vector<Ref<Image>> darkPatches_;
    std::vector<Ref<Image>> usedHoles_;
};

}  // namespace vr

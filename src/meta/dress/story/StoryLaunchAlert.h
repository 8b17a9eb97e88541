// The launch story, the first scenes a new player sees: two speakers sliding in to talk, a hug, two close-ups with
// a face effect and a rainy aside, line by line on the player's taps. Passing its last line or skipping it marks it
// seen and starts the first chapter's story, whose window closes this one once it has faded in.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "meta/dress/StoryConfig.h"
#include "meta/dress/story/SceneAsideUI.h"
#include "meta/dress/story/StoryDialogBoxUI.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace vr {

class StoryLaunchAlert : public BaseAlert {
    VR_COMPONENT(StoryLaunchAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Story/StoryLaunchAlert";

    Ref<Image> storyBgImg;
    Ref<StoryDialogBoxUI> dialogBoxUI;
    Ref<Image> selfRole;
    Ref<Node> selfBag;
    Ref<Image> asideSelfRoleImg;
    Ref<Image> asideFrontBg;
    Ref<Image> otherRole;
    Ref<ButtonEx> continueBtn;
    Ref<SceneAsideUI> sceneAsideUI;
    Ref<ButtonEx> skipBtn;
    Ref<ButtonEx> debugRestartBtn;
    Ref<Image> hugImg;
    std::string loveEffectPrefab;
    Ref<Image> beat201Img;
    Ref<Image> beat301Img;
    std::string faceEffectPrefab;
    VR_FIELDS(storyBgImg, dialogBoxUI, selfRole, selfBag, asideSelfRoleImg, asideFrontBg, otherRole, continueBtn,
              sceneAsideUI, skipBtn, debugRestartBtn, hugImg, loveEffectPrefab, beat201Img, beat301Img,
              faceEffectPrefab)
    VR_HANDLERS(OnClickContinue, OnClickSkip, OnClickDebugRestart)

public:
    bool hasShowHugImg = false;
    bool hasShowBeat201 = false;
    bool hasShowBeat301 = false;
    glm::vec3 selfRoleHidePos{0.0f};
    glm::vec3 selfRoleTalkPos{0.0f};
    glm::vec3 otherRoleHidePos{0.0f};
    glm::vec3 otherRoleTalkPos{0.0f};
    float roleMoveTime = 0.2f;
    float eventIntervalTime = 0.5f;
    float bgAnimScale = 1.8f;
    float bgFaceScale = 2.2f;
    float moveDis = 500;
    float activeTime = 0.3f;
    std::vector<StoryEventConfig> nowEventConfigList;
    StoryEventConfig nowEventConfig;

    // The background and picture of the launch story's first line.
    static AssetQueuePtr PreLoad();
    // Starts drawing them on threads of their own when the player is still to see the launch story, so that its
    // first frame, which a new player's launch ends with, finds them drawn: the two biggest pictures it shows.
    static void PrefetchPictures();

    void OnClickContinue();
    void OnClickSkip();
    // Developer builds: the launch story again from its first line.
    void OnClickDebugRestart();
    // The back key does nothing here.
    void OnEscape() override {}

    void DoEventFlow();
    void DoEventFlow_loadedRes(const StoryEventConfig& eventConfig);
    void ShowDialogUI(const StoryEventConfig& eventConfig);
    void ShowSceneAside(const StoryEventConfig& eventConfig);
    void RefreshStoryBg(const std::string& bgId);
    void SetContinueBtnActive(float delayTime);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The chapter's story has been asked for; this window only waits for it to take over.
    bool handedOver_ = false;
};

}  // namespace vr

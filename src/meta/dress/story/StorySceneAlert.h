// A chapter's start or finish story on a full-screen scene: a background, the player's own dressed character on the
// right, the other speaker on the left, the speech box, narration, black narration screens and photo moments. It
// advances on taps, with a few timed steps, hands chat lines to the phone window, and raises the story's end when
// it closes itself.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "meta/dress/DressRole.h"
#include "meta/dress/StoryConfig.h"
#include "meta/dress/story/SceneAsideUI.h"
#include "meta/dress/story/StoryDialogBoxUI.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace vr {

class StorySceneAlert : public BaseAlert {
    VR_COMPONENT(StorySceneAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Story/StorySceneAlert";

    Ref<Image> storyBgImg;
    Ref<Image> photoBgImg;
    Ref<StoryDialogBoxUI> dialogBoxUI;
    Ref<Node> selfRole;
    Ref<Image> otherRole;
    Ref<Node> blackAsideRoot;
    Ref<SceneAsideUI> sceneAsideUI;
    Ref<ButtonEx> continueBtn;
    Ref<ButtonEx> dressBtn;
    Ref<ButtonEx> skipBtn;
    Ref<DressRole> dressRole;
    Ref<Node> avatarAnimRoot;
    Ref<ButtonEx> debugPreStepBtn;
    VR_FIELDS(storyBgImg, photoBgImg, dialogBoxUI, selfRole, otherRole, blackAsideRoot, sceneAsideUI, continueBtn,
              dressBtn, skipBtn, dressRole, avatarAnimRoot, debugPreStepBtn)
    VR_HANDLERS(OnClickContinue, OnClickDress, OnClickSkip, OnClickDebugRestart)

public:
    static constexpr float selfRolePhotoScale = 1;
    glm::vec2 selfRolePhotoPos{0.0f};
    glm::vec3 selfRoleHidePos{0.0f};
    glm::vec3 selfRoleTalkPos{0.0f};
    glm::vec3 otherRoleHidePos{0.0f};
    glm::vec3 otherRoleTalkPos{0.0f};
    float roleMoveTime = 0.5f;
    float eventIntervalTime = 0.5f;
    std::vector<StoryEventConfig> nowEventConfigList;
    StoryEventConfig nowEventConfig;
    StoryRoleId preTalkRoleId = StoryRoleId::None;
    // The automatic continue last scheduled; empty when none ever was.
    DelayCallHandle autoClickDelay;

    // The backgrounds and pictures of the playing story, and the chapter's starting outfit with its blemishes.
    static AssetQueuePtr PreLoad();

    void OnClickContinue();
    void OnClickDress();
    void OnClickSkip();
    // Developer builds: the same story again from its first line.
    void OnClickDebugRestart();
    // This window's own close: fades out, then ends the story. The manager's close by path stays the base one.
    void OnStoryClose();
    void OnEscape() override {}

    void DoEventFlow();
    void ShowDialogUI(const StoryEventConfig& eventConfig);
    void ShowBlackAside();
    void ShowSceneAside();
    void TakePhoto();
    void SetContinueBtnActive(float delayTime);
    void RefreshStoryBg(const std::string& bgId);
    void ToStoryPhoneAlert();
    // The outfits the player's character wears in this story.
    static std::vector<int32_t> GetStoryShowDressConfig();

protected:
    void Start() override;

private:
    // Once faded in: the launch or phone window beneath goes, and a start story puts the room's model back into the
    // chapter's starting outfit.
    void OnFadedIn();
    void FlyAvatar();
    void EndFirstChapterStartStory();
    // The player's own character: its art, dressing it for the story, undressing it for the dress button, and the
    // parts that fade on their own as the window closes.
    static void PreLoadCharacter(const AssetQueuePtr& queue);
    void DressCharacter();
    void ResetCharacter();
    void FadeCharacterExtras(float duration);
    bool closing_ = false;
};

}  // namespace vr

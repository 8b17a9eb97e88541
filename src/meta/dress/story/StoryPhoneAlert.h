// The chat lines of a story on the player's phone: a message on the home screen when someone else writes first,
// then the chat with a bubble a line, scrolling as it fills. Bubbles follow each other every two seconds, a tap
// hurries them, and the marked last message offers the continue button, which hands the rest of the story back to
// the scene window or ends it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "meta/dress/StoryConfig.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <optional>
#include <string>
#include <vector>

namespace vr {

class PhoneDialogBoxUI;

class StoryPhoneAlert : public BaseAlert {
    VR_COMPONENT(StoryPhoneAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Story/StoryPhoneAlert";
    static constexpr std::string_view kChatFolder = "NotAtlas/Story_UI/PhoneChat";
    static constexpr float kBubbleInterval = 2.0f;
    static constexpr float kContinueDelay = 1.2f;

    Ref<Node> desktopRoot;
    Ref<Node> desktopChatRoot;
    Ref<ButtonEx> checkBtn;
    Ref<Node> softwareRoot;
    Ref<Node> softwareDialogRoot;
    Ref<Node> otherDialogUI;
    Ref<Node> selfDialogUI;
    Ref<ButtonEx> continueBtn;
    Ref<ButtonEx> skipBtn;
    Ref<Image> phoneBg;
    Ref<Image> phoneWallpaper;
    VR_FIELDS(desktopRoot, desktopChatRoot, checkBtn, softwareRoot, softwareDialogRoot, otherDialogUI, selfDialogUI,
              continueBtn, skipBtn, phoneBg, phoneWallpaper)
    VR_HANDLERS(OnClickCheck, OnClickSpeed, OnClickContinue, OnClickSkip)

public:
    std::vector<StoryEventConfig> nowEventConfigList;
    bool hasShowDesktopUI = false;
    // The line on screen; none before the first.
    std::optional<StoryEventConfig> nowEventConfig;

    // The phone frame and wallpaper.
    static AssetQueuePtr PreLoad();
    // The wallpaper whose sky fits the clock on the home screen ("08:15"): the morning and day one from six in the
    // morning to six in the evening, else the dusk one, also when no clock is shown; the smaller copy on weaker
    // devices.
    static std::string WallpaperName(std::string_view clock, bool low);
    // The chat head picture of a role; empty for no role or one the story does not know.
    static std::string RoleHeadName(StoryRoleId roleId);

    void OnClickCheck();
    void OnClickSpeed();
    void OnClickContinue();
    void OnClickSkip();
    // This window's own close: fades out, then ends the story. The manager's close by path stays the base one.
    void OnStoryClose();
    void OnEscape() override {}
    void ToStorySceneAlert();
    void DoEventFlow();

protected:
    void Start() override;

private:
    // A screen shorter than the phone (a tablet's, 1440 design units tall) draws it smaller, its top kept clear of
    // the skip button and its foot of the screen's edge; a taller one leaves it as it stands.
    void FitPhoneToScreen(float notch);

private:
    // Once faded in: the scene window beneath goes, and a start story puts the room's model back into the
    // chapter's starting outfit.
    void OnFadedIn();
    void SetHead(Node* root, std::string_view path, StoryRoleId roleId);
    void PrepareChatHeader(StoryRoleId partner);
    void ShowChatApp();
    // Someone else writes first: their message waits on the home screen until the player opens it.
    void ShowNotification(const StoryEventConfig& event);
    void AddBubble(const StoryEventConfig& event);
    Sequence checkPulse_;
    bool closing_ = false;
};

}  // namespace vr

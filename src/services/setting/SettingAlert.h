// The settings window of the main screen: the sound, music, move-hint and vibration switches, the player's avatar,
// name and display id, the account's sign-in state, and the way into the sign-in, profile, language, about and
// delete-account windows and the support mail. The windows it leads to share its dim background: each move closes
// this window keeping the dim, and only its own close (button or Back key) removes it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/BaseAlert.h"

#include <array>
#include <string>

namespace vr {

class SettingAlert : public BaseAlert {
    VR_COMPONENT(SettingAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SettingAlert";
    static constexpr std::string_view kIconFolder = "NotAtlas/Setting";
    static constexpr std::string_view kHeadIconFolder = "NotAtlas/HeadIcon";
    static constexpr std::string_view kHeadBorderFolder = "NotAtlas/HeadBorder";
    static constexpr std::string_view kLoginPath = "Prefabs/UI/MainScene/Setting/SaveAccountLoginView";
    static constexpr std::string_view kLoginResultPath = "Prefabs/UI/MainScene/Setting/SaveAccountLoginResultView";
    static constexpr std::string_view kLogoutPath = "Prefabs/UI/MainScene/Setting/SaveAccountLogoutView";
    static constexpr std::string_view kNamePath = "Prefabs/UI/MainScene/Setting/NameSettingAlert";
    static constexpr std::string_view kUserPath = "Prefabs/UI/MainScene/Setting/UserSettingAlert";
    static constexpr std::string_view kLanguagePath = "Prefabs/UI/MainScene/Setting/LanguageAlert";
    static constexpr std::string_view kAboutPath = "Prefabs/UI/MainScene/Setting/AboutAlert";
    static constexpr std::string_view kDeletePath = "Prefabs/UI/MainScene/Setting/DeleteAccountAlert";
    static constexpr std::string_view kTipPath = "Prefabs/UI/MainScene/Tips/TipAlert";
    // The support mailbox unless the setting "supportMail" names another.
    static constexpr std::string_view kSupportMail = "support@velvetrow.game";
    static constexpr std::string_view kDefaultNameText = "2002034";
    static constexpr std::string_view kMailIntroText = "2014001";

    Ref<Label> txtUserID;
    Ref<Label> txtTitle;
    Ref<Label> txtLanguage;
    Ref<Label> txtSupport;
    Ref<Label> txtAbort;
    Ref<Label> txtName;
    Ref<Label> playerId;
    Ref<Node> devTag;
    Ref<Toggle> btnSound;
    Ref<Toggle> btnMusic;
    Ref<Toggle> btnTip;
    Ref<Toggle> btnVibrate;
    Ref<Image> imgSound;
    Ref<Image> imgMusic;
    Ref<Image> imgTip;
    Ref<Image> imgVibrate;
    Ref<Node> btnSave;
    Ref<Node> btnGoogle;
    Ref<Node> btnFaceBook;
    Ref<Node> btnApple;
    Ref<Image> headIconImg;
    Ref<Image> headBorderImg;
    VR_FIELDS(txtUserID, txtTitle, txtLanguage, txtSupport, txtAbort, txtName, playerId, devTag, btnSound, btnMusic,
              btnTip, btnVibrate, imgSound, imgMusic, imgTip, imgVibrate, btnSave, btnGoogle, btnFaceBook, btnApple,
              headIconImg, headBorderImg)
    VR_HANDLERS(OnClickClose, OnSaveData, OnGoogleBtn, OnFaceBookBtn, OnAppleBtn, OnEditHeadBtn, OnEditNameBtn,
                OnLanguageClick, OnSupportClick, OnAboutClick, OnCpyPlayerIdClick, OnDeleteAccountClick, OnGoodClick,
                OnOenGMView)

public:
    // The switch icons and the player's avatar and frame, loaded before the window opens.
    static AssetQueuePtr PreLoad();
    // Opens the window over a dim it keeps; leading back from another window of the family, over the kept dim.
    static void Open(AlertDim dim);
    // Opens a window of the family over the dim the family shares: it makes none, and lifts it when it is the last
    // window of the family to close.
    static void OpenInFamily(std::string_view path, AlertOpened onOpened = {});
    // Leaves a window of the family for the settings window: the settings window opens over the kept dim, and the
    // window closes keeping it.
    static void LeadBack(BaseAlert& from);

    void OnClickClose();
    void OnSaveData();
    void OnGoogleBtn();
    void OnFaceBookBtn();
    void OnAppleBtn();
    void OnEditHeadBtn();
    void OnEditNameBtn();
    void OnFirstEditName();
    void OnLanguageClick();
    void OnSupportClick();
    // Opens the support mail, addressed and filled in, with the platform's opener.
    void OpenEmail();
    void OnAboutClick();
    void OnCpyPlayerIdClick();
    void OnDeleteAccountClick();
    void OnGoodClick();
    void OnOenGMView();
    void UpdateAccountStatus();

    // The support mail's link: subject and body are both encoded, so no text of the player's can add a header.
    static std::string SupportMailLink();
    // Percent-encoding of a URL component: letters, digits and "-_.~" stay, every other byte (spaces too) is %XX.
    static std::string EncodeComponent(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate(float dt) override;

private:
    void ShowSwitch(Toggle* toggle, Image* icon, bool on, std::string_view onName, std::string_view offName);
    void OnSoundChange(bool);
    void OnMusicChange(bool);
    void OnTipChange(bool);
    void OnVibrateChange(bool);
    void OnLanguageChange();
    void RefreshIcons();
    void RefreshTexts();
    // Opens another window of the family over the kept dim and closes this one, keeping the dim; or pushes it, and
    // this one waits hidden.
    void MoveTo(std::string_view path, bool push = false);
    void CloseKeepingDim();

    // The four switches' captions read at one size: each fits its own box, and the row takes the smallest of
    // those sizes. Refitted whenever a caption's text or font changes (a language arrives after its font loads).
    void FitSwitchCaptions();

    bool started_ = false;
    // The captions' size in the template, and what they showed when last fitted.
    float captionSize_ = 0.0f;
    struct FittedCaption {
        const Label* label = nullptr;
        std::string font;
        std::string text;
    };
    std::array<FittedCaption, 4> fittedCaptions_;
};

}  // namespace vr

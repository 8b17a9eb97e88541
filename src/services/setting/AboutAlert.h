// The about window of the settings family: the game's version, the terms of use and the privacy policy, and the way
// to delete the account. Leaving leads back to the settings window.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

namespace vr {

class AboutAlert : public BaseAlert {
    VR_COMPONENT(AboutAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/AboutAlert";
    static constexpr std::string_view kVersionText = "2003002";
    // The legal pages unless the settings "termsUrl" and "privacyUrl" name others.
    static constexpr std::string_view kTermsUrl = "https://velvetrow.game/terms";
    static constexpr std::string_view kPrivacyUrl = "https://velvetrow.game/privacy";
    // The about window lingers this long under the delete-account window before it goes.
    static constexpr float kCloseDelay = 0.2f;

    Ref<Label> version;
    Ref<Node> termsBtn;
    Ref<Node> privacyBtn;
    Ref<Node> deleteAccountBtn;
    VR_FIELDS(version, termsBtn, privacyBtn, deleteAccountBtn)
    VR_HANDLERS(OnTermsClick, OnPrivacyClick, OnDeleteAccountClick)

public:
    // The version line: the word and the number with nothing between, as the text carries its own space.
    static std::string VersionLine();
    void OnTermsClick();
    void OnPrivacyClick();
    void OnDeleteAccountClick();
    void OnCloseBtn() override;

protected:
    void Start() override;

private:
    bool leavingForDelete_ = false;
};

}  // namespace vr

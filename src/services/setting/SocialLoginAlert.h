// The sign-in window of the settings family: the player signs in with the platform's provider, and the cloud
// document carrying that sign-in id decides what follows. With none, the current account is bound to the id (once
// the binding is written); with one whose save matches the device's, the device's save is written over it and the
// device takes its account; otherwise the choice window shows both saves.
#pragma once
#include "engine/base/Json.h"
#include "engine/text/Label.h"
#include "services/SocialU.h"
#include "ui/BaseAlert.h"

namespace vr {

class SocialLoginAlert : public BaseAlert {
    VR_COMPONENT(SocialLoginAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SaveAccountLoginView";

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> googleTxt;
    Ref<Label> appleTxt;
    Ref<Label> facebookTxt;
    Ref<Node> closeBtn;
    Ref<Node> facebookBtn;
    Ref<Node> googleBtn;
    Ref<Node> appleBtn;
    VR_FIELDS(title, desc, googleTxt, appleTxt, facebookTxt, closeBtn, facebookBtn, googleBtn, appleBtn)
    VR_HANDLERS(OnGoogleClick, OnAppleClick, OnClickClose)

public:
    bool isLogining = false;

    void OnGoogleClick() { OnClickLoginButton(SocialType::Google); }
    void OnAppleClick() { OnClickLoginButton(SocialType::Apple); }
    void OnClickLoginButton(SocialType type);
    void LoginResult(const std::string& socialTypeId, bool success, int32_t code);
    void ShowSaveDBChoiceView(const std::string& socialTypeId, const Json& cloudMap);
    void UseLocal(const std::string& foundAccountId, int64_t foundShowId, const std::string& socialTypeId);
    void OnLoginSuccess(SocialType type);
    void OnLoginFailed(SocialType type);
    // The close button and the Back key lead back to the settings window; the Back key waits for a sign-in.
    void OnClickClose();
    void OnEscape() override;

protected:
    void OnEnable() override;

private:
    void OnFound(const std::string& socialTypeId, const Json& cloudMap);
    // No document carries the id: the current account's document is written with it, and only then is the device
    // bound to it.
    void BindCurrentAccount(const std::string& socialTypeId);
};

}  // namespace vr

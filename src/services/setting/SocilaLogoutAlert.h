// The signed-in account window of the settings family: the bound provider's title and description, the sync button
// that writes the device's save to the account's document at once, and the sign-out button.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

namespace vr {

class SocilaLogoutAlert : public BaseAlert {
    VR_COMPONENT(SocilaLogoutAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SaveAccountLogoutView";

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Node> syncTip;
    Ref<Node> closeBtn;
    Ref<Node> syncBtn;
    Ref<Node> logoutBtn;
    VR_FIELDS(title, desc, syncTip, closeBtn, syncBtn, logoutBtn)
    VR_HANDLERS(OnClickGameSync, OnClickLogout, OnClickClose)

public:
    bool isRequiring = false;

    void OnClickGameSync();
    void SyncResult(bool success);
    void OnClickLogout();
    void OnClickClose();
    void OnOut() { OnClickClose(); }
    void OnEscape() override;

protected:
    void OnEnable() override;
};

// The sign-out window: signing out gives the device a new account of its own; the old document keeps the sign-in
// id, so that signing in again finds it.
class SocialLogoutConfirmAlert : public BaseAlert {
    VR_COMPONENT(SocialLogoutConfirmAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SignOutView";

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> desc2;
    Ref<Node> closeBtn;
    Ref<Node> yesBtn;
    Ref<Node> noBtn;
    VR_FIELDS(title, desc, desc2, closeBtn, yesBtn, noBtn)
    VR_HANDLERS(OnClickYes, OnClickNo, OnOut)

public:
    void OnClickYes();
    void OnClickNo();
    void OnOut();
    void OnEscape() override { OnOut(); }

protected:
    void OnEnable() override;
};

// The sync result window: the outcome of writing the device's save to the account's document. Any way out leads
// back to the account window.
class DataSyncResultAlert : public BaseAlert {
    VR_COMPONENT(DataSyncResultAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SaveSyncResultView";

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Node> successIcon;
    Ref<Node> failIcon;
    Ref<Label> continueTxt;
    VR_FIELDS(title, desc, successIcon, failIcon, continueTxt)
    VR_HANDLERS(OnContinue, OnClickClose)

public:
    void SetData(bool success);
    // Every way out leads back to the account window.
    void OnContinue() { OnClickClose(); }
    void OnClickClose();
    void OnEscape() override { OnClickClose(); }
};

}  // namespace vr

// The sign-in result window of the settings family: a success or a failure mark with the title and description of
// the provider's outcome. Any way out (close, continue, Back) leads back to the settings window.
#pragma once
#include "engine/text/Label.h"
#include "services/SocialU.h"
#include "ui/BaseAlert.h"

namespace vr {

class SocialLoginResult : public BaseAlert {
    VR_COMPONENT(SocialLoginResult, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SaveAccountLoginResultView";

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Node> successIcon;
    Ref<Node> failIcon;
    Ref<Label> continueTxt;
    VR_FIELDS(title, desc, successIcon, failIcon, continueTxt)
    VR_HANDLERS(OnContinue, OnClickClose)

public:
    // The title's and the description's text ids for a provider's outcome (the description may be empty).
    struct Texts {
        std::string title;
        std::string desc;
    };
    static Texts TextsFor(SocialType type, bool success);
    // Closes whatever window of the family is open and shows the outcome in its place.
    static void Show(BaseAlert& from, SocialType type, bool success);

    void SetData(SocialType type, bool success);
    // Every way out leads back to the settings window.
    void OnContinue() { OnClickClose(); }
    void OnClickClose();
    void OnEscape() override { OnClickClose(); }
};

}  // namespace vr

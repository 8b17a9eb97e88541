/*
 * Opens the sign-in result window and fills it. Show passes the outcome into the window through an
 * opening callback and then closes the calling window. SetData asks TextsFor for the text ids,
 * looks them up and switches the two marks. Leaving goes through SettingAlert::LeadBack.
 */
#include "services/setting/SocialLoginResult.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "engine/scene/Node.h"
#include "services/setting/SettingAlert.h"

namespace vr {

VR_REGISTER_COMPONENT(SocialLoginResult)

namespace {

constexpr std::string_view kContinueText = "1001003";
constexpr std::string_view kSuccessTitle = "2001025";
constexpr std::string_view kFailTitle = "2001024";
constexpr std::string_view kFailDesc = "2001029";

void SetText(const Ref<Label>& label, std::string_view id) {
    if (Label* l = label.Get()) l->SetText(id.empty() ? std::string() : TextU::GetText(id));
}

}  // namespace

// A failure has one description for the real providers, while Local repeats its title: (Google,
// false) gives "2001024" and "2001029", (Local, false) gives "2001024" twice.
SocialLoginResult::Texts SocialLoginResult::TextsFor(SocialType type, bool success) {
    const std::string titleId(success ? kSuccessTitle : kFailTitle);
    if (!success) return {titleId, type == SocialType::Local ? titleId : std::string(kFailDesc)};
    switch (type) {
        case SocialType::Google:
            return {titleId, "2001028"};
        case SocialType::Apple:
            return {titleId, "2001039"};
        case SocialType::Facebook:
            return {titleId, "2001027"};
        case SocialType::Local:
            return {titleId, titleId};
    }
    // Reached only by a value outside the four cases; SetText then clears the description instead
    // of looking up an empty id.
    return {titleId, ""};
}

void SocialLoginResult::Show(BaseAlert& from, SocialType type, bool success) {
    // The outcome is captured by value, so the callback does not depend on this call still being
    // on the stack.
    SettingAlert::OpenInFamily(kPath, OpenedAs<SocialLoginResult>([type, success](SocialLoginResult& result) {
                                   result.SetData(type, success);
                               }));
    from.OnCloseBtn_KeepBlackBg();
}

void SocialLoginResult::SetData(SocialType type, bool success) {
    const Texts texts = TextsFor(type, success);
    SetText(title, texts.title);
    SetText(desc, texts.desc);
    SetText(continueTxt, kContinueText);
    if (Node* mark = successIcon.Get()) mark->SetActive(success);
    if (Node* mark = failIcon.Get()) mark->SetActive(!success);
    if (success) AudioMgr::PlaySound("Common/SFX_Sparkle");
}

void SocialLoginResult::OnClickClose() { SettingAlert::LeadBack(*this); }

}  // namespace vr

#include "services/setting/AboutAlert.h"

#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "backends/Platform.h"
#include "core/DelayCallU.h"
#include "core/PlatformU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/setting/DeleteAccountAlert.h"
#include "services/setting/SettingAlert.h"

#include <cctype>

namespace vr {

VR_REGISTER_COMPONENT(AboutAlert)

// The word and the number stand apart in every language; the texts' trailing spaces do not survive their tables.
std::string AboutAlert::VersionLine() {
    std::string word = TextU::GetText(kVersionText);
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) word.pop_back();
    return word + " " + CrossU::GetClientVersionStr();
}

void AboutAlert::Start() {
    Super::Start();
    if (Label* line = version.Get()) line->SetText(VersionLine());
}

void AboutAlert::OnTermsClick() {
    if (Platform* platform = DeviceU::GetPlatform())
        platform->OpenUrl(CoreState::Current().SettingOr("termsUrl", kTermsUrl));
}

void AboutAlert::OnPrivacyClick() {
    if (Platform* platform = DeviceU::GetPlatform())
        platform->OpenUrl(CoreState::Current().SettingOr("privacyUrl", kPrivacyUrl));
}

void AboutAlert::OnDeleteAccountClick() {
    if (leavingForDelete_) return;
    DeleteAccountAlert::Open(0);
    leavingForDelete_ = true;
    Ref<AboutAlert> self(*this);
    DelayCallU::DelayCall(&GetNode(), kCloseDelay, [self] {
        AboutAlert* about = self.Get();
        if (!about) return;
        // The settings window waits hidden under this one: it goes too, or it would come back over the deletion.
        about->pushFromAlertName.clear();
        if (AlertMgr* alerts = AlertMgr::Instance())
            alerts->CallBaseAlert_OnCloseBtn(std::string(SettingAlert::kPath), true);
        about->OnCloseBtn_KeepBlackBg();
    });
}

void AboutAlert::OnCloseBtn() {
    if (!leavingForDelete_) blackBgShowHideType = AlertDim::None;
    Super::OnCloseBtn();
    // Pushed over the settings window, which comes back by itself; opened alone, it leads there.
    AlertMgr* alerts = AlertMgr::Instance();
    if (!leavingForDelete_ && alerts && !alerts->GetAlert(std::string(SettingAlert::kPath)))
        SettingAlert::Open(AlertDim::TakeOver);
}

}  // namespace vr

#include "services/setting/AboutAlert.h"

#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "backends/Platform.h"
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "core/PlatformU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/setting/SettingAlert.h"

namespace vr {

VR_REGISTER_COMPONENT(AboutAlert)

std::string AboutAlert::VersionLine() { return TextU::GetText(kVersionText) + CrossU::GetClientVersionStr(); }

void AboutAlert::Start() {
    Super::Start();
    if (Label* line = version.Get()) line->SetText(VersionLine());
}

void AboutAlert::OnTermsClick() {
    if (Platform* platform = DeviceU::GetPlatform()) platform->OpenUrl(std::string(kTermsUrl));
}

void AboutAlert::OnPrivacyClick() {
    if (Platform* platform = DeviceU::GetPlatform()) platform->OpenUrl(std::string(kPrivacyUrl));
}

void AboutAlert::OnDeleteAccountClick() {
    if (!AddressU::IsAssetExist(SettingAlert::kDeletePath)) {
        // Until the delete-account window ships the about window stays.
        Unbuilt();
        return;
    }
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(SettingAlert::kDeletePath), AlertOpenAnim::Play, AlertDim::None);
    leavingForDelete_ = true;
    Ref<AboutAlert> self(*this);
    DelayCallU::DelayCall(&GetNode(), kCloseDelay, [self] {
        if (AboutAlert* about = self.Get()) about->OnCloseBtn_KeepBlackBg();
    });
}

void AboutAlert::OnCloseBtn() {
    blackBgShowHideType = AlertDim::None;
    Super::OnCloseBtn();
    // Pushed over the settings window, which comes back by itself; opened alone, it leads there.
    AlertMgr* alerts = AlertMgr::Instance();
    if (!leavingForDelete_ && alerts && !alerts->GetAlert(std::string(SettingAlert::kPath)))
        SettingAlert::Open(AlertDim::None);
}

}  // namespace vr

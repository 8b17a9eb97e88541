#include "main/guide/GuideAlert.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GuideCommonUI)
VR_REGISTER_COMPONENT(GuideAlert)

void GuideCommonUI::Awake() {}
void GuideCommonUI::SetTextId(const std::string&) { Unbuilt(); }
void GuideCommonUI::FadeIn() { Unbuilt(); }
Routine GuideCommonUI::FadeInRoutine() { co_return; }

void GuideAlert::Awake() { Super::Awake(); }
void GuideAlert::OnDisable() { Super::OnDisable(); }
void GuideAlert::Start() { Super::Start(); }
void GuideAlert::SetData(GuideVoPtr) { Unbuilt(); }
void GuideAlert::ShowTip(bool) { Unbuilt(); }
void GuideAlert::ShowAvatar() { Unbuilt(); }
void GuideAlert::OnGuideStepComplete(GuideVoPtr) { Unbuilt(); }
void GuideAlert::OnBtnClick() { Unbuilt(); }
void GuideAlert::OnLevelMapGuideFinish() { Unbuilt(); }
void GuideAlert::OnSkipButton() { Unbuilt(); }
void GuideAlert::OnCloseBtn() { Super::OnCloseBtn(); }
void GuideAlert::SetBlackBgSize() { Unbuilt(); }

}  // namespace vr

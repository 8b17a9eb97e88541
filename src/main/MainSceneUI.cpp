#include "main/MainSceneUI.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MainSceneUI)

namespace {

struct MainSceneUIState {
    Ref<MainSceneUI> instance;
    bool firstOpened = false;
    std::vector<std::string> leftOrderNameList;
    std::vector<std::string> rightOrderNameList;
};

MainSceneUIState& State() { return CoreState::Current().Store<MainSceneUIState>(); }

}  // namespace

MainSceneUI* MainSceneUI::instance() { return State().instance.Get(); }
bool& MainSceneUI::firstOpened() { return State().firstOpened; }
std::vector<std::string>& MainSceneUI::leftOrderNameList() { return State().leftOrderNameList; }
std::vector<std::string>& MainSceneUI::rightOrderNameList() { return State().rightOrderNameList; }

void MainSceneUI::Awake() {
    Super::Awake();
    State().instance = Ref<MainSceneUI>(this);
}

void MainSceneUI::OnEnable() { Super::OnEnable(); }

void MainSceneUI::Start() { Super::Start(); }

void MainSceneUI::Update(float dt) { Super::Update(dt); }

void MainSceneUI::OnDisable() { Super::OnDisable(); }

void MainSceneUI::OnDestroy() { Super::OnDestroy(); }

void MainSceneUI::SetAnimState(int32_t state) {
    Unbuilt();
    animState_ = state;
}

void MainSceneUIEx::SetTouchEnable(MainSceneUI*, bool) { Unbuilt(); }

AssetQueuePtr MainSceneUI::PreLoad() {
    Unbuilt();
    return {};
}

void MainSceneUI::OnLoadingClose(const EventArgs&) { Unbuilt(); }

void MainSceneUI::SetDebugHubShowHide(bool) { Unbuilt(); }

void MainSceneUI::OnDebugShowRMTAlert() { Unbuilt(); }

void MainSceneUI::OnDebugShowGameStartAlert(bool) { Unbuilt(); }

void MainSceneUI::AddListeners() { Unbuilt(); }

void MainSceneUI::RemoveListeners() { Unbuilt(); }

void MainSceneUI::HookButtons(bool) { Unbuilt(); }

void MainSceneUI::OnCoinShowChange(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnLifeShowChange(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnLanguageChange() { Unbuilt(); }

void MainSceneUI::OnRefreshStarBar() { Unbuilt(); }

void MainSceneUI::OnSetStarBarActive(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnOpenDressTaskAlert(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnCloseDressTaskAlert(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnOpenSpecialDressAlert(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnOpenDressReviewAlert(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnHideBtn(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnRTABForce(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnPurchaseRemoveAds() { Unbuilt(); }

void MainSceneUI::OnRefreshStartBtn(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnDebugToggle(bool) { Unbuilt(); }

void MainSceneUI::SendDailyAnalytics() { Unbuilt(); }

void MainSceneUI::CheckPlayerLogin() { Unbuilt(); }
}  // namespace vr

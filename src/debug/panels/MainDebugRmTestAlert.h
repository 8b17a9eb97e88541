// The one debug window a release build can open, through the hidden release-test mode: a tester forces the A/B
// group, the device tier and the new-element introductions, queues the developers' downloads and leaves the mode.
// It works the same in both builds, and every way out reloads the main screen.
#pragma once
#include "engine/base/Enum.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

#include <cstdint>
#include <string_view>

namespace vr {

// The rows that a refresh relabels.
VR_ENUM(DebugReleaseTestType, int32_t, None = 0, ABtest = 1)

class MainDebugRmTestAlert : public BaseAlert {
    VR_COMPONENT(MainDebugRmTestAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Debug/MainDebugRmTestAlert";

    Ref<Node> abTextBtn;
    Ref<Label> abText;
    Ref<Node> forceLowModeBtn;
    Ref<Node> forceReleaseGuideBtn;
    Ref<Node> downloadHDResBtn;
    Ref<Node> restoreAllSettingBtn;
    Ref<Node> exitTestModeBtn;
    Ref<Node> closeBtn;
    VR_FIELDS(abTextBtn, abText, forceLowModeBtn, forceReleaseGuideBtn, downloadHDResBtn, restoreAllSettingBtn,
              exitTestModeBtn, closeBtn)
    VR_HANDLERS(OnABTestBtn, OnForceLowModeOpen, OnForceGuideOpen, OnDownLoadHDRes, OnResetAllSettingsBtn,
                OnExitTestModeBtn)
public:
    // The forced group shown: 0 none, 1 group A, 2 group B.
    int32_t abTestMode = 0;

    void UpdateModuleInfo(DebugReleaseTestType type, int32_t value);
    void OnABTestBtn();
    void OnForceLowModeOpen();
    void RefreshForceLowModeOpen();
    void OnForceGuideOpen();
    void RefreshForceGuideTextOpen();
    static void ChangeBtnColor(Label* label, glm::vec4 color);
    void OnDownLoadHDRes();
    // Clears the forced group, stores it and relabels the row, so that neither the open panel nor a restart brings
    // the old group back.
    void OnResetAllSettingsBtn();
    void OnExitTestModeBtn();
    void OnCloseBtn() override;

protected:
    void Start() override;
};

// The forced device tier's label, shared with the function panel: the words and colour of each stored value, in
// the player's language for the release-test panel, which a player's build can open.
struct ForcedTierLabel {
    // False for a stored value outside 0 to 4, which leaves the label as it is.
    static bool Show(Label* label, int32_t tier, bool localised);
    // The next tier after a press, stored: 0 to 4, then back to 0.
    static int32_t Cycle();
};

}  // namespace vr

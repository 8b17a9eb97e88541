// The delete-account window of the settings family: two warnings, then the final step with the account's badge and
// the delete button. Deleting erases the account's cloud document (waiting a bounded time for the store's answer)
// and the whole device save, then quits, so that the next launch is a first launch. Cancelling at any step closes
// the family.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

namespace vr {

class DeleteAccountAlert : public BaseAlert {
    VR_COMPONENT(DeleteAccountAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/DeleteAccountAlert";
    // The next step opens this long after the last one closed.
    static constexpr float kNextStepDelay = 0.1f;
    // The longest the deletion waits for the cloud's answer before the device save goes anyway.
    static constexpr float kDeleteWaitSeconds = 5.0f;

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> desc2;
    Ref<Label> smallRedbtnTxt;
    Ref<Node> accountIcon;
    Ref<Node> closeBtn;
    Ref<Node> smallRedBtn;
    Ref<Node> smallGreenBtn;
    Ref<Node> bigRedBtn;
    VR_FIELDS(title, desc, desc2, smallRedbtnTxt, accountIcon, closeBtn, smallRedBtn, smallGreenBtn, bigRedBtn)
    VR_HANDLERS(OnNextStep, OnDeleteAccount)

public:
    int32_t curStep = 0;

    // Opens the window at a step over the family's dim.
    static void Open(int32_t step);
    void Init(int32_t step);
    void OnNextStep();
    void OnDeleteAccount();
    void OnCloseBtn() override;

private:
    // The player's own avatar and frame on the final step's badge.
    void ShowAccount();
    // Erases the device save and quits; runs once, on the cloud's answer or at the end of the wait.
    static void FinishDelete();
    bool deleting_ = false;
};

}  // namespace vr

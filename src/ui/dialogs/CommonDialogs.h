// The small windows every feature shares: the toast that floats a text up the screen, the message and disconnect
// dialogs, the leave-game dialog of the back key, the network-wait view that locks the back key and the award view
// that closes itself.
#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

#include <functional>
#include <string>

namespace vr {

class TipAlert : public BaseAlert {
    VR_COMPONENT(TipAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/TipAlert";
    static constexpr float kPopInTime = 0.05f;

    Ref<Label> txtTip;
    Ref<Image> tipImg;
    VR_FIELDS(txtTip, tipImg)
public:
    TipAlert() = default;
    TipAlert(const TipAlert& other) : BaseAlert(other), txtTip(other.txtTip), tipImg(other.tipImg) {}

    // Floats str from startY to endY, fading out from half-way; the toast closes when the motion ends. A new tip
    // restarts the motion with its text.
    void ShowTip(const std::string& str, float startY, float endY, float duration = 0.5f, float fadeDuration = 0.5f,
                 Ease ease = Ease::OutSine);
    void OnCloseBtn() override;
    bool IsPlaying() const { return sequence.IsActive(); }

private:
    Sequence sequence;
};

// A message with one confirm button and a close button; empty title and button fall back to the table's texts.
class CommonAlert : public BaseAlert {
    VR_COMPONENT(CommonAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/CommonAlert";
    static constexpr std::string_view kAutoShowEvent = "MainScene_CheckAutoShowAlert";

    Ref<Label> txtTitle;
    Ref<Label> txtButton;
    Ref<Label> txtDescript;
    VR_FIELDS(txtTitle, txtButton, txtDescript)
    VR_HANDLERS(OnSureClick)
public:
    CommonAlert() = default;
    CommonAlert(const CommonAlert& other)
        : BaseAlert(other), txtTitle(other.txtTitle), txtButton(other.txtButton), txtDescript(other.txtDescript) {}

    void SetData(const std::string& contentStr, const std::string& titleStr = "", const std::string& buttonStr = "",
                 std::function<void()> onSure = {}, std::function<void()> onClose = {});
    void OnCloseBtn() override;
    void OnSureClick();

protected:
    struct Fallbacks {
        std::string_view title, button, content;
    };
    virtual Fallbacks DefaultTexts() const { return {"2003029", "1001002", {}}; }

private:
    void CloseThen(std::function<void()> callback);
    std::function<void()> closeCallback;
    std::function<void()> sureCallback;
};

// The dialog of a lost connection or a failed download; an empty content shows the table's.
class DisconnectAlert : public CommonAlert {
    VR_COMPONENT(DisconnectAlert, CommonAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/DisconnectAlert";
    static constexpr std::string_view kDownloadFailedText = "2015004";

protected:
    Fallbacks DefaultTexts() const override { return {"2015003", "1001003", "2015005"}; }
};

// What the back key opens when no window takes it: leave the game, or stay.
class LeaveGameAlert : public BaseAlert {
    VR_COMPONENT(LeaveGameAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/LeaveGameAlert";
    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> btnTxt;
    VR_FIELDS(title, desc, btnTxt)
    VR_HANDLERS(Leave)
public:
    LeaveGameAlert() = default;
    LeaveGameAlert(const LeaveGameAlert& other)
        : BaseAlert(other), title(other.title), desc(other.desc), btnTxt(other.btnTxt) {}
    void Leave();

protected:
    void Start() override;
};

// Shown while the game waits on the network: the back key does nothing while one is active.
class NetWaitingView : public BaseAlert {
    VR_COMPONENT(NetWaitingView, BaseAlert)
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A reward view that closes itself a moment after it appears.
class LevelResultAwardView : public BaseAlert {
    VR_COMPONENT(LevelResultAwardView, BaseAlert)
public:
    static constexpr float kCloseAfter = 2.27f;

protected:
    void Start() override;
};

}  // namespace vr

// The small windows every feature shares: the toast that floats a text or a picture up the screen, the message and
// disconnect dialogs, the leave-game dialog of the back key, the network-wait view that locks the back key and the
// award view that closes itself.
#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <functional>
#include <string>

namespace vr {

class TipAlert : public BaseAlert {
    VR_COMPONENT(TipAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/TipAlert";
    static constexpr float kPopInTime = 0.05f;
    static constexpr float kPicturePopInTime = 0.08f;
    // The picture of the player's language ({0} is its name, EN or ZHS).
    static constexpr std::string_view kTipPictureFormat = "Languages/{0}/{0}_Tip";

    // The text rides on its plate; the two rise, grow and fade together.
    Ref<CanvasGroup> toast;
    Ref<Image> plate;
    Ref<Label> txtTip;
    Ref<Image> tipImg;
    std::string tipImgPath;
    VR_FIELDS(toast, plate, txtTip, tipImg)
public:
    // Floats str from startY to endY, fading out from half-way; the toast closes when the motion ends. A new tip
    // restarts the motion with its text.
    void ShowTip(const std::string& str, float startY, float endY, float duration = 0.5f, float fadeDuration = 0.5f,
                 Ease ease = Ease::OutSine);
    // The same with the language's tip picture, which fades once it has risen.
    void TempShowImgTip(float startY, float endY, float duration = 0.5f, float fadeDuration = 0.5f,
                        Ease ease = Ease::OutSine);
    std::string resPath() const;
    // Shows a picture that arrived, unless the toast has gone meanwhile.
    void SetTipImg(const std::string& path, const AssetPtr& sprite);
    void UnloadAssets();
    void OnCloseBtn() override;
    // However the toast is closed, its motion ends with it: the motion's end closes it, and would close it again.
    void CloseBaseAlert() override;
    bool IsPlaying() const { return sequence.IsActive(); }

private:
    // The plate wraps the text's lines, however many the language takes.
    void FitPlate();
    void CloseAtMotionEnd();
    Sequence sequence;
};

// A message with one confirm button and a close button; empty title and button fall back to the table's texts.
class CommonAlert : public BaseAlert {
    VR_COMPONENT(CommonAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/CommonAlert";
    static constexpr std::string_view kAutoShowEvent = "MainScene_CheckAutoShowAlert";

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Label> txtTitle;
    Ref<Label> txtButton;
    Ref<Label> txtDescript;
    VR_FIELDS(closeBtn, sureBtn, txtTitle, txtButton, txtDescript)
    VR_HANDLERS(OnSureClick)
public:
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
    void CloseThen(const std::function<void()>& callback);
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
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> quitBtn;
    VR_FIELDS(title, desc, btnTxt, closeBtn, quitBtn)
    VR_HANDLERS(Leave)
public:
    void Leave();

protected:
    void Start() override;
};

// Shown while the game waits on the network: the back key does nothing while one is active.
class NetWaitingView : public BaseAlert {
    VR_COMPONENT(NetWaitingView, BaseAlert)
public:
    // The shipped view; a feature may open its own.
    static constexpr std::string_view kPath = "Prefabs/UI/Common/NetWaitingView";

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A reward view that closes itself a moment after it appears.
class LevelResultAwardView : public BaseAlert {
    VR_COMPONENT(LevelResultAwardView, BaseAlert)
public:
    // The shipped view; a feature may open its own.
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/Result/LevelResultAwardView";
    static constexpr float kCloseAfter = 2.27f;

protected:
    void Start() override;
};

}  // namespace vr

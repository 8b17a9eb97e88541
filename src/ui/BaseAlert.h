// The base of every window: the identity the window manager gives it, the close variants, the open animation with
// its per-window settings, delayed calls that die with the window, and the swaps of its background and title bar.
// A window closes through OnCloseBtn and is never destroyed directly.
#pragma once
#include "core/BaseMono.h"
#include "core/DelayCallU.h"
#include "engine/text/Label.h"
#include "ui/AlertMgr.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

class BaseAlert : public BaseMono {
    VR_COMPONENT(BaseAlert, BaseMono)
public:
    static constexpr std::string_view kAlreadyDestroyedLog = "界面已销毁仍尝试调用销毁！";
    static constexpr std::string_view kBgFolder = "NotAtlas/AlertBg";
    static constexpr std::string_view kTitleFolder = "Prefabs/UI/Common/";

    Ref<Node> rootObj;
    std::string alertName;
    std::string pushFromAlertName;
    CanvasType canvasType = CanvasType::Alert1;
    bool supportEscapeClose = true;
    bool topAjust = true;
    float topOffsetY = 0;
    AlertDim blackBgShowHideType = AlertDim::Own;
    Ref<Node> blurPanel;
    std::string alertPrefabPath;
    VR_FIELDS(rootObj, supportEscapeClose, topAjust, blurPanel)
    VR_HANDLERS(OnCloseBtn, OnCloseBtn_RemoveBlackBg, OnCloseBtn_KeepBlackBg)
public:
    virtual void UnloadAlertPrefab();
    virtual void OnCloseBtn();
    virtual void OnCloseBtn_RemoveBlackBg();
    virtual void OnCloseBtn_KeepBlackBg();
    // The manager's last step of a close: destroys the window.
    virtual void CloseBaseAlert();
    // What the back key does: by default the close button.
    virtual void OnEscape() { OnCloseBtn(); }
    virtual void TopAjust();
    virtual void UpdateAlertTitle(const std::string& prefabName, const std::string& titleText);

    virtual float openFadeFrom() const { return 1; }
    virtual float openFadeTime() const { return 0; }
    virtual float openFromScale() const { return 0.9f; }
    virtual float openMaxScale() const { return 1.05f; }
    virtual float openMaxScaleTime() const { return 0.1f; }
    virtual float openBoundsMinScale() const { return 1.05f; }
    virtual float openBoundsMinScaleTime() const { return 0; }
    virtual float openRecoverScaleTime() const { return 0.1f; }
    virtual float openBlackMaskAlphaValue() const { return AlertMgr::kDimAlpha; }
    virtual float openBlackMaskAlphaTime() const { return 0.24f; }
    virtual float closeBlackMaskAlphaTime() const { return 0; }
    virtual bool useAutoOpenGuide() const { return true; }

    void PlayShowAnimation();
    void UpdateAlertBg(const std::string& textureName);
    void UpdateAlertBg(const std::string& atlas, const std::string& textureName);
    void UpdateAlertBg2(const std::string& textureName);
    // Writes the template's own title, also after UpdateAlertTitle hid it.
    void UpdateAlertTitle_Text(const std::string& titleText);
    // Moves a "tap to continue" line of the window to stand near the screen's foot, under the main screen's Play
    // button (higher by a banner ad's height while one shows), at its own x, wherever and at whatever scale its
    // parent stands in the window: laid out on the design's 1920 pixels it would lie over the Play button on a
    // phone and elsewhere on a tablet.
    void StandTapLineOverFoot(Node& line) const;

    // A call after delay seconds that ends with the window; empty without a callback or a live object.
    DelayCallHandle DelayedCall(float delay, std::function<void()> callback);
    void CancelTween(CallId uniqueId);
    void CancelTween(const DelayCallHandle& tween);
    void CancelAllTween();
    const std::vector<DelayCallHandle>& DelayedCalls() const { return tweenList; }

protected:
    void OnDestroy() override;
    void Start() override;

private:
    void LoadBg(std::string_view child, std::string_view folder, const std::string& textureName);
    void ScaleStep(float scale, float time, int step);
    std::vector<DelayCallHandle> tweenList;
};

// The title bar of a window.
class AlertTitle : public Component {
    VR_COMPONENT(AlertTitle, Component)
public:
    Ref<Label> txtTitle;
    VR_FIELDS(txtTitle)
public:
    // A title by text id follows the player's language when the label has a RichTextEx beside it.
    void UpdateTitle_TextId(const std::string& textId);
    void UpdateTitle_TextStr(const std::string& textStr);
};

// The scene screens' base; it adds nothing.
class BaseSceneUI : public BaseAlert {
    VR_COMPONENT(BaseSceneUI, BaseAlert)
};

template <typename T>
T* AlertMgr::GetAlert(const std::string& key) const {
    BaseAlert* alert = GetAlert(key);
    return alert && alert->Kind().IsA(T::StaticKind()) ? static_cast<T*>(alert) : nullptr;
}

// An open callback that is handed the window as the T its template makes; it does nothing for a window of another
// kind. The first form is dropped with its owner; the second must capture only Refs and values.
template <typename T>
AlertOpened OpenedAs(const Object& owner, std::function<void(T&)> call) {
    return AlertOpened(owner, [call = std::move(call)](BaseAlert& alert) {
        if (alert.Kind().IsA(T::StaticKind())) call(static_cast<T&>(alert));
    });
}
template <typename T>
AlertOpened OpenedAs(std::function<void(T&)> call) {
    return AlertOpened([call = std::move(call)](BaseAlert& alert) {
        if (alert.Kind().IsA(T::StaticKind())) call(static_cast<T&>(alert));
    });
}

}  // namespace vr

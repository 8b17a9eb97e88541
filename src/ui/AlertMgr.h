// The window manager: every window of the game opens, stacks, queues and closes here, named by its path. It places
// each window on one of the UI canvases, lays a dim under it on request, starts its open animation, keeps the lists
// of open and queued windows and answers the back key. One lives for the whole run on the persistent root.
#pragma once
#include "core/AssetQueue.h"
#include "engine/base/Enum.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace vr {

class BaseAlert;
class Canvas;
class CameraView;
class Node;
class World;

VR_ENUM(CanvasType, int32_t, SceneLevelUI = 1, SceneLevelAlert = 2, HelpUI = 9, DressUI = 10, MainUI = 11, Alert1 = 12,
        Alert2 = 13, Alert3 = 14)

// The sorting orders of the UI layers.
VR_ENUM(LayerOrder, int32_t, UIOrder_UI = 0, UIOrder_Alert1 = 14000, UIOrder_Alert2 = 15000, UIOrder_Alert3 = 16000,
        LevelOrder_UI = 20000, LevelOrder_FlyGoal = 21000, LevelOrder_Alert = 22000, LevelOrder_Guide = 23000,
        LevelOrder_Top = 24000)

// Whether a window pops in with its open animation or simply appears (an overlay that animates itself).
VR_ENUM(AlertOpenAnim, int32_t, None = 0, Play = 1)
// The dim behind a window: its own, laid on opening and lifted on closing; none; or none of its own, lifting on
// closing the one an earlier window left for it.
VR_ENUM(AlertDim, int32_t, None = 0, Own = 1, TakeOver = 2)
// How a request opens: now, over the last window (which shows again when this one closes), or after the windows
// open now have closed.
VR_ENUM(AlertOpenWay, int32_t, Show = 0, Push = 1, Queue = 2)

using AlertOpened = OwnedCallback<BaseAlert&>;
using PreloadFunc = std::function<AssetQueuePtr()>;

// One open request. With no canvas the window goes on the scene's alert canvas.
struct AlertConfig {
    std::string alertName;
    AlertOpenWay way = AlertOpenWay::Show;
    std::optional<CanvasType> canvasType;
    AlertOpened onOpened;
    AlertOpenAnim openAnimation = AlertOpenAnim::Play;
    AlertDim blackBgShowHideType = AlertDim::Own;
    bool blackBgFadeIn = true;
    AssetQueuePtr assetQueue;
    PreloadFunc preloadFunc;
};

// Per-call options: off shows a new dim at full strength at once.
struct AlertExConfig {
    bool blackBgFadeIn = true;
};

// What the manager asks of the rest of the game: the shell, the guide and the save install them at start-up. Until
// then the answers are those of a game outside any level, guide or scene load, with its save loaded.
struct AlertGates {
    std::function<bool()> isInLevelScene;
    std::function<bool()> isSceneAssetLoading;
    std::function<bool()> isInGuide;
    std::function<bool()> isBpGuide;
    std::function<bool()> isStoryMapGuide;
    std::function<bool()> isLoadDataFinish;
    // A window showed its first frame (its object name), for the tutorial guide.
    std::function<void(const std::string&)> onAlertOpen;
};

class AlertMgr : public Component {
    VR_COMPONENT(AlertMgr, Component)
public:
    static constexpr std::string_view kMainSceneUI = "Prefabs/UI/MainScene/Main/MainSceneUI";
    static constexpr std::string_view kLevelSceneUI = "Prefabs/UI/LevelScene/Main/LevelSceneUI";
    static constexpr std::string_view kHelpSceneUI = "Prefabs/UI/MainScene/Main/HelpSceneUI";
    static constexpr std::string_view kDressSceneUI = "Prefabs/UI/Dress/DressSceneUI";
    static constexpr std::string_view kTipAlert = "Prefabs/UI/MainScene/Tips/TipAlert";
    static constexpr std::string_view kRewardFlyAlert = "Prefabs/UI/MainScene/Reward/RewardFlyAlert";
    static constexpr std::string_view kLeaveGameAlert = "Prefabs/UI/MainScene/Tips/LeaveGameAlert";
    static constexpr std::string_view kLevelCanvasName = "Canvas_LevelScene";
    static constexpr std::string_view kLevelAlertCanvasName = "Canvas_LevelSceneAlert";
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kFailedDimFade = 0.1f;

    // The one manager of the game; null before it is made.
    static AlertMgr* Instance();
    // Makes the manager on the persistent root with the UI camera and the persistent canvases, or gives the one
    // there is.
    static AlertMgr& Create(World& world);

    Ref<CameraView> uiCamera;
    Ref<Canvas> canvas_LevelScene;
    Ref<Canvas> canvas_LevelSceneAlert;
    Ref<Canvas> canvas_HelpUI;
    Ref<Canvas> canvas_MainUI;
    Ref<Canvas> canvas_DressUI;
    Ref<Canvas> canvas_Alert1;
    Ref<Canvas> canvas_Alert2;
    Ref<Canvas> canvas_Alert3;

    std::string lastOpenAlertName;
    std::vector<std::string> openAndQueueNameList;
    std::vector<std::string> openNameList;
    std::vector<Ref<BaseAlert>> openAlertList;
    std::deque<AlertConfig> waitingAlertConfigQueue;
    std::vector<Ref<Node>> blackBgStack;
    int32_t lockAlertCount = 0;
    bool debugUI = true;
    AlertExConfig EmptyAlertExConfig;
    AlertGates gates;

    // The one way a window opens; the forms below fill it in. A request for a path that is open or queued is
    // refused (a queued one still hands the open window to its callback); a plain show on the scene's canvas while
    // a scene loads waits until the load is over.
    void Open(AlertConfig config);

    void ShowAlert(const std::string& alertName, AlertOpened onOpened = {}, AssetQueuePtr queue = {},
                   const AlertExConfig* alertExConfig = nullptr);
    void ShowAlert(const std::string& alertName, AlertOpenAnim openAnimation, AlertDim blackBgShowHideType,
                   AlertOpened onOpened = {}, AssetQueuePtr queue = {}, const AlertExConfig* alertExConfig = nullptr);
    void ShowAlert_Canvas(const std::string& alertName, CanvasType canvasType, AlertOpenAnim openAnimation,
                          AlertDim blackBgShowHideType, AlertOpened onOpened = {}, AssetQueuePtr queue = {},
                          const AlertExConfig* alertExConfig = nullptr);
    void ShowAlert_Canvas(const std::string& alertName, CanvasType canvasType, AlertOpened onOpened = {},
                          AssetQueuePtr queue = {}, const AlertExConfig* alertExConfig = nullptr);

    void PushAlert(const std::string& alertName, AlertOpened onOpened = {}, AssetQueuePtr queue = {},
                   const AlertExConfig* alertExConfig = nullptr);
    void PushAlert(const std::string& alertName, AlertOpenAnim openAnimation, AlertDim blackBgShowHideType,
                   AlertOpened onOpened = {}, AssetQueuePtr queue = {}, const AlertExConfig* alertExConfig = nullptr);
    void PushAlert_Canvas(const std::string& alertName, CanvasType canvasType, AlertOpenAnim openAnimation,
                          AlertDim blackBgShowHideType, AlertOpened onOpened = {}, AssetQueuePtr queue = {},
                          const AlertExConfig* alertExConfig = nullptr);
    void PushAlert_Canvas(const std::string& alertName, CanvasType canvasType, AlertOpened onOpened = {},
                          AssetQueuePtr queue = {}, const AlertExConfig* alertExConfig = nullptr);

    void AddQueueAlert(const std::string& alertName, CanvasType canvasType, AlertOpenAnim openAnimation,
                       AlertDim blackBgShowHideType, AlertOpened onOpenedAction = {}, PreloadFunc preloadFunc = {},
                       const AlertExConfig* alertExConfig = nullptr);
    void AddQueueAlert(const std::string& alertName, AlertOpened onOpened = {}, PreloadFunc preloadFunc = {},
                       const AlertExConfig* alertExConfig = nullptr);
    void AddQueueAlert(const std::string& alertName, AlertOpenAnim openAnimation, AlertDim blackBgShowHideType,
                       AlertOpened onOpened = {}, PreloadFunc preloadFunc = {},
                       const AlertExConfig* alertExConfig = nullptr);
    void AddQueueAlert(const std::string& alertName, CanvasType canvasType, AlertOpened onOpened = {},
                       PreloadFunc preloadFunc = {}, const AlertExConfig* alertExConfig = nullptr);
    void TryPopAlertQueue();

    void CloseAlert(BaseAlert& baseAlert);
    // Closes every window from the newest down, but the scene screens, the reward overlay and `except`; with
    // closeSceneUI, every window.
    void CloseAllAlert(const std::string& except = "", bool closeSceneUI = false);
    void CallBaseAlert_OnCloseBtn(const std::string& alertName, bool keepBlackBg = false);
    void HideAlert(const std::string& alertName);
    void ShowHideAlert(const std::string& alertName);

    BaseAlert* GetAlert(const std::string& key) const;
    // As a T, or null when it is not one (defined in ui/BaseAlert.h).
    template <typename T>
    T* GetAlert(const std::string& key) const;
    bool IsAlertOpening(const std::string& alertName) const;
    // Scene screens and the toast never count.
    bool IsAnyAlertOpening(const std::string& ex = "") const;

    // Pops the top dim: the caller owns it from then on.
    Node* GetCurrentBlackBg();
    void ShowCurrentBlackBg(bool isShow = true);
    void PreLoadUI(const std::string& alertName, const AssetQueuePtr& queue = {});
    // The message dialog; nothing while a scene loads.
    void ShowCommonAlert(const std::string& content, const std::string& title = "", const std::string& button = "",
                         const AlertOpened& onOpened = {}, const std::function<void()>& onSure = {},
                         const std::function<void()>& onClose = {}, AssetQueuePtr queue = {});
    // The toast: rises 200 in 1 s, or distanceY from startY in 2 s; a toast on screen takes the new text.
    void ShowTipAlert(const std::string& content);
    void ShowTipAlert(const std::string& content, float startY, float distanceY);
    // The main canvas's size; zero without one.
    glm::vec2 CanvasSize() const;

    Canvas* GetCanvas(CanvasType canvasType);
    Node* GetBlackBg(AlertDim blackBgShowHideType, bool blackBgFadeIn, Canvas& canvas);
    void CloseBlackBg(AlertDim blackBgShowHideType, float closeBlackMaskAlphaTime);
    void ShowAlert_(AlertConfig alertConfig, const std::string& pushFromAlertName = "");

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    struct OpenRequest;
    // Opens waiting for their window's art. The manager owns them here rather than through the queue's finish
    // action, since each request owns its queue.
    std::vector<std::shared_ptr<OpenRequest>> loadingRequests;
    CanvasType DefaultCanvas() const;
    void Show(AlertConfig config);
    void Push(AlertConfig config);
    void Queue(AlertConfig config);
    bool Ask(const std::function<bool()>& gate, bool otherwise) const { return gate ? gate() : otherwise; }
    void MakeWindow(const std::shared_ptr<OpenRequest>& request);
    void OnCreated(const std::shared_ptr<OpenRequest>& request, const std::string& path, Node* object);
    void ReleaseQueue(const AssetQueuePtr& queue);
    // The open will not happen: the path leaves the lists, and a pushed origin shows again or the queue moves on.
    void AbandonOpen(const std::string& alertName, const std::string& pushFromAlertName);
    void OnBackKey();
    void PlayTip(const std::string& content, float startY, float endY, float duration);
};

}  // namespace vr

/*
 * Opens the game's windows, keeps track of them and closes them. The opening forms become one
 * AlertConfig handed to Open, which picks Show, Push or Queue; all three end in ShowAlert_, which
 * finds the canvas and lays the dim, then MakeWindow instantiates the template and OnCreated
 * finishes or gives up. A name is listed as soon as its window is asked for, while openAlertList
 * takes the window only once it exists, so the two differ during a load. CloseAlert undoes this:
 * names, list entry, dim, window, and then either the window it was pushed from returns or the
 * next queued one opens.
 */
#include "ui/AlertMgr.h"

#include "core/CoreState.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/tween/TweenEx.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(AlertMgr)

namespace {

// Kept in the store of the current CoreState and not in a plain global, so the manager Instance
// finds is that of the state current at the call.
struct AlertMgrSlot {
    Ref<AlertMgr> mgr;
};

// Removes one occurrence.
void RemoveOne(std::vector<std::string>& list, const std::string& name) {
    // Queue adds a name without looking for it first, so openAndQueueNameList can hold the same
    // name twice: once for the open window, once for a waiting one. Closing the open one must
    // erase a single entry, or the waiting one would lose its mark and OnCreated would throw its
    // window away.
    if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
}

// A window that goes leaves holes in the heap where its nodes, texts and layouts were, which the C library would keep
// resident beside the next window's: some 4 MB at the bench's highest frame. Once a window, some 0.4 ms.
void GiveBackFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// "Prefabs/UI/MainScene/Setting/UserSettingAlert" gives "UserSettingAlert"; a path without a slash
// comes back whole.
std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// These screens are tracked like windows but do not count as one: IsAnyAlertOpening passes over
// them, so they do not hold up the queue, and CloseAllAlert spares them unless told to close scene
// screens too.
bool IsSceneScreen(std::string_view name) {
    return name == AlertMgr::kMainSceneUI || name == AlertMgr::kLevelSceneUI || name == AlertMgr::kHelpSceneUI ||
           name == AlertMgr::kDressSceneUI;
}

// The persistent canvases, beneath to above, in the order of their canvas types: the dress-up room stands behind
// the main screen.
struct PersistentCanvas {
    std::string_view name;
    // A pointer to member, so that one loop in Create can make each canvas and store it in its own
    // field.
    Ref<Canvas> AlertMgr::*field;
    LayerOrder order;
};
// The first three share one layer order, so that value does not tell them apart; keep the rows in
// their order when adding one.
constexpr std::array kPersistentCanvases{
    PersistentCanvas{"Canvas_HelpUI", &AlertMgr::canvas_HelpUI, LayerOrder::UIOrder_UI},
    PersistentCanvas{"Canvas_DressUI", &AlertMgr::canvas_DressUI, LayerOrder::UIOrder_UI},
    PersistentCanvas{"Canvas_MainUI", &AlertMgr::canvas_MainUI, LayerOrder::UIOrder_UI},
    PersistentCanvas{"Canvas_Alert1", &AlertMgr::canvas_Alert1, LayerOrder::UIOrder_Alert1},
    PersistentCanvas{"Canvas_Alert2", &AlertMgr::canvas_Alert2, LayerOrder::UIOrder_Alert2},
    PersistentCanvas{"Canvas_Alert3", &AlertMgr::canvas_Alert3, LayerOrder::UIOrder_Alert3},
};

// A plain show waits while a scene's assets load, a frame at a time, and opens on the canvas of the scene that is
// there once they have: the new scene answers its screens from the cache within the load's frame and asks for its
// first window then (the launch story of a main scene loaded again), which the load would otherwise lose. The wait
// is a global call, so that the switch's end of the old scene's calls leaves it; it runs after the load's own call
// of the same frame, which ends the load.
void HoldUntilLoaded(AlertMgr& mgr, const AlertConfig& config) {
    Log::Info("alert {} waits for the scene's load", config.alertName);
    const Ref<AlertMgr> self(mgr);
    mgr.GetWorld().Calls().After(
        0,
        [self, config] {
            // Goes through Open again with the canvas still unset: if the load is not over the
            // request waits another frame, otherwise the canvas is chosen now. No name is listed
            // while it waits, so the same window may be held twice; the first to get through makes
            // Show drop the second.
            if (AlertMgr* alive = self.Get()) alive->Open(config);
        },
        CallOptions{.owner = self, .life = CallLife::Global});
}

}  // namespace

// What an opening needs once its assets have arrived. It is shared between the callbacks, and
// canvas and dim are weakly held references to check again, since either may go during the load.
struct AlertMgr::OpenRequest {
    AlertConfig config;
    std::string pushFrom;
    Ref<Canvas> canvas;
    Ref<Node> dim;
};

AlertMgr* AlertMgr::Instance() { return CoreState::Current().Store<AlertMgrSlot>().mgr.Get(); }

// A second call gives back the manager that exists, so the canvases are made once. uiCamera stays
// empty when the persistent root has no node of that name.
AlertMgr& AlertMgr::Create(World& world) {
    if (AlertMgr* mgr = Instance()) return *mgr;
    Node& node = world.CreateNode("AlertMgr", &world.PersistentRoot());
    auto& mgr = node.Add<AlertMgr>();
    for (const PersistentCanvas& c : kPersistentCanvases)
        mgr.*c.field = &Canvas::Screen(world, c.name, static_cast<int32_t>(c.order));
    if (Node* camera = world.PersistentRoot().Find("UICamera")) mgr.uiCamera = camera->Get<CameraView>();
    return mgr;
}

void AlertMgr::Awake() { CoreState::Current().Store<AlertMgrSlot>().mgr = this; }

void AlertMgr::OnDestroy() {
    auto& slot = CoreState::Current().Store<AlertMgrSlot>();
    // Clears the slot only if it still points here, so a manager that took the slot later is not
    // wiped out by the end of an earlier one.
    if (slot.mgr.Get() == this) slot.mgr = {};
}

// During a level, windows belong on the level scene's own alert canvas; elsewhere on Alert1.
CanvasType AlertMgr::DefaultCanvas() const {
    return Ask(gates.isInLevelScene, false) ? CanvasType::SceneLevelAlert : CanvasType::Alert1;
}

void AlertMgr::Open(AlertConfig config) {
    if (!config.canvasType) {
        // Tested before the canvas is filled in, because the held copy must keep it empty to
        // choose afresh after the load. A show that names its canvas, a push and a queued request
        // do not wait here.
        if (config.way == AlertOpenWay::Show && Ask(gates.isSceneAssetLoading, false))
            return HoldUntilLoaded(*this, config);
        // For a queued request this fixes the canvas at the time of queueing: one queued outside a
        // level keeps Alert1 even if its turn comes inside one.
        config.canvasType = DefaultCanvas();
    }
    switch (config.way) {
        case AlertOpenWay::Show:
            return Show(std::move(config));
        case AlertOpenWay::Push:
            return Push(std::move(config));
        case AlertOpenWay::Queue:
            return Queue(std::move(config));
    }
}

void AlertMgr::Show(AlertConfig config) {
    // A name that is open, loading or waiting in the queue makes this request vanish without a
    // word: no second window comes and onOpened is not run.
    if (Contains(openAndQueueNameList, config.alertName)) return;
    openAndQueueNameList.push_back(config.alertName);
    openNameList.push_back(config.alertName);
    ShowAlert_(std::move(config));
}

void AlertMgr::Push(AlertConfig config) {
    if (Contains(openAndQueueNameList, config.alertName)) return;
    openAndQueueNameList.push_back(config.alertName);
    openNameList.push_back(config.alertName);
    // Must be a copy: ShowAlert_ takes the origin by reference and overwrites lastOpenAlertName
    // before it stores the origin, so passing the member itself would make the window its own
    // origin.
    std::string origin = lastOpenAlertName;
    // The origin is only hidden and stays in the lists. CloseAlert brings it back when the pushed
    // window closes, AbandonOpen when it fails to open.
    HideAlert(origin);
    ShowAlert_(std::move(config), origin);
}

void AlertMgr::Queue(AlertConfig config) {
    if (config.onOpened && Contains(openAndQueueNameList, config.alertName))
        if (BaseAlert* open = GetAlert(config.alertName)) config.onOpened(*open);
    // A waiting name goes into this list alone; TryPopAlertQueue adds it to openNameList when its
    // turn comes. Until then IsAlertOpening does not report it, though Show and Push already
    // refuse it.
    openAndQueueNameList.push_back(config.alertName);
    waitingAlertConfigQueue.push_back(std::move(config));
    // With nothing in the way the request just queued, or one ahead of it, opens at once.
    if (!IsAnyAlertOpening()) TryPopAlertQueue();
}

namespace {

// A window taller than a short screen (a 4:3 tablet's is 1440 design pixels) shrinks until it fits, its title
// banner and a margin included: the window stays centred, so the margin, split above and below, keeps the banner
// clear of the screen's top edge and the developer build's line there. A screen (the main screen, the dress room)
// stretches with the canvas, and a layer as tall as the design's screen (a reward flight, a guide) is laid out against
// the screen: both keep their size.
void FitWindowToScreen(Node* root) {
    constexpr float kScreenLayerHeight = 1800;
    constexpr float kBannerOverhang = 80;
    constexpr float kMargin = 120;
    if (!root) return;
    const RectTransform& box = RectTransform::Of(*root);
    // Anchors apart in height mean that the box stretches with its parent, so its height is no
    // fixed size to fit.
    if (box.AnchorMin().y != box.AnchorMax().y) return;
    const float height = box.Height();
    if (height <= 0 || height >= kScreenLayerHeight) return;
    const float room = static_cast<float>(UiScreen::DesignHeight()) - kMargin;
    const float needed = height + kBannerOverhang;
    // On a screen 1440 high the room is 1440 - 120 = 1320. A window of 1200 needs 1280 and keeps
    // its size; one of 1400 needs 1480 and is scaled by 1320 / 1480, about 0.89.
    if (needed <= room) return;
    // Multiplies the scale the root already has, so a second run on the same window would shrink
    // it again.
    root->SetLocalScale(root->LocalScale() * (room / needed));
}

constexpr AlertOpenAnim kPlay = AlertOpenAnim::Play;
constexpr AlertDim kOwnDim = AlertDim::Own;
// No canvas named: Open picks the one that suits the scene.
constexpr std::nullopt_t kSceneCanvas = std::nullopt;

// What a form was given, as a request.
struct Form {
    // The fields hold what sets one opening form apart from another, and the call operator adds
    // what the caller passed, hence the braces followed by parentheses in the forms below. Without
    // options the dim fades in.
    AlertOpenWay way;
    std::optional<CanvasType> canvas;
    AlertOpenAnim openAnimation = kPlay;
    AlertDim dim = kOwnDim;

    AlertConfig operator()(const std::string& alertName, AlertOpened onOpened, const AlertExConfig* options,
                           AssetQueuePtr queue = {}, PreloadFunc preloadFunc = {}) const {
        return {.alertName = alertName,
                .way = way,
                .canvasType = canvas,
                .onOpened = std::move(onOpened),
                .openAnimation = openAnimation,
                .blackBgShowHideType = dim,
                .blackBgFadeIn = options ? options->blackBgFadeIn : true,
                .assetQueue = std::move(queue),
                .preloadFunc = std::move(preloadFunc)};
    }
};

constexpr AlertOpenWay kShow = AlertOpenWay::Show;
constexpr AlertOpenWay kPush = AlertOpenWay::Push;
constexpr AlertOpenWay kQueue = AlertOpenWay::Queue;

}  // namespace

// The twelve opening forms: each is one request to Open, with the open animation and its own dim unless it names
// others.
void AlertMgr::ShowAlert(const std::string& name, AlertOpened onOpened, AssetQueuePtr queue,
                         const AlertExConfig* options) {
    Open(Form{kShow, kSceneCanvas}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::ShowAlert(const std::string& name, AlertOpenAnim anim, AlertDim dim, AlertOpened onOpened,
                         AssetQueuePtr queue, const AlertExConfig* options) {
    Open(Form{kShow, kSceneCanvas, anim, dim}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::ShowAlert_Canvas(const std::string& name, CanvasType canvas, AlertOpenAnim anim, AlertDim dim,
                                AlertOpened onOpened, AssetQueuePtr queue, const AlertExConfig* options) {
    Open(Form{kShow, canvas, anim, dim}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::ShowAlert_Canvas(const std::string& name, CanvasType canvas, AlertOpened onOpened, AssetQueuePtr queue,
                                const AlertExConfig* options) {
    Open(Form{kShow, canvas}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::PushAlert_Canvas(const std::string& name, CanvasType canvas, AlertOpened onOpened, AssetQueuePtr queue,
                                const AlertExConfig* options) {
    Open(Form{kPush, canvas}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::PushAlert_Canvas(const std::string& name, CanvasType canvas, AlertOpenAnim anim, AlertDim dim,
                                AlertOpened onOpened, AssetQueuePtr queue, const AlertExConfig* options) {
    Open(Form{kPush, canvas, anim, dim}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::PushAlert(const std::string& name, AlertOpenAnim anim, AlertDim dim, AlertOpened onOpened,
                         AssetQueuePtr queue, const AlertExConfig* options) {
    Open(Form{kPush, kSceneCanvas, anim, dim}(name, std::move(onOpened), options, std::move(queue)));
}

void AlertMgr::PushAlert(const std::string& name, AlertOpened onOpened, AssetQueuePtr queue,
                         const AlertExConfig* options) {
    Open(Form{kPush, kSceneCanvas}(name, std::move(onOpened), options, std::move(queue)));
}

// The queued forms take a preload function where the others take an asset queue. ShowAlert_ calls
// it when the window's turn comes, so it asks for nothing while the window still waits.
void AlertMgr::AddQueueAlert(const std::string& name, CanvasType canvas, AlertOpenAnim anim, AlertDim dim,
                             AlertOpened onOpened, PreloadFunc preload, const AlertExConfig* options) {
    Open(Form{kQueue, canvas, anim, dim}(name, std::move(onOpened), options, {}, std::move(preload)));
}

void AlertMgr::AddQueueAlert(const std::string& name, AlertOpened onOpened, PreloadFunc preload,
                             const AlertExConfig* options) {
    Open(Form{kQueue, kSceneCanvas}(name, std::move(onOpened), options, {}, std::move(preload)));
}

void AlertMgr::AddQueueAlert(const std::string& name, CanvasType canvas, AlertOpened onOpened, PreloadFunc preload,
                             const AlertExConfig* options) {
    Open(Form{kQueue, canvas}(name, std::move(onOpened), options, {}, std::move(preload)));
}

void AlertMgr::AddQueueAlert(const std::string& name, AlertOpenAnim anim, AlertDim dim, AlertOpened onOpened,
                             PreloadFunc preload, const AlertExConfig* options) {
    Open(Form{kQueue, kSceneCanvas, anim, dim}(name, std::move(onOpened), options, {}, std::move(preload)));
}

void AlertMgr::TryPopAlertQueue() {
    if (IsAnyAlertOpening() || waitingAlertConfigQueue.empty()) return;
    AlertConfig next = std::move(waitingAlertConfigQueue.front());
    waitingAlertConfigQueue.pop_front();
    // Listed before the window exists, so that IsAnyAlertOpening is true during its load and no
    // second queued window is popped beside it. The other list has had the name since Queue.
    openNameList.push_back(next.alertName);
    ShowAlert_(std::move(next));
}

// The caller must have listed the name in both lists already: AbandonOpen takes it out again on
// failure, and OnCreated discards a window whose name is no longer there.
void AlertMgr::ShowAlert_(AlertConfig alertConfig, const std::string& pushFromAlertName) {
    if (alertConfig.preloadFunc) alertConfig.assetQueue = alertConfig.preloadFunc();
    if (!alertConfig.canvasType) alertConfig.canvasType = DefaultCanvas();
    Canvas* canvas = GetCanvas(*alertConfig.canvasType);
    if (!canvas) {
        AbandonOpen(alertConfig.alertName, pushFromAlertName);
        return;
    }
    lastOpenAlertName = alertConfig.alertName;
    auto request = std::make_shared<OpenRequest>();
    request->canvas = canvas;
    request->pushFrom = pushFromAlertName;
    // The dim is laid before any loading, so dims are stacked in the order of the requests and not
    // of the arrivals.
    if (alertConfig.blackBgShowHideType == AlertDim::Own)
        request->dim = GetBlackBg(alertConfig.blackBgShowHideType, alertConfig.blackBgFadeIn, *canvas);
    // Moved only now, since the canvas and dim choices above still read it; from here on the
    // request holds the settings.
    request->config = std::move(alertConfig);
    // A window's address is its path: the assets folder is the art root.
    const std::string& address = request->config.alertName;
    if (const AssetQueuePtr& queue = request->config.assetQueue) {
        // The window's own template is counted into the queue with the assets it was given, so one
        // finish covers both.
        queue->AddLoadingCount(address);
        AddressU::LoadAsset_UnSafe(address, queue->ArrivalForFinish(), AssetKind::Template);
        // During the load this list is what keeps the request alive. The finish action holds it
        // weakly, because the request's config owns the queue and a strong hold would close a
        // circle in which neither is ever freed.
        loadingRequests.push_back(request);
        queue->SetQueueFinishAction(OwnedCallback<>(*this, [this, weak = std::weak_ptr(request)] {
            std::shared_ptr<OpenRequest> loaded = weak.lock();
            if (!loaded) return;
            // The local pointer keeps the request alive past this erase and through MakeWindow.
            std::erase(loadingRequests, loaded);
            MakeWindow(loaded);
        }));
        return;
    }
    MakeWindow(request);
}

void AlertMgr::MakeWindow(const std::shared_ptr<OpenRequest>& request) {
    Canvas* canvas = request->canvas.Get();
    if (!canvas || canvas->Destroying() || canvas->GetNode().Destroying()) {
        // A canvas lost during the load goes the same way as a failed instance, with no object, so
        // that the clean-up is written once in OnCreated.
        OnCreated(request, request->config.alertName, nullptr);
        return;
    }
    AddressU::Instantiate_UnSafe(request->config.alertName, &canvas->GetNode(),
                                 InstanceCallback(*this, [this, request](const std::string& path, Node* object) {
                                     OnCreated(request, path, object);
                                 }));
}

// For openings that fail: unloads what the queue loaded and hands the queue back. A window that
// does open takes over the asset paths instead, and OnCreated then returns the queue without
// unloading.
void AlertMgr::ReleaseQueue(const AssetQueuePtr& queue) {
    if (!queue) return;
    AssetUEx_AssetQueue::UnloadAllAsset(queue);
    AssetQueueU::ReturnQueue(queue);
}

// Each instantiation ends here in one of three ways: no usable window, where everything is undone
// and the opening abandoned; a window no longer wanted, which is destroyed; or a window that is
// set up, listed and shown.
void AlertMgr::OnCreated(const std::shared_ptr<OpenRequest>& request, const std::string& path, Node* object) {
    const AlertConfig& config = request->config;
    BaseAlert* alert = object ? object->Get<BaseAlert>() : nullptr;
    if (!alert) {
        // A canvas that went with its scene while the template loaded is a quiet end; anything else is a fault.
        bool canvasGone = !request->canvas || request->canvas->GetNode().Destroying();
        if (canvasGone)
            Log::Info("alert {} dropped: its canvas went while it loaded", config.alertName);
        else if (object)
            Log::Error("ResU.Instantiate Error: Path:{} has no window component", path);
        else
            Log::Error("ResU.Instantiate Error: Path:{}", path);
        // An object may have come without a window component; it is in the scene already and has
        // to be destroyed.
        if (object) GetWorld().Destroy(*object);
        CloseBlackBg(config.blackBgShowHideType, kFailedDimFade);
        AddressU::UnloadAsset(path);
        ReleaseQueue(config.assetQueue);
        AbandonOpen(config.alertName, request->pushFrom);
        return;
    }
    if (const AssetQueuePtr& queue = config.assetQueue) {
        // The path list belongs to the queue, so the window must be given it before the queue is
        // returned.
        alert->AddCacheAsset(&queue->PathList());
        AssetQueueU::ReturnQueue(queue);
    }
    // The name is gone from the list when the window was given up during its load. It is then
    // taken down before it is listed, and onOpened is not run.
    if (!Contains(openAndQueueNameList, config.alertName)) {
        CloseBlackBg(config.blackBgShowHideType, alert->closeBlackMaskAlphaTime());
        GetWorld().Destroy(*object);
        AddressU::UnloadAsset(path);
        RemoveOne(openNameList, config.alertName);
        return;
    }
    object->SetName(LastSegment(config.alertName));
    // The level screen goes beneath its siblings. Any other window goes to the front, and so ahead
    // of its own dim, which was put last when it was made.
    if (config.alertName == kLevelSceneUI)
        object->SetAsFirstSibling();
    else
        object->SetAsLastSibling();
    // Reset before the fit below: were rootObj this same node, a later reset would undo the
    // shrinking.
    object->SetLocalScale(1.0f);
    object->SetLocalPosition(glm::vec3(0.0f));
    FitWindowToScreen(alert->rootObj.Get());
    // CloseAlert reads these fields for the names, the dim and the origin, so they are set before
    // the window is listed and before onOpened, which may close it straight away.
    alert->alertName = config.alertName;
    alert->pushFromAlertName = request->pushFrom;
    alert->canvasType = *config.canvasType;
    alert->alertPrefabPath = path;
    alert->blackBgShowHideType = config.blackBgShowHideType;
    openAlertList.emplace_back(alert);
    if (debugUI) Log::Info("alert Add:{} alertName:{}", object->Name(), config.alertName);
    if (config.blackBgShowHideType == AlertDim::Own && config.blackBgFadeIn)
        if (Node* dim = request->dim.Get())
            if (auto* image = dim->Get<Image>()) {
                // The fade starts from clear and ends at the window's own alpha. A dim that does
                // not fade in got kDimAlpha when it was made and is left alone.
                image->color = {0, 0, 0, 0};
                TweenEx::FadeToU(image, alert->openBlackMaskAlphaValue(), alert->openBlackMaskAlphaTime());
            }
    // onOpened may close or destroy the window, so the animation goes through a reference that is
    // checked again and not through the raw pointer.
    Ref<BaseAlert> opened = alert;
    if (config.onOpened) config.onOpened(*alert);
    if (config.openAnimation == AlertOpenAnim::Play && opened) opened->PlayShowAnimation();
}

// Takes back what Show, Push or the queue's pop listed, then moves on as a close does. If the next
// queued window fails too, it comes back here; each one has left the queue by then, so the chain
// ends.
void AlertMgr::AbandonOpen(const std::string& alertName, const std::string& pushFromAlertName) {
    RemoveOne(openNameList, alertName);
    RemoveOne(openAndQueueNameList, alertName);
    if (!pushFromAlertName.empty())
        ShowHideAlert(pushFromAlertName);
    else
        TryPopAlertQueue();
}

void AlertMgr::CloseAlert(BaseAlert& baseAlert) {
    auto listed = std::find(openAlertList.begin(), openAlertList.end(), Ref<BaseAlert>(&baseAlert));
    if (listed == openAlertList.end()) {
        // Closed already: its names and its dim were given up then, and are another window's now.
        baseAlert.CloseBaseAlert();
        return;
    }
    if (debugUI) Log::Info("alert Remove:{} alertName:{}", baseAlert.GetNode().Name(), baseAlert.alertName);
    // Copied while the window is whole, since it is needed after CloseBaseAlert.
    std::string pushFrom = baseAlert.pushFromAlertName;
    RemoveOne(openAndQueueNameList, baseAlert.alertName);
    RemoveOne(openNameList, baseAlert.alertName);
    // Unlisted before CloseBaseAlert, so that a close coming back for the same window takes the
    // short way above and does not pop a second dim or name.
    openAlertList.erase(listed);
    CloseBlackBg(baseAlert.blackBgShowHideType, baseAlert.closeBlackMaskAlphaTime());
    baseAlert.CloseBaseAlert();
    // Past their budget the pictures go, as at a scene switch, and what still shows reads its own back onto fresh
    // pages; a release gives the heap's free pages back, and without one they go back here. A call made now runs in a
    // later frame, once the window is gone and asks for its pictures no more.
    After(0, [] {
        PictureLibrary* pictures = PictureLibrary::Installed();
        if (!pictures || !pictures->ReleaseOverBudget()) GiveBackFreeHeap();
    });
    // A pushed window gives way to its origin and the queue is left alone; the queue is tried when
    // a window without an origin closes.
    if (!pushFrom.empty())
        ShowHideAlert(pushFrom);
    else
        TryPopAlertQueue();
}

void AlertMgr::CloseAllAlert(const std::string& except, bool closeSceneUI) {
    // Closes shrink the list and a queued window may open meanwhile: walk a copy.
    std::vector<Ref<BaseAlert>> snapshot = openAlertList;
    // Newest first, the reverse of the order in which they were listed. A queued window that opens
    // during the walk is not in the copy and stays open.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        BaseAlert* alert = it->Get();
        // An earlier close in this walk may have taken this one along.
        if (!alert || std::find(openAlertList.begin(), openAlertList.end(), *it) == openAlertList.end()) continue;
        const std::string& name = alert->alertName;
        // With closeSceneUI set no exception holds, not even the name in except.
        if (!closeSceneUI && (IsSceneScreen(name) || name == kRewardFlyAlert || name == except)) continue;
        CloseAlert(*alert);
    }
}

void AlertMgr::CallBaseAlert_OnCloseBtn(const std::string& alertName, bool keepBlackBg) {
    BaseAlert* alert = GetAlert(alertName);
    // A window that goes with the whole scene or game (the settings window closing its toast as both go) is not
    // closed again on its way.
    if (!alert || alert->IsDestroyed() || alert->Destroying() || alert->GetNode().Destroying()) return;
    // With None, CloseBlackBg returns before it touches the stack, so the dim stays on screen and
    // on top of the stack, where GetCurrentBlackBg or ShowCurrentBlackBg can reach it.
    if (keepBlackBg) alert->blackBgShowHideType = AlertDim::None;
    alert->OnCloseBtn();
}

// Only the node is switched off; the window keeps its names and its place in openAlertList and
// still counts as open.
void AlertMgr::HideAlert(const std::string& alertName) {
    if (BaseAlert* alert = GetAlert(alertName)) alert->GetNode().SetActive(false);
}

void AlertMgr::ShowHideAlert(const std::string& alertName) {
    // When the origin has gone meanwhile nothing happens, and lastOpenAlertName keeps its value.
    BaseAlert* alert = GetAlert(alertName);
    if (!alert) return;
    alert->GetNode().SetActive(true);
    lastOpenAlertName = alertName;
}

// Finds windows that exist, hidden ones included. One still loading gives null here although
// IsAlertOpening is already true for it; of two with the same name the older is given.
BaseAlert* AlertMgr::GetAlert(const std::string& key) const {
    for (const Ref<BaseAlert>& ref : openAlertList)
        if (BaseAlert* alert = ref.Get(); alert && alert->alertName == key) return alert;
    return nullptr;
}

bool AlertMgr::IsAlertOpening(const std::string& alertName) const { return Contains(openNameList, alertName); }

// True for a window still loading or hidden behind a pushed one as well. Scene screens, the tip
// and the name in ex do not count.
bool AlertMgr::IsAnyAlertOpening(const std::string& ex) const {
    for (auto it = openNameList.rbegin(); it != openNameList.rend(); ++it)
        if (*it != ex && !IsSceneScreen(*it) && *it != kTipAlert) return true;
    return false;
}

// Takes the dim off the stack, so the caller has to dispose of it. The result is also null when
// the dim is already gone, and its entry is removed all the same.
Node* AlertMgr::GetCurrentBlackBg() {
    if (blackBgStack.empty()) return nullptr;
    Node* dim = blackBgStack.back().Get();
    blackBgStack.pop_back();
    return dim;
}

void AlertMgr::ShowCurrentBlackBg(bool isShow) {
    if (blackBgStack.empty()) return;
    if (Node* dim = blackBgStack.back().Get()) dim->SetActive(isShow);
}

void AlertMgr::PreLoadUI(const std::string& alertName, const AssetQueuePtr& queue) {
    if (!queue) {
        AddressU::LoadAsset_UnSafe(alertName, {}, AssetKind::Template);
        return;
    }
    // Counted before the load is asked for, so that no arrival can come ahead of its count.
    queue->AddLoadingCount();
    AddressU::LoadAsset_UnSafe(alertName, queue->Arrival(), AssetKind::Template);
}

void AlertMgr::ShowCommonAlert(const std::string& content, const std::string& title, const std::string& button,
                               const AlertOpened& onOpened, const std::function<void()>& onSure,
                               const std::function<void()>& onClose, AssetQueuePtr queue) {
    // Dropped during a scene's load, whereas a plain ShowAlert would be held until the load is
    // over.
    if (Ask(gates.isSceneAssetLoading, false)) return;
    ShowAlert(std::string(CommonAlert::kPath),
              OpenedAs<CommonAlert>(*this,
                                    [onOpened, content, title, button, onSure, onClose](CommonAlert& alert) {
                                        // The caller's hook runs before SetData, so the texts and
                                        // callbacks given here are put in last.
                                        if (onOpened) onOpened(alert);
                                        alert.SetData(content, title, button, onSure, onClose);
                                    }),
              std::move(queue));
}

void AlertMgr::ShowTipAlert(const std::string& content) { PlayTip(content, 0, 200, 1); }

void AlertMgr::ShowTipAlert(const std::string& content, float startY, float distanceY) {
    // The second argument is a distance and not an end: a start of 100 and a distance of 50 end at
    // 150.
    PlayTip(content, startY, startY + distanceY, 2);
}

void AlertMgr::PlayTip(const std::string& content, float startY, float endY, float duration) {
    const std::string path(TipAlert::kPath);
    // A tip already on screen is played again with the new text, because Show would refuse a
    // second window of the same name.
    if (auto* tip = GetAlert<TipAlert>(path)) {
        tip->ShowTip(content, startY, endY, duration, duration, Ease::OutCubic);
        return;
    }
    ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
              OpenedAs<TipAlert>(*this, [content, startY, endY, duration](TipAlert& tip) {
                  tip.ShowTip(content, startY, endY, duration, duration, Ease::OutCubic);
              }));
}

// Gives zero for both sides when the main canvas is missing, so check before dividing by it.
glm::vec2 AlertMgr::CanvasSize() const {
    Canvas* main = canvas_MainUI.Get();
    if (!main) return {0, 0};
    auto* box = main->Get<RectTransform>();
    return box ? box->Size() : glm::vec2(0, 0);
}

Canvas* AlertMgr::GetCanvas(CanvasType canvasType) {
    auto findLevel = [this](Ref<Canvas>& field, std::string_view name) -> Canvas* {
        // The level canvases go with their scene, so a kept one is used only while it is not being
        // destroyed; otherwise the current scene is searched by name and the find is kept. The
        // persistent canvases below need no search.
        if (Canvas* cached = field.Get(); cached && !cached->GetNode().Destroying()) return cached;
        if (Node* node = GetWorld().FindActive(name))
            if (auto* canvas = node->Get<Canvas>()) field = canvas;
        return field.Get();
    };
    switch (canvasType) {
        case CanvasType::SceneLevelUI:
            return findLevel(canvas_LevelScene, kLevelCanvasName);
        case CanvasType::SceneLevelAlert:
            return findLevel(canvas_LevelSceneAlert, kLevelAlertCanvasName);
        case CanvasType::HelpUI:
            return canvas_HelpUI.Get();
        case CanvasType::DressUI:
            return canvas_DressUI.Get();
        case CanvasType::MainUI:
            return canvas_MainUI.Get();
        case CanvasType::Alert1:
            return canvas_Alert1.Get();
        case CanvasType::Alert2:
            return canvas_Alert2.Get();
        case CanvasType::Alert3:
            return canvas_Alert3.Get();
    }
    return nullptr;
}

Node* AlertMgr::GetBlackBg(AlertDim, bool blackBgFadeIn, Canvas& canvas) {
    Node& dim = GetWorld().CreateNode("BlackBg", &canvas.GetNode());
    auto& box = RectTransform::Of(dim);
    auto& image = dim.Add<Image>();
    image.color = {0, 0, 0, blackBgFadeIn ? 0.0f : kDimAlpha};
    dim.SetAsLastSibling();
    dim.SetLocalPosition(glm::vec3(0.0f));
    // Twice the stretched size about the middle: on a canvas 1000 wide it covers 2000, 500 beyond
    // either side.
    dim.SetLocalScale(2.0f);
    box.Stretch();
    box.SetPivot({0.5f, 0.5f});
    blackBgStack.emplace_back(&dim);
    return &dim;
}

// Takes the topmost dim whichever window asks, so a call for a window that has a dim must come
// exactly once.
void AlertMgr::CloseBlackBg(AlertDim blackBgShowHideType, float closeBlackMaskAlphaTime) {
    if (blackBgShowHideType == AlertDim::None) return;
    Node* dim = GetCurrentBlackBg();
    if (!dim || dim->Destroying()) return;
    if (auto* image = dim->Get<Image>()) {
        // The fade-in may still be running and would pull against the fade-out.
        TweenEx::KillTweensU(image);
        if (closeBlackMaskAlphaTime > 0) {
            TweenEx::FadeToU(image, 0, closeBlackMaskAlphaTime);
            // Destroyed after the same time as the fade takes. With a time of zero or less, or
            // without an image, it goes at once.
            GetWorld().DestroyAfter(*dim, closeBlackMaskAlphaTime);
            return;
        }
    }
    GetWorld().Destroy(*dim);
}

void AlertMgr::Update(float) {
    EventSystem* events = EventSystem::Current();
    if (events && events->BackPressedThisFrame()) OnBackKey();
}

void AlertMgr::OnBackKey() {
    // In a level, in a guide or while alerts are locked the key does nothing at all.
    if (Ask(gates.isInLevelScene, false) || Ask(gates.isInGuide, false) || Ask(gates.isBpGuide, false) ||
        Ask(gates.isStoryMapGuide, false) || lockAlertCount != 0)
        return;
    for (auto it = openAlertList.rbegin(); it != openAlertList.rend(); ++it) {
        BaseAlert* alert = it->Get();
        // Newest first; a window that does not support closing by this key is passed over, so one
        // beneath it may get the key.
        if (!alert || !alert->supportEscapeClose) continue;
        alert->OnEscape();
        // Has to leave the loop here: OnEscape may close the window, which changes openAlertList
        // and makes the iterator invalid.
        return;
    }
    // Reached when no listed window took the key. Pressing it again does not open a second leave
    // window, as Show refuses a name already listed.
    if (Ask(gates.isLoadDataFinish, true)) ShowAlert(std::string(kLeaveGameAlert));
}

}  // namespace vr

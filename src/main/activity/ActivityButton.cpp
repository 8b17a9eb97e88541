/*
 * Fills a slot with an activity's entry and passes its taps on. Init picks an address with
 * EntryPath, checks that the asset exists and has it instantiated under nodeRoot; OnEntryLoaded
 * then stores the references and runs the caller's callback. Taps reach the listeners through
 * OnClick, which first asks for a network if needInternet is set. That flag also switches on the
 * polling in Update, which calls ShowOffline when the connection comes or goes.
 */
#include "main/activity/ActivityButton.h"

#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/events/CupRankLogic.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(ActivityButton)

namespace {

// The addresses of one activity's entry: plain is the fallback wherever a themed address is empty.
struct EntryArt {
    ModuleType module;
    std::string_view plain;
    // By theme: Halloween, Thanksgiving, Christmas; empty for none.
    std::string_view themed[3];
};

// Only the cup rank's entry is shipped under these addresses; the other activities build their entries from the
// main screen's own templates, and a slot asked for one of them stays empty.
constexpr EntryArt kEntryArt[] = {
    {ModuleType::Spin, "Assets/Res/Prefabs/UI/MainScene/Spin/ActivityBtn", {}},
    {ModuleType::WaterChallenge, "Assets/Res/Prefabs_remote/UI/WaterChanlenge/ActivityBtn", {}},
    {ModuleType::Merge,
     "Assets/Res/Prefabs_remote/UI/Merge/ActivityBtn",
     {"Assets/Res/Prefabs_remote/UI/Merge_Halloween/ActivityBtn",
      "Assets/Res/Prefabs_remote/UI/Merge_Thanksgiving/ActivityBtn",
      "Assets/Res/Prefabs_remote/UI/Merge_Christmas/ActivityBtn"}},
    {ModuleType::BattlePass,
     "Assets/Res/Prefabs_remote/UI/BattlePass/ActivityBtn",
     {"Assets/Res/Prefabs_remote/UI/BattlePass_Halloween/ActivityBtn",
      "Assets/Res/Prefabs_remote/UI/BattlePass_Thanksgiving/ActivityBtn",
      "Assets/Res/Prefabs_remote/UI/BattlePass_Christmas/ActivityBtn"}},
    {ModuleType::SuperColor, "Assets/Res/Prefabs_remote/UI/SuperColor/ActivityBtn", {}},
    {ModuleType::NewFriendTask, "Assets/Res/Prefabs/UI/CommonUI/NewFriendTask/ActivityBtn", {}},
    {ModuleType::CupRank, "Prefabs_remote/UI/CupRank/ActivityBtn", {}},
    {ModuleType::RemoveAds, "Assets/Res/Prefabs/UI/MainScene/RemoveAds/ActivityBtn", {}},
};

}  // namespace

// Takes the first row for the module and prefers its themed address. With a theme value of 2 the
// index is 1, so Merge gives its Thanksgiving address, while Spin, whose themed list is empty,
// gives its plain one. A module without a row gives an empty string, which Init takes as "no
// entry".
std::string ActivityButton::EntryPath(ModuleType type, ActivityTheme theme) {
    for (const EntryArt& art : kEntryArt) {
        if (art.module != type) continue;
        const auto themeIndex = static_cast<int32_t>(theme) - 1;
        // The range check comes before the array access: a theme value of 0 gives index -1, and
        // values above 3 lie past the array. Both end at the plain address.
        if (themeIndex >= 0 && themeIndex < 3 && !art.themed[themeIndex].empty())
            return std::string(art.themed[themeIndex]);
        return std::string(art.plain);
    }
    return {};
}

void ActivityButton::Init(ModuleType type, ActivityTheme theme, Action callback) {
    if (isInited) {
        if (callback) callback();
        return;
    }
    // Set before the load begins, so a second call can't start a second load. The type and theme
    // of that later call are ignored, and its callback runs at once, even if the first entry is
    // still on its way.
    isInited = true;
    moduleType = type;
    activityTheme = theme;
    activityBtnPath.clear();
    activityNode = {};
    if (!activityBtn) activityBtn = Ref<ButtonEx>(GetNode().Get<ButtonEx>());
    if (ButtonEx* button = activityBtn.Get()) {
        // Handlers already attached to the button are dropped, leaving OnClick as the one way in.
        // Listeners from AddClickListener live in callback_ and are not touched, so they may be
        // added before or after Init.
        button->onClick = {};
        button->RemoveAllListeners();
        button->AddListener(OwnedCallback<>(*this, [this] { OnClick(); }));
    }
    // Without a root assigned, the entry goes directly under the slot's own node.
    if (!nodeRoot) nodeRoot = Ref<Node>(GetNode());
    activityBtnPath = EntryPath(type, theme);
    // Here and at the asset check below, the slot stays empty and callback does not run.
    if (activityBtnPath.empty()) return;
    if (!AddressU::IsAssetExist(activityBtnPath)) {
        Log::Info("activity entry '{}' is not shipped; the slot stays empty", activityBtnPath);
        return;
    }
    AssetUEx::Instantiate(
        *this, activityBtnPath, nodeRoot.Get(),
        InstanceCallback(*this, [this, callback = std::move(callback)](const std::string&, Node* entry) {
            OnEntryLoaded(entry, callback);
        }));
}

void ActivityButton::OnEntryLoaded(Node* entry, const Action& callback) {
    if (!entry) return;
    entry->SetAsFirstSibling();
    entry->SetName(std::string(kEntryName));
    // References that are already set are kept; just the missing ones are taken from the loaded
    // entry.
    if (!activityNode) activityNode = Ref<ActivityNode>(entry->Get<ActivityNode>());
    if (!btnObj) btnObj = Ref<Node>(*entry);
    // Runs once the references above are set, so the callback can use activityNode. The cup rank's
    // preview is applied after it and so has the last word on the labels it changes.
    if (callback) callback();
    if (moduleType != ModuleType::CupRank) return;
    needInternet = true;
    if (CupRankLogic::Instance().IsNeedShowPreviewBtn())
        if (ActivityNode* face = activityNode.Get()) face->SetCupRankPreviewBtn();
}

// Ids count up from 1 and are not reused, so an old id can't remove a newer listener.
int32_t ActivityButton::AddClickListener(Action action) {
    const int32_t id = nextListenerId_++;
    callback_.push_back({id, std::move(action)});
    return id;
}

void ActivityButton::RemoveClickListener(int32_t listenerId) {
    std::erase_if(callback_, [listenerId](const Listener& l) { return l.id == listenerId; });
}

// Asks the device for its network state at the tap itself, as isOffline may be up to
// kNetworkLookInterval old. Spin is let through without a network.
void ActivityButton::OnClick() {
    if (needInternet && moduleType != ModuleType::Spin && !DeviceU::IsNetworkAvailable()) {
        if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(kNoNetworkTextId));
        return;
    }
    // A listener may add or remove others: run the ones there were when the tap came.
    const std::vector<Listener> listeners = callback_;
    // Because this is the copy, a listener removed by an earlier one during the same tap still
    // runs, and one added during it waits for the next tap.
    for (const Listener& listener : listeners)
        if (listener.action) listener.action();
}

// refreshT starts at 0, so the first Update after needInternet is set looks at the network
// straight away, and later ones once per kNetworkLookInterval. ShowOffline is called just on a
// change; isOffline starts false, so an entry that loads while online keeps its "Offline" child as
// the prefab has it.
void ActivityButton::Update(float dt) {
    if (!needInternet) return;
    refreshT -= dt;
    if (refreshT > 0) return;
    refreshT = kNetworkLookInterval;
    const bool offline = !DeviceU::IsNetworkAvailable();
    if (offline == isOffline) return;
    isOffline = offline;
    ShowOffline(offline);
}

void ActivityButton::ShowOffline(bool offline) {
    // The child is looked up when first needed and then cached, which also means it is moved to
    // the end of its siblings just once. Without a loaded entry or such a child, nothing is shown.
    if (!offlineObj) {
        Node* entry = btnObj.Get();
        Node* found = entry ? entry->FindDeep(kOfflineName) : nullptr;
        if (!found) return;
        found->SetAsLastSibling();
        offlineObj = Ref<Node>(*found);
    }
    offlineObj->SetActive(offline);
}

}  // namespace vr

// The slot of an activity's entry: it loads the entry's art for the activity and its season's theme, names the
// loaded entry "ActivityBtn", and routes taps to its listeners, refusing them with a note while an entry that needs
// the network has none. Such an entry shows its "Offline" child while the device is offline.
#pragma once
#include "core/BaseMono.h"
#include "core/ModuleTypes.h"
#include "main/activity/ActivityNode.h"
#include "ui/widgets/ButtonEx.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class ActivityButton : public BaseMono {
    VR_COMPONENT(ActivityButton, BaseMono)
public:
    static constexpr std::string_view kEntryName = "ActivityBtn";
    static constexpr std::string_view kOfflineName = "Offline";
    static constexpr std::string_view kNoNetworkTextId = "2015004";
    static constexpr float kNetworkLookInterval = 1.0f;

    Ref<ButtonEx> activityBtn;
    Ref<Node> nodeRoot;
    Ref<ActivityNode> activityNode;
    Ref<Node> btnObj;
    VR_FIELDS(activityBtn, nodeRoot, activityNode, btnObj)

public:
    using Action = std::function<void()>;
    // The entry art of an activity in a theme; empty when the activity has none.
    static std::string EntryPath(ModuleType moduleType, ActivityTheme activityTheme);

    ModuleType moduleType = ModuleType::None;
    ActivityTheme activityTheme = ActivityTheme::None;
    std::string activityBtnPath;
    bool isInited = false;
    bool needInternet = false;
    bool isOffline = false;
    float refreshT = 0;
    Ref<Node> offlineObj;

    // Loads the entry once and runs callback when it has come; a later call only runs callback.
    void Init(ModuleType type, ActivityTheme theme, Action callback);
    // Listeners are told apart by the id this returns.
    int32_t AddClickListener(Action action);
    void RemoveClickListener(int32_t listenerId);
    void OnClick();

protected:
    void Update(float dt) override;

private:
    void OnEntryLoaded(Node* entry, const Action& callback);
    void ShowOffline(bool offline);
    struct Listener {
        int32_t id = 0;
        Action action;
    };
    std::vector<Listener> callback_;
    int32_t nextListenerId_ = 1;
};

}  // namespace vr

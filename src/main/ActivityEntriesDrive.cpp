// The gallery pictures an activity's entry where the main screen puts it, in the slot of its column, built there as
// the main screen builds an entry when its activity opens and with a countdown to the activity's end; the face that
// every entry shares is pictured on the merge board's entry, and the cup contest's slot loads its art as the main
// screen has it load, which is where that art is pictured. An entry without a face (the weekend sale's, the endless
// gifts') counts down on its plate as the main screen has it. The water challenge's entry wears its ripple of bubbles
// as the main screen gives it one, and each device tier's ripple is pictured on it once its bubbles have risen.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/MainSceneUI.h"
#include "main/activity/ActivityButton.h"
#include "main/activity/ActivityNode.h"
#include "main/activity/ActivityParts.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/TimeLabels.h"

#include <array>
#include <string_view>
#include <utility>

namespace vr {
namespace {

constexpr std::string_view kFace = "EntryFace";
constexpr std::string_view kFaceShownOn = "MergeBtn";
// An activity that ends in three days.
constexpr int64_t kEndsIn = 3LL * 24 * 3600 * 1000;
// The entry has loaded and its countdown has been written.
constexpr double kEntryShown = 0.5;

struct Slot {
    std::string_view stem;
    Ref<Node> MainSceneUI::*root;
    bool leftColumn;
    // An entry that is a slot loading its activity's art, as the cup contest's is; None for one that is its art.
    ModuleType loads = ModuleType::None;
};

// The entries by the start of their template's name, each with its slot.
constexpr std::array kSlots = {
    Slot{"BattlePass", &MainSceneUI::battlePassBtnRoot, false},
    Slot{"Merge", &MainSceneUI::mergeBtnRoot, true},
    Slot{"Endless", &MainSceneUI::endlessBtnRoot, false},
    Slot{"Weekend", &MainSceneUI::weekendBtnRoot, false},
    Slot{"SuperColorBtn", &MainSceneUI::superColorBtnRoot, false},
    Slot{"WaterChallengeBtn", &MainSceneUI::waterChallengeBtnRoot, true},
    Slot{"CupRankBtn", &MainSceneUI::CupRankBtnRoot, true, ModuleType::CupRank},
};

// The ripple that the main screen puts on the water challenge's entry, in each device tier's folder.
constexpr std::string_view kWaterFolders = "Prefabs_remote/UI/WaterChallenge_";
constexpr std::string_view kRipple = "WaterChallengeEntranceEffect";
constexpr std::string_view kRippleRoot = "EntranceSpineRoot";
constexpr double kRippleShown = 1.5;

bool IsRipple(const std::string& address) {
    return address.starts_with(kWaterFolders) && address.ends_with(std::string("/") + std::string(kRipple));
}

// The new player's tasks, whose entry holds its face inside.
constexpr std::string_view kNewFriendTask = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskBtn";
constexpr std::string_view kInnerFace = "Root/ActivityBtn";
constexpr Slot kNewFriendTaskSlot{"NewFriendTaskBtn", &MainSceneUI::newFriendTaskBtnRoot, true};

// The entry the gallery built, to take down again.
struct Built {
    Ref<Node> entry;
    const Slot* slot = nullptr;
    std::string path;
};

Built& Current() { return CoreState::Current().Store<Built>(); }

MainSceneUI* MainScreen() {
    AlertMgr* mgr = AlertMgr::Instance();
    return mgr ? mgr->GetAlert<MainSceneUI>(std::string(MainSceneUI::kPath)) : nullptr;
}

// The entry's template that the main screen builds for an address: the address itself, the merge board's entry for
// the shared face, the cup contest's slot for the art it loads; empty for an address that is no entry.
std::string EntryBuilt(const std::string& address) {
    const std::string folder(MainSceneUI::kActivityButtonFolder);
    if (address == ActivityButton::EntryPath(ModuleType::CupRank, ActivityTheme::None)) return folder + "CupRankBtn";
    if (address == kNewFriendTask) return address;
    if (IsRipple(address)) return folder + "WaterChallengeBtn";
    if (!address.starts_with(folder)) return {};
    return address.substr(folder.size()) == kFace ? folder + std::string(kFaceShownOn) : address;
}

const Slot* SlotOf(const std::string& entry) {
    if (entry == kNewFriendTask) return &kNewFriendTaskSlot;
    const std::string name = entry.substr(entry.rfind('/') + 1);
    for (const Slot& slot : kSlots)
        if (name.starts_with(slot.stem)) return &slot;
    return nullptr;
}

// An entry with no face of its own (the weekend sale's, the endless gifts'), whose plate's countdown the main screen
// writes itself: counted down to the activity's end as it is there.
void CountDownOnItsPlate(Node& entry) {
    for (Text_Time* countdown : entry.GetAllInChildren<Text_Time>()) countdown->SetEndTime(TimeU::Now() + kEndsIn);
}

std::optional<double> Open(const std::string& address) {
    const std::string entry = EntryBuilt(address);
    const Slot* slot = entry.empty() ? nullptr : SlotOf(entry);
    MainSceneUI* screen = MainScreen();
    if (!slot || !screen) return std::nullopt;
    Current() = {{}, slot, entry};
    const ModuleType loads = slot->loads;
    const bool water = slot->root == &MainSceneUI::waterChallengeBtnRoot;
    const std::string ripple = IsRipple(address) ? address
                               : water           ? PathU::GetWaterChallengePrefebPath(kRipple, true)
                                                 : std::string();
    screen->BuildActivityBtn((screen->*slot->root).Get(), Current().path, slot->leftColumn,
                             [loads, ripple](Node& entry) {
                                 Current().entry = Ref<Node>(entry);
                                 if (Node* root = ripple.empty() ? nullptr : entry.FindDeep(kRippleRoot))
                                     AddressU::GetTemplates().InstantiateNow(ripple, root);
                                 Node* faceNode = entry.Get<ActivityNode>() ? &entry : entry.Find(kInnerFace);
                                 if (auto* face = faceNode ? faceNode->Get<ActivityNode>() : nullptr)
                                     face->SetEndLessTime(TimeU::Now() + kEndsIn);
                                 else if (!entry.Get<MessageNode>())
                                     CountDownOnItsPlate(entry);
                                 // The water challenge's entry counts its round down on a message plate of its own.
                                 if (auto* message = entry.Get<MessageNode>()) {
                                     message->SetTimeText();
                                     message->SetEndTime_AllowOverTime(TimeU::Now() + kEndsIn);
                                 }
                                 auto* loading = entry.Get<ActivityButton>();
                                 if (!loading || loads == ModuleType::None) return;
                                 loading->Init(loads, ActivityTheme::None, [button = Ref<ActivityButton>(*loading)] {
                                     ActivityButton* loaded = button.Get();
                                     if (ActivityNode* face = loaded ? loaded->activityNode.Get() : nullptr)
                                         face->SetEndLessTime(TimeU::Now() + kEndsIn);
                                 });
                             });
    return IsRipple(address) ? kRippleShown : kEntryShown;
}

void Close() {
    Built built = std::exchange(Current(), {});
    MainSceneUI* screen = MainScreen();
    if (!screen || !built.slot) return;
    screen->DestroyActivityBtn((screen->*built.slot->root).Get(), built.entry.Get(), built.path,
                               built.slot->leftColumn);
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("an activity's entry in its column", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr

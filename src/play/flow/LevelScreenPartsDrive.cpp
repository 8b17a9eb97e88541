// The gallery pictures what the level's own screen shows only in a level, in a level played for it: the first
// level's guide over its board, as the level opens it for a new player; the new element's window of the level that
// introduces one, as the level opens it when that level is the player's newest; the heroine's head in the top bar of
// the level screen, where the screen puts the variant that the device's tier picks; the booster buttons in its
// bottom bar, as a new player sees them, locked until their levels; and the game's name as a won level's celebration
// brings it in over the board.
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/World.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelScene.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "ui/AlertMgr.h"

#include <array>
#include <utility>
#include <vector>

namespace vr {
namespace {

constexpr std::string_view kGuideLevel = "1";
constexpr int32_t kNewElementLevel = 4;
constexpr std::string_view kNewElementLevelName = "4";
constexpr std::string_view kPlainLevel = "5";
constexpr std::string_view kNewElementWindow = "Prefabs/UI/LevelScene/UnlockElement/UnlockElementAlert";
constexpr std::string_view kBoosterButton = "Prefabs/UI/LevelScene/Main/LevelBoosterButton";
constexpr std::string_view kWinLogo = LevelDoneCongratulateAlert::kLogoPath;

// The guide's dark has come over the board and the glove has begun; the new element's window has popped in; the
// head has swayed into its frame in the top bar, the buttons stand in the bottom one.
constexpr double kGuideShown = 1.0;
constexpr double kWindowShown = 1.0;
constexpr double kBarsShown = 0.5;
// The celebration's ribbons have come and the name has swung in.
constexpr double kCelebrating = 1.2;

// Whether the picture opened a window (the guide is the level's own), and the player's highest level before the new
// element's window made the level hers.
struct Opened {
    bool window = false;
    bool levelHeld = false;
    int32_t levelBefore = 0;
};

Opened& Current() { return CoreState::Current().Store<Opened>(); }

// The level opens its guide by itself once its board is ready.
bool GuideComing() { return GuideMgr::IsGuideEnable(); }

bool OpenNewElement() {
    Engine* engine = CoreState::Current().GetEngine();
    LevelScene* scene = engine ? engine->GetWorld().SceneRoot().GetInChildren<LevelScene>() : nullptr;
    if (!scene) return false;
    PlayerData& player = PlayerData::Instance();
    Current() = {true, true, player.MaxUnlockLevelId()};
    player.SetMaxUnlockLevelId(kNewElementLevel);
    scene->ShowUnlockElementAlert();
    return true;
}

// The head of the variant asked for, in the top bar's holder over its backing, in place of the one the screen made.
bool PutHead(const std::string& address) {
    constexpr std::string_view kHead = "RoleAnimation";
    LevelSceneUI* screen = LevelSceneUI::Instance();
    Node* holder = screen ? screen->topHubHeadRoot.Get() : nullptr;
    if (!holder) return false;
    std::vector<Node*> made;
    for (const auto& child : holder->Children())
        if (child->Name() == kHead) made.push_back(child.get());
    for (Node* child : made) holder->GetWorld().DestroyImmediate(*child);
    return AddressU::GetTemplates().InstantiateNow(address, holder) != nullptr;
}

// A won level's celebration, which brings the game's name in over the board.
bool Celebrate() {
    LevelSceneUI* screen = LevelSceneUI::Instance();
    if (!screen) return false;
    screen->ShowLevelDoneCongratulateAlert();
    Current().window = true;
    return true;
}

struct LevelPart {
    std::string_view address;
    std::string_view level;
    double shown;
};

constexpr std::array kLevelParts = {
    LevelPart{GuideMgr::kGuideView, kGuideLevel, kGuideShown},
    LevelPart{kNewElementWindow, kNewElementLevelName, kWindowShown},
    LevelPart{LevelSceneUI::kRoleHeadHigh, kPlainLevel, kBarsShown},
    LevelPart{LevelSceneUI::kRoleHeadLow, kPlainLevel, kBarsShown},
    LevelPart{kBoosterButton, kPlainLevel, kBarsShown},
    LevelPart{kWinLogo, kPlainLevel, kCelebrating},
};

const LevelPart* Find(const std::string& address) { return DriveRegistry::RowOf(kLevelParts, address); }

std::string LevelOf(const std::string& address) { return DriveRegistry::LevelOfRow(kLevelParts, address); }

std::optional<double> Open(const std::string& address) {
    const LevelPart* part = Find(address);
    if (!part || !LevelSceneUI::Instance()) return std::nullopt;
    bool shown = false;
    if (address == GuideMgr::kGuideView)
        shown = GuideComing();
    else if (address == kNewElementWindow)
        shown = OpenNewElement();
    else if (address == kBoosterButton)
        shown = !LevelSceneUI::Instance()->levelBoosterList.empty();
    else if (address == kWinLogo)
        shown = Celebrate();
    else
        shown = PutHead(address);
    if (!shown) return std::nullopt;
    return part->shown;
}

// The new element's window and the celebration are closed from outside, as the level's windows are; the guide stays
// the level's, whose leaving takes it away unfinished.
void Close() {
    const Opened opened = std::exchange(Current(), {});
    if (!opened.window) return;
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert();
    if (opened.levelHeld) PlayerData::Instance().SetMaxUnlockLevelId(opened.levelBefore);
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("what the level's screen shows in a level",
                                    {.open = Open, .close = Close, .level = LevelOf});
    return true;
}();

}  // namespace
}  // namespace vr

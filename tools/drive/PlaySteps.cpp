#include "PlaySteps.h"

#include "DriveSession.h"
#include "PlayBot.h"
#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/Loading_New.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vr {
namespace {

// A level read from a file is played under this id, which no shipped level has. It is a real choice of level: the game
// reads 0 as none chosen and plays the highest unlocked level instead, and a level won under an id other than the
// highest unlocked one unlocks nothing, so a file played for a look leaves the player's progress as it was.
constexpr int32_t kFileLevelId = 9999;
constexpr double kOpenLimit = 60;
// Frames over which a swipe moves the pointer. The board takes a swap once the finger is a quarter of a cell away:
// with nine frames that lies between the second frame and the third, never on one, where the rounding of the screen's
// own pixels would decide on which frame the swap starts, and so the rest of the game.
constexpr int kSwipeFrames = 9;

bool ToInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// A level file's text: by its path on the disk when it names a .json file (from the script's folder when relative),
// so that a script can play a level kept beside it and never shipped; else by its address among the assets.
bool ReadLevelFile(const DriveSession& session, const std::string& name, std::string& text, std::string& error) {
    std::filesystem::path path(name);
    if (path.extension() == ".json") {
        if (path.is_relative()) path = session.ScriptFolder() / path;
        std::ifstream in(path, std::ios::binary);
        if (!in) return Fail(error, "no level file " + path.string());
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    auto asset = std::dynamic_pointer_cast<const TextAsset>(AddressU::LoadAsset_Sync(name, AssetKind::Text));
    if (!asset) return Fail(error, "no level file " + name);
    text = asset->text;
    return true;
}

bool CacheLevelFile(const DriveSession& session, const std::string& name, int32_t levelId, std::string& error) {
    std::string text;
    if (!ReadLevelFile(session, name, text, error)) return false;
    auto parsed = Json::Parse(text);
    // Told as the game tells a level file of its own that does not parse.
    if (!parsed) Log::Error("the level file {} cannot be read: line {}: {}", name, parsed.line, parsed.error);
    auto level = parsed ? LevelConfig::TryLoadLevelConfig(*parsed.value, levelId, name) : nullptr;
    if (!level) return Fail(error, name + " is not a level the game can read");
    ConfigMgr::Instance().levelConfigDic[levelId] = level;
    return true;
}

// The launch and any switch still under way finish first, as they would before a player could choose a level: the
// launch reads the level cache afresh, so a level file cached before it would be lost.
void WaitForLaunch(DriveSession& session) {
    SceneMgr* scenes = SceneMgr::Instance();
    const int frames = DriveSession::FramesIn(kOpenLimit);
    for (int i = 0; i < frames && scenes && (scenes->isSceneLoading || !GameMgr::isLaunchScene_Closed()); ++i)
        session.Frames(1);
}

bool Play(DriveSession& session, const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) return Fail(error, "play LEVEL-OR-FILE");
    return PlayLevel(session, args[0], error);
}
}  // namespace

bool ReachAndRelaunch(DriveSession& session, int level, std::string& error) {
    constexpr double kLaunchLimit = 120;
    const auto* reach = DriveRegistry::FindStep("reach");
    if (!reach) return Fail(error, "the game has no reach step");
    for (int i = 0; i < DriveSession::FramesIn(kLaunchLimit); ++i) {
        if (DriveRegistry::State({"scene"})["scene"].Text() == "MainScene") break;
        session.Frames(1);
    }
    if (!(*reach)({std::to_string(level)}, error)) return false;
    session.Stop();
    return session.Start(error);
}

int LevelNumberOfFile(const std::string& file) {
    int number = 0;
    return ToInt(std::filesystem::path(file).stem().string(), number) && number >= 1 ? number : 0;
}

bool PlayLevel(DriveSession& session, const std::string& levelOrFile, std::string& error, int fileLevelId) {
    int levelId = 0;
    WaitForLaunch(session);
    if (!ToInt(levelOrFile, levelId)) {
        levelId = fileLevelId > 0 ? fileLevelId : kFileLevelId;
        if (!CacheLevelFile(session, levelOrFile, levelId, error)) return false;
    } else if (levelId < 1) {
        return Fail(error, "play wants a level number from 1, or a level file");
    }
    return OpenLevel(session, levelId, error);
}

namespace {

// The level's start window, opened as the map's start button opens it, once the level's configuration is known.
GameStartAlert* OpenStartWindow(DriveSession& session, int levelId, std::string& error) {
    std::shared_ptr<LevelConfig> config;
    bool answered = false;
    ConfigMgr::Instance().GetLevelConfig(levelId, [&](std::shared_ptr<LevelConfig> level) {
        config = std::move(level);
        answered = true;
    });
    const int frames = DriveSession::FramesIn(kOpenLimit);
    for (int i = 0; i < frames && !answered; ++i) session.Frames(1);
    if (!config) {
        Fail(error, fmt::format("level {} has no configuration", levelId));
        return nullptr;
    }
    // A window under the loading screen takes no press.
    for (int i = 0; i < frames; ++i) {
        Loading_New* loading = Loading_New::Instance();
        if (!loading || !loading->GetNode().ActiveInHierarchy()) break;
        session.Frames(1);
    }
    GameStartAlert::Open(config, false);
    for (int i = 0; i < frames; ++i) {
        AlertMgr* alerts = AlertMgr::Instance();
        auto* window = alerts ? alerts->GetAlert<GameStartAlert>(std::string(GameStartAlert::kPath)) : nullptr;
        // Pressable once it is listed for this level: the play step taps its button where it stands, through the
        // real input path, whatever its open animation's scale. Its root keeps the scale that fits it to the screen,
        // below 1 on a 4:3 tablet, which a wait for a root at full size never saw.
        if (window && window->levelId == levelId) return window;
        session.Frames(1);
    }
    Fail(error, fmt::format("the start window of level {} did not open in {} s", levelId, kOpenLimit));
    return nullptr;
}

// Presses the start window's play button through the real input path.
bool PressPlay(DriveSession& session, GameStartAlert& window, std::string& error) {
    ButtonEx* play = window.playButton && window.playButton->GetNode().ActiveInHierarchy()
                         ? window.playButton.Get()
                         : window.playSmallButton.Get();
    glm::vec2 point;
    if (!play || !session.ScreenPointOf(play->GetNode(), point)) return Fail(error, "the start window shows no play");
    session.Tap(point);
    return true;
}

}  // namespace

bool WaitForLevelEnd(DriveSession& session, std::string& error) {
    const LevelLogic* level = LevelLogic::Instance();
    if (!level) return true;
    const bool over = level->gameStatus() == LevelGameStatus::Over || LevelTargetMgr::IsAllLevelTargetFinish(false) ||
                      LevelSceneMgr::getRemainStep_IncludeExtra() <= 0;
    if (!over) return true;
    const int frames = DriveSession::FramesIn(kOpenLimit);
    for (int i = 0; i < frames; ++i) {
        AlertMgr* alerts = AlertMgr::Instance();
        if (alerts && alerts->IsAnyAlertOpening()) return true;
        session.Frames(1);
        level = LevelLogic::Instance();
        if (!level) return true;
    }
    return Fail(
        error, fmt::format("the level showed no end window in {} s (state {}, {} moves left, goals {}met; "
                           "congratulated {}, bonus over {}, end over {}, goals flying {}, repairing {}, specials "
                           "going off {}, collections flying {})",
                           kOpenLimit, EnumName(level->gameStatus()), LevelSceneMgr::getRemainStep_IncludeExtra(),
                           LevelTargetMgr::IsAllLevelTargetFinish(false) ? "" : "not ", level->LevelDoneCongratulateEnd,
                           level->isNormalAwardTimeEnd, level->isFinalAwardTimeEnd, level->movingGoals,
                           level->IsRepairingMap(), GameMgr::totalActivatingpecialDestroySCount(),
                           GameMgr::AnimCollectingCount()));
}

bool OpenLevel(DriveSession& session, int levelId, std::string& error) {
    SceneMgr* scenes = SceneMgr::Instance();
    if (!scenes) return Fail(error, "the game has no scene manager yet");
    const int frames = DriveSession::FramesIn(kOpenLimit);
    WaitForLaunch(session);
    // From a level, the level being left stays playable until the switch begins: wait for the new one.
    const LevelLogic* leaving = LevelLogic::Instance();
    if (!WaitForLevelEnd(session, error)) return false;
    GameStartAlert* window = OpenStartWindow(session, levelId, error);
    if (!window || !PressPlay(session, *window, error)) return false;
    bool switched = leaving == nullptr;
    for (int i = 0; i < frames; ++i) {
        LevelLogic* logic = LevelLogic::Instance();
        switched = switched || scenes->isSceneLoading || logic != leaving;
        Loading_New* loading = Loading_New::Instance();
        const bool covered = loading && loading->GetNode().ActiveInHierarchy();
        if (switched && logic && logic->isPlayable() && !scenes->isSceneLoading && !covered) return true;
        session.Frames(1);
    }
    return Fail(error, fmt::format("level {} did not become playable in {} s", levelId, kOpenLimit));
}

bool CellScreenPoint(DriveSession& session, int row, int col, glm::vec2& out, std::string& error) {
    LevelLogic* logic = LevelLogic::Instance();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (!camera || !logic->levelConfig) return Fail(error, "no level is being played");
    if (row < 0 || col < 0 || row >= logic->levelConfig->mapRow || col >= logic->levelConfig->mapCol)
        return Fail(error, fmt::format("cell {} {} is outside the board", row, col));
    const glm::vec2 world(MapU::GetTilePosition(TileU::GetIndex(row, col)));
    out = camera->WorldToScreen(world, session.GetApp().GetEngine().ScreenSize());
    return true;
}

bool WaitForGuideStep(DriveSession& session) {
    // A board step shows a second after the board has settled, and its window a frame after it was chosen.
    constexpr double kGuideLimit = 5;
    for (int i = 0; i < DriveSession::FramesIn(kGuideLimit); ++i) {
        if (!GuideStepPending()) return true;
        session.Frames(1);
    }
    return !GuideStepPending();
}

bool TapCell(DriveSession& session, int row, int col, std::string& error) {
    glm::vec2 at;
    if (!CellScreenPoint(session, row, col, at, error)) return false;
    session.Tap(at);
    return true;
}

bool SwipeCells(DriveSession& session, const BotSwap& swap, std::string& error) {
    glm::vec2 from, to;
    if (!CellScreenPoint(session, swap.row, swap.col, from, error) ||
        !CellScreenPoint(session, swap.row2, swap.col2, to, error))
        return false;
    session.Drag(from, to, kSwipeFrames);
    return true;
}

namespace {

bool CellPoint(DriveSession& session, const std::string& rowText, const std::string& colText, glm::vec2& out,
               std::string& error) {
    int row = 0, col = 0;
    if (!ToInt(rowText, row) || !ToInt(colText, col)) return Fail(error, "a cell is ROW COL, two numbers");
    return CellScreenPoint(session, row, col, out, error);
}

// Plays the bot's moves until the level is over, none is left, or the moves are made: the move that does most for
// the open goals, a special when nothing else is left; a tutorial step on the board has its own move made, as a
// player following it would.
bool Autoplay(DriveSession& session, const std::vector<std::string>& args, std::string& error) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig || !logic->isPlayable()) return Fail(error, "no level is being played");
    int moves = LevelSceneMgr::getRemainStep_IncludeExtra();
    if (args.size() > 1 || (args.size() == 1 && (!ToInt(args[0], moves) || moves < 0)))
        return Fail(error, "autoplay [MOVES]");
    for (int made = 0; made < moves; ++made) {
        logic = LevelLogic::Instance();
        if (!logic || logic->gameStatus() != LevelGameStatus::Start) return true;
        if (!WaitForGuideStep(session)) return Fail(error, "a guide step was chosen but never came up");
        BotSwap move;
        if (!GuidedMove(move) && !ChooseSwap(*logic->levelConfig, session.BotRandom(), move)) return true;
        if (!(move.tap ? TapCell(session, move.row, move.col, error) : SwipeCells(session, move, error))) return false;
        if (!session.Settle()) return Fail(error, fmt::format("the board did not settle after move {}", made + 1));
    }
    return true;
}

bool StartStep(DriveSession& session, const std::vector<std::string>& args, std::string& error) {
    int levelId = 0;
    if (args.size() != 1 || !ToInt(args[0], levelId) || levelId < 1) return Fail(error, "start LEVEL");
    WaitForLaunch(session);
    return OpenStartWindow(session, levelId, error) != nullptr;
}

bool TapTile(DriveSession& session, const std::vector<std::string>& args, std::string& error) {
    glm::vec2 at;
    if (args.size() != 2) return Fail(error, "tap-tile R C");
    if (!CellPoint(session, args[0], args[1], at, error)) return false;
    session.Tap(at);
    return true;
}

bool Swipe(DriveSession& session, const std::vector<std::string>& args, std::string& error) {
    glm::vec2 from, to;
    if (args.size() != 4) return Fail(error, "swipe R C R C");
    if (!CellPoint(session, args[0], args[1], from, error) || !CellPoint(session, args[2], args[3], to, error))
        return false;
    session.Drag(from, to, kSwipeFrames);
    return true;
}

struct PlayStep {
    const char* name;
    const char* usage;
    bool (*run)(DriveSession& session, const std::vector<std::string>& args, std::string& error);
};

constexpr PlayStep kPlaySteps[] = {
    {"play",
     "play LEVEL-OR-FILE: opens a level (a number, a level file's address, or the path of a .json level file "
     "from the script's folder) through its start window "
     "once the launch is over, and returns when its board takes input",
     &Play},
    {"start", "start LEVEL: opens a level's start window and returns once it can be pressed", &StartStep},
    {"tap-tile", "tap-tile R C: taps a cell of the board, counted from the top left", &TapTile},
    {"swipe", "swipe R C R C: swipes from one cell of the board to another", &Swipe},
    {"autoplay",
     "autoplay [MOVES]: plays the bot's moves (the one that does most for the open goals, a special when "
     "nothing else is left) until the level is over, none is left or MOVES are made",
     &Autoplay},
};

}  // namespace

bool RunPlayStep(DriveSession& session, const std::string& step, const std::vector<std::string>& args,
                 std::string& error, bool& handled) {
    for (const PlayStep& play : kPlaySteps) {
        if (step != play.name) continue;
        handled = true;
        return play.run(session, args, error);
    }
    handled = false;
    return false;
}

std::vector<std::pair<std::string, std::string>> PlayStepUsages() {
    std::vector<std::pair<std::string, std::string>> usages;
    for (const PlayStep& play : kPlaySteps) usages.emplace_back(play.name, play.usage);
    return usages;
}

}  // namespace vr

#include "Soak.h"

#include "DriveSession.h"
#include "LogTap.h"
#include "PlayBot.h"
#include "PlaySteps.h"
#include "app/ConfigMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "elements/ElementSprite.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/windows/UnlockElementAlert.h"
#include "play/specials/SpecialSprite.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/ButtonEx.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace vr {
namespace {

namespace fs = std::filesystem;

// A piece further than this from its cell's centre, in board units, is drawn on the wrong cell.
constexpr float kOffCell = 0.02f;
// Game seconds a move may take to settle, cascades and all.
constexpr double kSettleLimit = 60;
// A play stops after this many swaps whatever the level's moves say, so that a fault cannot loop for ever.
constexpr int kMaxSwaps = 200;
// Game seconds for a new piece's unlock window to open, show its close control and go once tapped.
constexpr double kUnlockWindowLimit = 20;

// Runs frames until `done`, at most `limit` game seconds; whether it came.
template <typename Done>
bool FramesUntil(DriveSession& session, double limit, Done done) {
    for (int i = 0; i < DriveSession::FramesIn(limit); ++i) {
        if (done()) return true;
        session.Frames(1);
    }
    return done();
}

// The newest level of a player who has just unlocked it introduces its new piece in a window over the board, which
// takes every touch until it goes: the player reads it and taps it away once its close control shows. Nothing to do
// on a level that brings none.
bool CloseUnlockWindow(DriveSession& session, std::string& error) {
    const auto fail = [&error](std::string_view what) {
        error = what;
        return false;
    };
    const auto introducing = [] {
        const LevelLogic* logic = LevelLogic::Instance();
        return logic && logic->isShowNewElement;
    };
    if (!introducing()) return true;
    const auto closeControl = []() -> ButtonEx* {
        AlertMgr* alerts = AlertMgr::Instance();
        auto* window = alerts ? alerts->GetAlert<UnlockElementAlert>(std::string(UnlockElementAlert::kPath)) : nullptr;
        ButtonEx* close = window ? window->closeBtn.Get() : nullptr;
        return close && close->GetNode().ActiveInHierarchy() && close->IsInteractable() ? close : nullptr;
    };
    if (!FramesUntil(session, kUnlockWindowLimit, [&] { return closeControl() != nullptr; }))
        return fail("the new piece's unlock window never showed its close control");
    glm::vec2 at;
    if (!session.ScreenPointOf(closeControl()->GetNode(), at)) return fail("the unlock window is off screen");
    session.Tap(at);
    if (!FramesUntil(session, kUnlockWindowLimit, [&] { return !introducing(); }))
        return fail("the new piece's unlock window did not close when tapped");
    return true;
}

// The draw that puts a new player in a layout group of the first levels.
constexpr const char* kLayoutDraw = "LevelTest01Group";
// A draw's group is the half of ten thousand its last four digits fall in.
constexpr int64_t kGroupSpan = 10'000;
constexpr int64_t kGroupHalf = kGroupSpan / 2;

// Waits for the launch to draw the new player's layout group, as every launch does on the way to the main screen,
// and moves that draw into `group`, keeping its other digits: the random source stands where it would for any
// player, and only the layout that the player's levels read changes. The save keeps the player's own draw: the soak
// plays once on each launch.
bool JoinLayoutGroup(DriveSession& session, int group, std::string& error) {
    constexpr double kDrawLimit = 120;
    if (DebugMgr::IsDevMode() && group != 0) {
        error = "a developer build plays the first layouts alone";
        return false;
    }
    if (!FramesUntil(session, kDrawLimit, [] { return DebugData::DrawnABGroup(kLayoutDraw).has_value(); })) {
        error = "the launch drew no layout group";
        return false;
    }
    int64_t& drawn = DebugData::Instance().randomLongMap[kLayoutDraw];
    drawn = drawn - drawn % kGroupSpan + drawn % kGroupHalf + group * kGroupHalf;
    return true;
}

bool ParseNumber(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Keeps the first error the game logged since the last `Mark`, so that a fault told on the soak's line says what
// went wrong even when nobody kept the log; every line is passed on as before.
class FirstError {
public:
    void Mark() {
        tap_.Locked([this] { first_.clear(); });
    }
    std::string Since() {
        return tap_.Locked([this] { return first_; });
    }

private:
    void Watch(LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && first_.empty()) first_ = message;
    }

    std::string first_;
    LogTap tap_{[this](LogLevel level, std::string_view message) { Watch(level, message); }};
};

struct LevelTally {
    int plays = 0;
    int wins = 0;
    int faults = 0;
    // What each fault was: its seed and move, and the first error the game logged in that run, if any.
    std::vector<std::string> faultNotes;
    double movesLeft = 0;  // summed over wins
    int difficulty = 0;    // the level's tag and moves, as its file gives them
    int moves = 0;
    // Plays that read the level's second layout, as a release build's player of that layout group does: the line
    // then mixes the two, and gives the last play's tag and moves.
    int secondLayout = 0;
    std::vector<int> wonIn;  // by seed: the moves the win took, 0 for a play that was not won
};

class Soaker {
public:
    Soaker(DriveSession& session, int seed, int moves, FirstError& errors)
        : session_(session), seed_(seed), moves_(moves), random_(static_cast<uint32_t>(seed)), errors_(errors) {}

    // Plays the level from its start window to its end window; an error logged at any time of it is a fault of the
    // play, told once.
    void Play(const std::string& level, LevelTally& tally) {
        level_ = level;
        move_ = 0;
        ++tally.plays;
        tally.wonIn.push_back(0);
        // Marks the log, so that what a play logs can be told apart from the plays before it.
        Log::Info("soak: level {}, seed {}", level, seed_);
        const int64_t errors = Log::ErrorCount();
        const int faults = tally.faults;
        PlayMoves(tally);
        std::string error;
        if (tally.faults == faults && !WaitForLevelEnd(session_, error)) Fault(tally, error);
        if (tally.faults == faults && Log::ErrorCount() != errors)
            Fault(tally, fmt::format("the play logged {} error(s) outside its moves", Log::ErrorCount() - errors));
    }

    // An error logged since `before` by the game launching or closing around the play is a fault of the play.
    void CountErrorsSince(int64_t before, const std::string& level, std::string_view when, LevelTally& tally) {
        level_ = level;
        move_ = 0;
        if (Log::ErrorCount() != before)
            Fault(tally, fmt::format("the game logged {} error(s) {}", Log::ErrorCount() - before, when));
    }

private:
    void PlayMoves(LevelTally& tally) {
        std::string error;
        // A level's file plays as the level its name says it is, as the game plays that level by its number: its
        // tutorial steps, its new piece's window and the activities' gates hang on the number.
        if (!PlayLevel(session_, level_, error, LevelNumberOfFile(level_))) return Fault(tally, error);
        if (!CloseUnlockWindow(session_, error)) return Fault(tally, error);
        // The level takes input while its start boosters may still be flying in: a player waits for them.
        if (!session_.Settle(kSettleLimit))
            return Fault(tally, "the board did not settle after it opened: " + BusyCells());
        if (LevelLogic* logic = LevelLogic::Instance(); logic && logic->levelConfig) {
            tally.difficulty = static_cast<int>(logic->levelConfig->levelDifficultyType);
            tally.moves = logic->levelConfig->stepLimit;
            if (int number = 0; ParseNumber(level_, number) && !ConfigMgr::IsNeedUseLevelConfigGroup0(number))
                ++tally.secondLayout;
            // Before the first move nothing has read the moves but the counter, so the play goes on as one with
            // that many moves in its file would.
            if (moves_ > 0) logic->levelConfig->stepLimit = moves_;
        }
        for (move_ = 1; move_ <= kMaxSwaps; ++move_) {
            LevelLogic* logic = LevelLogic::Instance();
            if (!logic || !logic->levelConfig) return;
            // The level screen ends the level as the last goal lands; the moves may run out with the goals met too.
            if (logic->overType == LevelGameOverType::Success || LevelTargetMgr::IsAllLevelTargetFinish(false))
                return Won(tally);
            if (logic->gameStatus() != LevelGameStatus::Start) return;
            const int steps = LevelSceneMgr::getRemainStep_IncludeExtra();
            if (steps <= 0) return;
            if (!WaitForGuideStep(session_)) return Fault(tally, "a guide step was chosen but never came up");
            BotSwap swap;
            if (!GuidedMove(swap) && !ChooseSwap(*logic->levelConfig, random_, swap))
                return Fault(tally, "the board has no swap left");
            const int64_t errors = Log::ErrorCount();
            if (!(swap.tap ? TapCell(session_, swap.row, swap.col, error) : SwipeCells(session_, swap, error)))
                return Fault(tally, error);
            if (!session_.Settle(kSettleLimit)) return Fault(tally, "the board did not settle: " + BusyCells());
            if (Log::ErrorCount() != errors) return Fault(tally, "the move logged an error");
            if (!CheckBoard(error)) return Fault(tally, error);
            if (LevelSceneMgr::getRemainStep_IncludeExtra() >= steps)
                return Fault(tally, swap.tap
                                        ? fmt::format("the tap on the special at {} {} was refused", swap.row, swap.col)
                                        : fmt::format("the swap {} {} -> {} {} was refused", swap.row, swap.col,
                                                      swap.row2, swap.col2));
        }
        Fault(tally, fmt::format("the level was not over after {} swaps", kMaxSwaps));
    }

    void Won(LevelTally& tally) {
        ++tally.wins;
        tally.movesLeft += LevelSceneMgr::getRemainStep_IncludeExtra();
        tally.wonIn.back() = LevelSceneMgr::usedStep();
    }

    void Fault(LevelTally& tally, const std::string& what) {
        ++tally.faults;
        std::fprintf(stderr, "soak: level %s, seed %d, move %d: %s\n", level_.c_str(), seed_, move_, what.c_str());
        std::string note = fmt::format("seed {}, move {}: {}", seed_, move_, what);
        if (std::string first = errors_.Since(); !first.empty()) note += fmt::format(" (first error: {})", first);
        tally.faultNotes.push_back(std::move(note));
    }

    // Every element rests: unlocked, in a cell, and drawn where its cell is.
    static bool CheckBoard(std::string& error) {
        for (Tile* tile : TileMgr::TileList()) {
            if (!tile) continue;
            const int index = tile->tileIndex;
            for (ElementSprite* element : {static_cast<ElementSprite*>(TileMgr::GetElementSprite(index)),
                                           static_cast<ElementSprite*>(TileMgr::GetGround(index)),
                                           static_cast<ElementSprite*>(TileMgr::GetSky(index)),
                                           static_cast<ElementSprite*>(TileMgr::GetCover(index)),
                                           static_cast<ElementSprite*>(TileMgr::GetSurround(index))}) {
                if (!element) continue;
                const std::string where = fmt::format("{} at {} {}", element->Kind().Name(), tile->row, tile->col);
                if (element->LockCount() > 0) return Fail(error, where + " is still locked");
                if (element->IsGuest()) return Fail(error, where + " is still a guest");
            }
            ElementSprite* piece = TileMgr::GetElementSprite(index);
            if (!piece) continue;
            const std::string where = fmt::format("{} at {} {}", piece->Kind().Name(), tile->row, tile->col);
            // An obstacle over several cells belongs to each of them and stands where its kind puts it.
            if (piece->Kind().IsA(LargeSprite::StaticKind())) {
                const auto* large = static_cast<const LargeSprite*>(piece);
                if (std::ranges::find(large->areaIndexList, index) == large->areaIndexList.end())
                    return Fail(error, where + " is not one of its cells");
                continue;
            }
            if (piece->tileIndex != index)
                return Fail(error, where + fmt::format(" thinks it is on {}", piece->tileIndex));
            const glm::vec2 drawn(piece->GetNode().LocalPosition());
            const glm::vec2 home(MapU::GetTilePosition_Local(index));
            if (glm::distance(drawn, home) > kOffCell)
                return Fail(error, where + fmt::format(" is drawn at {:.2f} {:.2f}, its cell is at {:.2f} {:.2f}",
                                                       drawn.x, drawn.y, home.x, home.y));
        }
        return true;
    }

    // What keeps the board from resting: the first few cells that the fall still counts as busy, for the report.
    static std::string BusyCells() {
        std::string found;
        int listed = 0;
        auto add = [&](const Tile& tile, const std::string& why) {
            if (listed++ < 4) found += fmt::format("{}{} {}: {}", found.empty() ? "" : "; ", tile.row, tile.col, why);
        };
        for (Tile* tile : TileMgr::TileDropList()) {
            if (!tile) continue;
            if (tile->IsStatus_Locked()) {
                add(*tile, fmt::format("locked (gen {}, attack {}, clear {}, collect {}, other {})",
                                       tile->lockedByElementGen, tile->lockedByElementAttack,
                                       tile->lockedByElementClear, tile->lockedByElementCollect, tile->lockedByOther));
                continue;
            }
            ElementSprite* element = tile->elementSprite.Get();
            if (element && !element->IsStatus_Idle()) {
                std::string clip;
                if (auto* special = element->Kind().IsA(SpecialSprite::StaticKind())
                                        ? static_cast<SpecialSprite*>(element)
                                        : nullptr;
                    special && special->boneAnimation)
                    clip = fmt::format(" clip {} t {:.2f} done {} active {}", special->boneAnimation->Current(0),
                                       special->boneAnimation->Time(0), special->boneAnimation->Finished(0),
                                       special->boneAnimation->GetNode().ActiveInHierarchy());
                add(*tile, fmt::format("{} moving {}, swapping {}, locks {} node active {}{}", element->Kind().Name(),
                                       element->IsMoving(), element->isExchanging, element->LockCount(),
                                       element->GetNode().ActiveInHierarchy(), clip));
            } else if (element && element->IsReparing)
                add(*tile, fmt::format("{} still plans a fall", element->Kind().Name()));
        }
        if (listed > 4) found += fmt::format(" and {} more", listed - 4);
        return found.empty() ? "no cell is busy" : found;
    }

    static bool Fail(std::string& error, std::string message) {
        error = std::move(message);
        return false;
    }

    DriveSession& session_;
    int seed_;
    int moves_;
    std::mt19937 random_;
    FirstError& errors_;
    std::string level_;
    int move_ = 0;
};

void Print(const Json& line) {
    std::printf("%s\n", line.Dump().c_str());
    std::fflush(stdout);
}

}  // namespace

bool SoakPlan::ParseLevels(const std::string& text) {
    levels.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const size_t dash = part.find('-');
        int first = 0, last = 0;
        if (dash != std::string_view::npos && ParseNumber(part.substr(0, dash), first) &&
            ParseNumber(part.substr(dash + 1), last)) {
            if (first < 1 || last < first) return false;
            for (int level = first; level <= last; ++level) levels.push_back(std::to_string(level));
        } else if (ParseNumber(part, first)) {
            if (first < 1) return false;
            levels.push_back(std::to_string(first));
        } else if (!part.empty() && part.find_first_of(" \t") == std::string_view::npos &&
                   part.find('/') != std::string_view::npos) {
            levels.emplace_back(part);
        } else {
            return false;
        }
    }
    return !levels.empty();
}

int RunSoak(const AppOptions& options, const SoakPlan& plan) {
    const auto started = std::chrono::steady_clock::now();
    FirstError firstError;
    std::vector<LevelTally> tallies(plan.levels.size());
    int faults = 0;
    int plays = 0, wins = 0;
    // Level by level, each under every seed, so that a level's line comes out as soon as its plays are done and a
    // long run that is stopped keeps what it measured.
    for (size_t i = 0; i < plan.levels.size(); ++i) {
        for (int n = 0; n < plan.seeds; ++n) {
            const int seed = static_cast<int>(options.seed) + n;
            // Every play starts from a new player on a fresh launch with its own seed, so that what a level gives
            // does not hang on the levels played before it: no winning streak, progress, boosters or random draws
            // carry from one level to the next, and a fault is counted once, by its own level.
            AppOptions run = options;
            run.seed = static_cast<uint64_t>(seed);
            run.dataDir = options.dataDir / fmt::format("soak-seed-{}", seed);
            // The pictures rasterised by the first launch serve every later one: they hang on the art, not the save.
            if (run.cacheDir.empty()) run.cacheDir = options.dataDir / "soak-pictures";
            fs::remove_all(run.dataDir);
            fs::create_directories(run.dataDir);
            DriveSession session(run);
            std::string error;
            // The launch and the closing belong to the play: an error logged by either is its fault.
            const int faultsBefore = tallies[i].faults;
            firstError.Mark();
            const int64_t errorsAtLaunch = Log::ErrorCount();
            if (!session.Start(error)) {
                std::fprintf(stderr, "soak: seed %d: %s\n", seed, error.c_str());
                return 1;
            }
            int reached = 0;
            if (!ParseNumber(plan.levels[i], reached)) reached = LevelNumberOfFile(plan.levels[i]);
            if (plan.reached && reached > 0 && !ReachAndRelaunch(session, reached, error)) {
                std::fprintf(stderr, "soak: seed %d: %s\n", seed, error.c_str());
                return 1;
            }
            if (plan.layoutGroup >= 0 && !JoinLayoutGroup(session, plan.layoutGroup, error)) {
                std::fprintf(stderr, "soak: seed %d: %s\n", seed, error.c_str());
                return 1;
            }
            Soaker soaker(session, seed, plan.moves, firstError);
            soaker.CountErrorsSince(errorsAtLaunch, plan.levels[i], "as it started", tallies[i]);
            soaker.Play(plan.levels[i], tallies[i]);
            const int64_t errorsAtClose = Log::ErrorCount();
            session.Stop();
            if (tallies[i].faults == faultsBefore)
                soaker.CountErrorsSince(errorsAtClose, plan.levels[i], "as it closed", tallies[i]);
        }
        const LevelTally& tally = tallies[i];
        Json line = Json::Object();
        int number = 0;
        if (ParseNumber(plan.levels[i], number))
            line.Set("level", Json(number));
        else
            line.Set("level", Json(plan.levels[i]));
        line.Set("difficulty", Json(tally.difficulty));
        line.Set("moves", Json(tally.moves));
        line.Set("plays", Json(tally.plays));
        line.Set("wins", Json(tally.wins));
        line.Set("faults", Json(tally.faults));
        if (!tally.faultNotes.empty()) {
            Json notes = Json::Array();
            for (const std::string& note : tally.faultNotes) notes.Append(Json(note));
            line.Set("fault_notes", notes);
        }
        if (tally.secondLayout > 0) line.Set("second_layout", Json(tally.secondLayout));
        line.Set("moves_left_mean", Json(tally.wins == 0 ? 0.0 : tally.movesLeft / tally.wins));
        Json wonIn = Json::Array();
        for (int used : tally.wonIn) wonIn.Append(Json(used));
        line.Set("won_in", wonIn);
        Print(line);
        plays += tally.plays;
        wins += tally.wins;
        faults += tally.faults;
    }
    Json summary = Json::Object();
    summary.Set("levels", Json(static_cast<int>(tallies.size())));
    summary.Set("plays", Json(plays));
    summary.Set("wins", Json(wins));
    summary.Set("faults", Json(faults));
    summary.Set("seconds", Json(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()));
    Print(summary);
    return faults == 0 ? 0 : 1;
}

}  // namespace vr

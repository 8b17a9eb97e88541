// The driver's steps of play: opening a level, touching and swiping its cells, and a simple player.
#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vr {

class DriveSession;
struct BotSwap;

// Opens a shipped level by its number, or a level file by its address or by the path of a .json file, played under
// an id no shipped level has, or as the level `fileLevelId` when that is not 0.
bool PlayLevel(DriveSession& session, const std::string& levelOrFile, std::string& error, int fileLevelId = 0);
// The level that a level file's name says it is ("levels/30", ".../Level_B/56.json", "/tmp/110.json"); 0 for a name
// that is no level's number.
int LevelNumberOfFile(const std::string& file);
// Opens a level as the player would from the map and waits until it can be played; false with a message otherwise.
bool OpenLevel(DriveSession& session, int levelId, std::string& error);
// Waits for the launch to reach the main screen, unlocks the level and launches the game again on that save, so that
// what the level's gates open is there from the start, as for a player who got so far.
bool ReachAndRelaunch(DriveSession& session, int level, std::string& error);
// A level that is over plays its end (the bonus moves, the last goals landing) before its result window lets the
// player go on: waits for that window; true at once when no level is over. False with a message when it never came.
bool WaitForLevelEnd(DriveSession& session, std::string& error);
// The screen point of a cell's centre, through the board's camera.
bool CellScreenPoint(DriveSession& session, int row, int col, glm::vec2& out, std::string& error);
// Taps a cell through the real input path.
bool TapCell(DriveSession& session, int row, int col, std::string& error);
// Plays on while a tutorial step has been chosen but is not up on the board yet; false when it never comes up.
bool WaitForGuideStep(DriveSession& session);
// Swipes from the swap's first cell to its second through the real input path.
bool SwipeCells(DriveSession& session, const BotSwap& swap, std::string& error);

// Runs the step when it is one of play's; false with a message when it failed. `handled` says whether it was.
bool RunPlayStep(DriveSession& session, const std::string& step, const std::vector<std::string>& args,
                 std::string& error, bool& handled);
// Play's steps as the help lists them: (name, "form: what it does").
std::vector<std::pair<std::string, std::string>> PlayStepUsages();

}  // namespace vr

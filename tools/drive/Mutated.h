// `velvetrow-drive mutated KIND DIR`: damaged inputs through the game's own paths, all in one process. Each file of
// DIR is put where the game finds that kind of input, the game is started on it afresh and played a little, and what
// it logged decides the outcome: clean, errors that all name where the input came from, or a fault (an error that
// names no source, or a game that never settled). A crash or a hang ends the process; the input it was on is the
// last "input" line on standard error, so that a caller can go on from the next one.
#pragma once
#include "DriveSession.h"

#include <filesystem>
#include <string>

namespace vr {

struct MutatedPlan {
    // level: a level file, played with the bot; save: entries of the device's save ("t KEY=TEXT", "i KEY=N",
    // "f KEY=X" a line), loaded at launch; cloud: the account's cloud document, read at launch; support: a support
    // command queued in that document; table: a design table's name on the first line and its file after it, read in
    // place of the shipped one (a developer build only); language: the language table of the language played;
    // online: a server's name on the first line ("time", "configuration" or "catalogue") and its answer after it,
    // given from loopback to that server's requests, while the others are the game's local stand-ins.
    std::string kind;
    std::filesystem::path folder;
    // Bot moves made in a level, and game seconds played after a launch.
    int moves = 3;
    double seconds = 5;
};

// The kinds `mutated` knows, for its help.
const char* MutatedKinds();

// What the game's options need for the plan's kind before the session starts: the folder of tables that the table
// kinds fill, inside the data folder.
void PrepareMutated(const MutatedPlan& plan, AppOptions& options);

// Prints a JSON line per input that was not clean (`input`, `outcome`, `error`) and a summary line of counts; returns 1
// when any input was a fault.
int RunMutated(DriveSession& session, const MutatedPlan& plan);

}  // namespace vr

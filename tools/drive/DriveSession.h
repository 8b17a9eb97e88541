// A game run headless on virtual time for the driver: 60 frames a game second unless the run's frame plan says
// otherwise, input injected through the same path the platform uses, and the game made again on `restart` over the
// same data folder.
#pragma once
#include "app/App.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace vr {

class FrameMeter;
class Node;

// Whether an asset at `file` is a template to build, not a file of shared styles.
bool IsTemplate(const std::filesystem::path& file, const std::string& address);

// Thrown between two frames once the driver was asked to stop (SIGINT or SIGTERM): whatever it was doing ends there,
// its sessions close their games as a player closing the window would, and the run exits with 128 + the signal.
struct DriveStopped {
    int signal = 0;
};

// How long the driver's frames last: a steady rate, and now and then one long frame, as a phone that stalls on a
// slow load or another app gives. Every session of the run plays to the same plan.
struct FramePlan {
    double rate = 60;          // frames a second
    double longEvery = 0;      // about this many seconds between long frames; 0 for none
    double longSeconds = 0.5;  // how long a long frame lasts
};

class DriveSession {
public:
    static void SetFramePlan(const FramePlan& plan);
    static const FramePlan& Plan();
    // A steady frame's length, and how many steady frames a span of time takes.
    static double FrameSeconds();
    static int FramesIn(double seconds);

    // Has SIGINT and SIGTERM stop the driver at its next frame. Called before anything starts, so that the platform
    // layer leaves the two signals to the driver: its own handlers would only pause a game nobody resumes.
    static void CatchStopSignals();

    explicit DriveSession(AppOptions options);
    bool Start(std::string& error);
    // Ends the game and starts it again on the same save, its calendar running on from where it was: the launch
    // loads the save at that moment, as a phone's launch after the game was closed does.
    bool Restart(std::string& error);
    // Ends the game and starts a new player's first launch in a folder of its own under the session's, emptied
    // first: the same save, seed and virtual clock whatever the game did before. Pictures rasterised before are
    // still found. A later Start starts the session's own player again.
    bool StartNewPlayer(std::string& error);
    void Stop();
    App& GetApp() { return *app_; }
    // The local cloud store fails every call from now on, in the games that later starts launch too, or answers
    // again; false, with the reason, when the game's cloud is a server.
    bool SetCloudAway(bool away, std::string& error);

    void Frames(int count);
    // The time the frames covered since the session was made, across restarts: the driver's own clock.
    double SecondsRun() const { return secondsRun_; }
    // While set, every frame the session runs is timed and counted by the meter.
    void SetMeter(FrameMeter* meter) { meter_ = meter; }
    FrameMeter* Meter() const { return meter_; }
    void Seconds(double seconds);
    // Frames until nothing is busy, at most `limit` game seconds; false when it never settled.
    bool Settle(double limit = 30);

    // What `autoplay` draws from to choose among equal moves, seeded from the session's seed whenever a game starts,
    // as the soak's bot is: one seed plays one game.
    std::mt19937& BotRandom() { return botRandom_; }

    // A node by a path of names from an active node: "LifeStoreAlert/buyBtn".
    Node* FindNode(std::string_view path);
    // Presses and releases at a point of the screen, a frame apart.
    void Tap(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 12);
    bool ScreenPointOf(const Node& node, glm::vec2& out);

    // The folder of the script being run: a level file that a step names by its path is found from there.
    void SetScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
    const std::filesystem::path& ScriptFolder() const { return scriptFolder_; }

private:
    AppOptions options_;
    std::unique_ptr<App> app_;
    FrameMeter* meter_ = nullptr;
    double secondsRun_ = 0;
    // When the next long frame falls, and what draws the gaps between them, seeded from the session's seed.
    double nextLongFrame_ = 0;
    std::mt19937 frameRandom_;
    std::mt19937 botRandom_;
    std::filesystem::path scriptFolder_;

    float NextFrameSeconds();
};

}  // namespace vr

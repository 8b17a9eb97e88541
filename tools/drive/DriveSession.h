// A game run headless on virtual time for the driver: 60 frames a game second, input injected through the same
// path the platform uses, and the game made again on `restart` over the same data folder.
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

class DriveSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Has SIGINT and SIGTERM stop the driver at its next frame. Called before anything starts, so that the platform
    // layer leaves the two signals to the driver: its own handlers would only pause a game nobody resumes.
    static void CatchStopSignals();

    explicit DriveSession(AppOptions options);
    bool Start(std::string& error);
    // Ends the game and starts a new player's first launch in a folder of its own under the session's, emptied
    // first: the same save, seed and virtual clock whatever the game did before. Pictures rasterised before are
    // still found. A later Start starts the session's own player again.
    bool StartNewPlayer(std::string& error);
    void Stop();
    App& GetApp() { return *app_; }

    void Frames(int count);
    // Frames run since the session was made, across restarts: the driver's own count of game time.
    int64_t FramesRun() const { return framesRun_; }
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

private:
    AppOptions options_;
    std::unique_ptr<App> app_;
    FrameMeter* meter_ = nullptr;
    int64_t framesRun_ = 0;
    std::mt19937 botRandom_;
};

}  // namespace vr

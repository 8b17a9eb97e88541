// The save's part of the launch: register the cloud keys, load the local save and pay what it still owes, then
// either send a new player's first cloud save or fetch the cloud copy and settle it (the copy wins only with a strictly
// higher level). The launch waits for the answer at most kCloudWaitFrames frames; an answer that comes after the
// launch has finished is ignored, and the mirrors go back to the device's values. A launch whose cloud copy was not
// settled (the server could not be reached, or answered too late) has no cloud saves until the copy is fetched again:
// every kCloudRetrySeconds outside a level, until the server answers, and then it is settled as at a launch and the
// device's save sent.
#pragma once
#include <cstdint>
#include <memory>

namespace vr {

class SaveStartup {
public:
    static constexpr int32_t kCloudWaitFrames = 120;
    static constexpr float kCloudRetrySeconds = 30.0f;

    SaveStartup();
    ~SaveStartup();
    // The running game's, for the launch routine; null when none.
    static SaveStartup* Current();
    SaveStartup(const SaveStartup&) = delete;
    SaveStartup& operator=(const SaveStartup&) = delete;

    // Loads the local save and asks for the cloud copy.
    void Begin();
    // One frame of the launch's wait; true while it still waits for the cloud answer.
    bool WaitFrame();
    // The launch has read the design tables: a support command of the settled copy runs now, or when it is settled.
    void TablesRead();
    // The launch is done: answers from now on are ignored.
    void Finish();
    bool Waiting() const;
    // The launch settled a cloud copy that replaced the local save.
    bool CloudReplacedLocal() const;
    // The launch's cloud copy is not settled yet, and is asked for again after the launch.
    bool CloudUnsettled() const;
    // Asks for the cloud copy again now, when it is unsettled and no ask is on its way; the timer's call.
    void LoadCloudAgain();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace vr

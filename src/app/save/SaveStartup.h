// The save's part of the launch: register the cloud keys, load the local save and pay what it still owes, then
// either send a new player's first cloud save or fetch the cloud copy and settle it (the copy wins only with a strictly
// higher level). The launch waits for the answer at most kCloudWaitFrames frames; an answer that comes after the
// launch has finished is ignored, and the mirrors go back to the device's values.
#pragma once
#include <cstdint>
#include <memory>

namespace vr {

class SaveStartup {
public:
    static constexpr int32_t kCloudWaitFrames = 120;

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
    // The launch is done: answers from now on are ignored.
    void Finish();
    bool Waiting() const;
    // The launch settled a cloud copy that replaced the local save.
    bool CloudReplacedLocal() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace vr

// The makers' online-configuration server as the game ships it: each query is answered, from the service thread
// after a short delay, with the answer that comes with the game. Tests can make it fail or answer something else,
// and see what was asked.
#pragma once
#include <functional>
#include <mutex>
#include <string>

namespace vr {

class ServiceThread;

class LocalConfigServer {
public:
    using Answered = std::function<void(bool ok, const std::string& text)>;

    LocalConfigServer(ServiceThread& thread, std::string shipped, int64_t latencyMs = 250)
        : thread_(thread), answer_(std::move(shipped)), latencyMs_(latencyMs) {}

    // The answer comes on the main thread.
    void Post(const std::string& body, Answered answered);

    void SetAnswer(std::string text);
    void SetFailing(bool failing);
    int Requests() const;
    std::string LastBody() const;

private:
    ServiceThread& thread_;
    mutable std::mutex mutex_;
    std::string answer_;
    int64_t latencyMs_;
    bool failing_ = false;
    int requests_ = 0;
    std::string lastBody_;
};

}  // namespace vr

// The cloud document store kept in a SQLite file that several installs on this machine can share. It behaves as a
// remote service does: calls run on a worker thread after a settable delay, may be told to fail, and their answers
// are handed to the main thread's queue. The delay runs on the store's clock, and `Settle` lets the frame wait for
// the calls now due, so that a seeded run on virtual time hears each answer in the same frame every time.
#pragma once
#include "backends/CloudStore.h"

#include <memory>
#include <string>

namespace vr {

class MainThreadQueue;
class MonotonicClock;

class LocalCloudStore final : public CloudStore {
public:
    // Opens (making when missing) the store file. Answers are posted to `mainQueue`, which must outlive the store, as
    // must `clock` (the system's monotonic clock when null).
    LocalCloudStore(const std::string& path, MainThreadQueue& mainQueue, const MonotonicClock* clock = nullptr);
    ~LocalCloudStore() override;
    LocalCloudStore(const LocalCloudStore&) = delete;
    LocalCloudStore& operator=(const LocalCloudStore&) = delete;

    // Every call waits this long on the store's clock before it touches the file.
    void SetLatencyMs(int64_t latencyMs);
    // While failing, every call answers failure and changes nothing.
    void SetFailing(bool failing);
    // Once a frame, before the main-thread queue drains: the calls now due have all run and posted their answers.
    void Settle();
    // Waits until every call made so far has run and posted its answer (tests).
    void WaitIdle();

    void Get(const std::string& collection, const std::string& id, GotDocument done) override;
    void Merge(const std::string& collection, const std::string& id, const Json& fields, Done done) override;
    void Delete(const std::string& collection, const std::string& id, Done done) override;
    void Increment(const std::string& collection, const std::string& id, const std::string& path, int64_t delta,
                   Counted done) override;
    void AppendText(const std::string& collection, const std::string& id, const std::string& path,
                    const std::string& separator, const std::string& text, Appended done) override;
    void TakeLeadingText(const std::string& collection, const std::string& id, const std::string& path,
                         const std::string& text, const std::string& separator, const std::string& emptied,
                         Taken done) override;
    void FindEqual(const std::string& collection, const std::string& path, const Json& value, Found done) override;
    int64_t Listen(const std::string& collection, const std::string& id, Changed changed) override;
    void Unlisten(int64_t listener) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vr

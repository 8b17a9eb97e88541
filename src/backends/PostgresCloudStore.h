// The cloud document store for many players: one JSONB document per collection and id in a PostgreSQL table. The
// server does each merge, count and search in one statement, so installs writing at once lose nothing, and it tells
// listeners of changes by LISTEN/NOTIFY. Calls run on a worker thread with its own connection; a lost connection
// answers failure and is opened again for the next call.
#pragma once
#include "backends/CloudStore.h"

#include <memory>
#include <string>

namespace vr {

class MainThreadQueue;

class PostgresCloudStore final : public CloudStore {
public:
    // `connection` is a libpq connection string ("host=... port=... dbname=... user=..."). Answers are posted to
    // `mainQueue`, which must outlive the store. The table and its functions are made when missing.
    PostgresCloudStore(const std::string& connection, MainThreadQueue& mainQueue);
    ~PostgresCloudStore() override;
    PostgresCloudStore(const PostgresCloudStore&) = delete;
    PostgresCloudStore& operator=(const PostgresCloudStore&) = delete;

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

// The device's store of typed values by key (integers, floats, texts). Every setter is on disk when it returns and
// survives the process being killed at any moment; several changes that belong together go in one Transaction.
// Main thread only.
#pragma once
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class WallClock;

class KeyValueStore {
public:
    // Opens the store file, creating it when missing. A damaged file is set aside beside it (renamed with the time)
    // and a fresh store made, with one error logged. When no file can be used at all, an error is logged and the
    // store lives in memory for this run, so the game still plays. `clock` stamps set-aside files (system time when
    // null); `fs` is used to set them aside.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, FileSystem& fs = RealFileSystem(),
                                               const WallClock* clock = nullptr);
    // A store that lives in memory for this run only and touches no file, for a data folder that cannot be written.
    static std::unique_ptr<KeyValueStore> OpenInMemory(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A missing key, or one holding another kind of value, reads as `fallback`.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
    // The keys that start with `prefix`, sorted.
    std::vector<std::string> Keys(std::string_view prefix = {}) const;

    // Each replaces whatever the key held. False, with an error logged, when the write failed; inside a Transaction
    // that then refuses to commit.
    bool SetInt(std::string_view key, int64_t value);
    bool SetFloat(std::string_view key, double value);
    bool SetText(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);
    bool RemoveAll();

    // Asks for recent writes to be copied into the main file and synced, on a background thread. They already
    // survive the process dying; this guards them against the machine losing power. Costs the caller no disk wait.
    void Flush();

    // True when this run's values are kept only in memory (no usable file).
    bool InMemory() const;
    // Why the last write or commit that failed did (a full disk, a file that became read-only, anything else);
    // None until one has failed.
    FolderProblem LastFailure() const;
    const std::string& Path() const;
    // Where the damaged file found at the open was set aside; empty when the file was sound.
    const std::string& SetAsidePath() const;

    // Groups changes so that they reach the disk together or not at all. Abandoning one (leaving its scope without
    // Commit) rolls it back. Transactions nest; an inner one's changes are kept only if the outer one commits.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // False, with an error logged, when a change inside failed or the commit did; everything is then rolled back.
        bool Commit();

    private:
        KeyValueStore& store_;
        int32_t depth_;
        bool done_ = false;
    };

    struct Impl;

private:
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vr

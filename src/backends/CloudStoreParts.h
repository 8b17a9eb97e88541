// What the two cloud stores share: reading a document path, refusing an id that could name another document, and the
// registry of listeners, whose answers reach the main thread only while the store is there.
#pragma once
#include "backends/CloudStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vr {

class MainThreadQueue;

namespace cloud {

// The members of a JSON pointer ("/a/b"); "~1" and "~0" stand for "/" and "~".
std::vector<std::string> PointerParts(const std::string& path);
// True, having said so, for an id that could name another document (see CloudStore::IsSafeId).
bool Refused(const std::string& collection, const std::string& id);
// What `held` becomes once `text` and the `separator` after it are taken off its front (`emptied` when nothing is
// left), or nothing when it does not start with them (see CloudStore::TakeLeadingText).
std::optional<std::string> WithoutLeading(const std::string& held, const std::string& text,
                                          const std::string& separator, const std::string& emptied);

// The store's answers and its listeners. Answers posted after the store has closed are dropped on the main thread;
// everything here may be called from the store's worker as well as from the main thread.
class Listeners {
public:
    struct Watch {
        int64_t listener;
        std::string collection;
        std::string id;
    };

    explicit Listeners(MainThreadQueue& mainQueue);
    // The store is going: nothing posted from now on, or still waiting in the queue, runs.
    void Close();
    // Runs `answer` on the main thread unless the store has closed by then.
    void Answer(std::function<void()> answer);

    // A new listener's number; the listener hears nothing until it is watching, and an empty `changed` never does.
    int64_t Add(CloudStore::Changed changed);
    // From the worker: the listener watches the document from `version` on, unless it has been removed meanwhile, and
    // first hears `first`, the document as it stands at that version, when it could be read.
    void Watching(int64_t listener, const std::string& collection, const std::string& id, int64_t version,
                  const std::optional<Json>& first);
    void Remove(int64_t listener);
    std::vector<Watch> Watched() const;
    // From the worker: the listener hears `body` when `version` is not the one it was last told of.
    void Report(int64_t listener, int64_t version, const Json& body);

private:
    // Hands `body` to the listener on the main thread, unless it has been removed by then.
    void Tell(int64_t listener, const Json& body);

    struct State {
        std::mutex mutex;
        bool alive = true;
        std::map<int64_t, Watch> watched;
        std::map<int64_t, CloudStore::Changed> listeners;
        std::map<int64_t, int64_t> seenVersion;  // listener -> the version last reported
        int64_t next = 1;
    };

    MainThreadQueue& mainQueue_;
    // Shared with the answers waiting in the main thread's queue, which may outlive the store.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace cloud
}  // namespace vr

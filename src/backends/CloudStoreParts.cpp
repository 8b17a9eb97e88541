/*
 * Splits document paths, refuses unusable ids, trims text and carries store answers to the main
 * thread. A listener goes through Add, Watching and then Report, and Remove ends it at whatever
 * point it has reached. The listener maps and the alive flag sit behind one mutex in a block that
 * posted closures share, so a closure still finds them after the Listeners object has gone.
 */
#include "backends/CloudStoreParts.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace vr::cloud {

std::vector<std::string> PointerParts(const std::string& path) {
    std::vector<std::string> parts;
    size_t at = 0;
    // "/a/b" gives "a" and "b", and "/a/" gives "a" and an empty part; a path with no leading
    // slash gives no parts.
    while (at < path.size() && path[at] == '/') {
        size_t next = path.find('/', at + 1);
        std::string part = path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        // "~1" must be decoded before "~0": "~01" then ends as "~1", where the other order would
        // go on to make it "/".
        for (size_t i; (i = part.find("~1")) != std::string::npos;) part.replace(i, 2, "/");
        for (size_t i; (i = part.find("~0")) != std::string::npos;) part.replace(i, 2, "~");
        parts.push_back(std::move(part));
        if (next == std::string::npos) break;
        at = next;
    }
    return parts;
}

bool Refused(const std::string& collection, const std::string& id) {
    if (CloudStore::IsSafeId(id)) return false;
    Log::Error("Cloud document id '{}' in {} is refused: an id may hold no path separator and no \"..\"", id,
               collection);
    return true;
}

std::optional<std::string> WithoutLeading(const std::string& held, const std::string& text,
                                          const std::string& separator, const std::string& emptied) {
    if (held == text) return emptied;
    const std::string lead = text + separator;
    // The separator has to match too: taking "a" with separator "," from "a,b" leaves "b", while
    // "ab" is not matched.
    if (held.size() <= lead.size() || held.compare(0, lead.size(), lead) != 0) return std::nullopt;
    return held.substr(lead.size());
}

Listeners::Listeners(MainThreadQueue& mainQueue) : mainQueue_(mainQueue) {}

void Listeners::Close() {
    std::lock_guard lock(state_->mutex);
    state_->alive = false;
}

void Listeners::Answer(std::function<void()> answer) {
    mainQueue_.Post([state = state_, answer = std::move(answer)] {
        {
            std::lock_guard lock(state->mutex);
            if (!state->alive) return;
        }
        // Runs with the mutex free, because the closures Tell posts lock it themselves and it is
        // not recursive.
        answer();
    });
}

int64_t Listeners::Add(CloudStore::Changed changed) {
    std::lock_guard lock(state_->mutex);
    const int64_t listener = state_->next++;
    if (changed) state_->listeners[listener] = std::move(changed);
    return listener;
}

void Listeners::Watching(int64_t listener, const std::string& collection, const std::string& id, int64_t version,
                         const std::optional<Json>& first) {
    {
        std::lock_guard lock(state_->mutex);
        // Without this test, a listener removed before its watch began would leave a watch entry
        // behind.
        if (!state_->listeners.contains(listener)) return;
        state_->watched[listener] = {listener, collection, id};
        state_->seenVersion[listener] = version;
    }
    if (first) Tell(listener, *first);
}

void Listeners::Remove(int64_t listener) {
    std::lock_guard lock(state_->mutex);
    state_->listeners.erase(listener);
    state_->watched.erase(listener);
    state_->seenVersion.erase(listener);
}

std::vector<Listeners::Watch> Listeners::Watched() const {
    std::lock_guard lock(state_->mutex);
    std::vector<Watch> watched;
    for (const auto& [listener, watch] : state_->watched) watched.push_back(watch);
    return watched;
}

void Listeners::Report(int64_t listener, int64_t version, const Json& body) {
    {
        std::lock_guard lock(state_->mutex);
        auto seen = state_->seenVersion.find(listener);
        // Tests for a different version, not a higher one, so a lower number is reported as well.
        if (seen == state_->seenVersion.end() || seen->second == version) return;
        seen->second = version;
    }
    Tell(listener, body);
}

void Listeners::Tell(int64_t listener, const Json& body) {
    Answer([state = state_, listener, body = Json(body)] {
        CloudStore::Changed changed;
        {
            std::lock_guard lock(state->mutex);
            auto found = state->listeners.find(listener);
            if (found == state->listeners.end()) return;
            // The callback is copied out so that it can call Remove on its own listener while it
            // runs.
            changed = found->second;
        }
        changed(body);
    });
}

}  // namespace vr::cloud

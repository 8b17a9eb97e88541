/*
 * Keeps pending functions in a map ordered by clock, due time and sequence number, and runs those
 * whose time has come. After and Every build a key and an entry; Tick takes each due entry out,
 * puts a repeating one back under a later key, then runs it. The sequence number doubles as the
 * CallId and survives repeats. An entry leaves the map before its function runs, so that function
 * may add or cancel calls.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/base/Log.h"
#include "engine/base/SpareNodes.h"

#include <algorithm>
#include <vector>

namespace vr {

CallId DelayedCalls::After(float seconds, std::function<void()> call, CallOptions options) {
    // The counter rises before use, so ids start at 1 and a CallId of 0 stays free to mean none. A
    // delay of -2 counts as 0.
    Key key{static_cast<int32_t>(options.time), Now(options.time) + std::max(0.0f, seconds), ++nextSeq_};
    Insert(key, Entry{std::move(call), std::move(options), clock_.frame});
    return CallId{key.seq};
}

void DelayedCalls::Insert(const Key& key, Entry entry) { TryEmplaceFromSpare(calls_, spare_, key, std::move(entry)); }

DelayedCalls::Calls::iterator DelayedCalls::Erase(Calls::iterator at) { return EraseToSpare(calls_, spare_, at); }

CallId DelayedCalls::Every(float first, float interval, std::function<void()> call, CallOptions options) {
    // A negative interval would mean a single run, so it is raised to 0 to keep the call
    // repeating.
    options.repeatEvery = std::max(interval, 0.0f);
    return After(first, std::move(call), std::move(options));
}

// The id is the last part of the key, so the map's order does not help and the search is linear.
DelayedCalls::Calls::iterator DelayedCalls::FindById(uint64_t id) {
    return std::find_if(calls_.begin(), calls_.end(), [&](const auto& kv) { return kv.first.seq == id; });
}

bool DelayedCalls::Cancel(CallId id, bool runNow) {
    auto it = FindById(id.value);
    if (it == calls_.end()) return false;
    Entry entry = std::move(it->second);
    Erase(it);
    if (runNow) Run(entry);
    return true;
}

int DelayedCalls::CancelAll(const RefBase& owner, bool runNow) {
    if (!owner.IsSet()) return 0;
    // Matches all leave the map before the first one runs, since a run may change the map under
    // the iterator.
    std::vector<Entry> taken;
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->second.options.owner == owner) {
            taken.push_back(std::move(it->second));
            it = Erase(it);
        } else {
            ++it;
        }
    }
    if (runNow)
        for (auto& e : taken) Run(e);
    return static_cast<int>(taken.size());
}

int DelayedCalls::CancelScene() {
    int n = 0;
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->second.options.life == CallLife::Scene) {
            it = Erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

bool DelayedCalls::IsPending(CallId id) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& kv) { return kv.first.seq == id.value; });
}

void DelayedCalls::Run(Entry& entry) {
    if (entry.options.owner.IsSet() && !entry.options.owner.IsAlive()) return;
    // The entry is already out of the list, so a call that replaces or cancels itself cannot reach it.
    try {
        entry.call();
    } catch (const std::exception& e) {
        Log::Error("delayed call failed: {}", e.what());
    } catch (...) {
        Log::Error("delayed call failed with an unknown error");
    }
}

void DelayedCalls::Tick() {
    // Walk in (clock, due, made) order; re-find after each run, since a run may add or cancel calls.
    for (int32_t time = 0; time <= 1; ++time) {
        Key cursor{time, -1e300, 0};
        while (true) {
            auto it = calls_.upper_bound(cursor);
            if (it == calls_.end() || it->first.time != time) break;
            if (it->first.due > Now(static_cast<CallTime>(time)) + 1e-9) break;
            cursor = it->first;
            // The cursor has already moved past this key, so the walk goes on to the next one.
            if (it->second.madeInFrame >= clock_.frame) continue;
            if (it->second.options.owner.IsSet() && !it->second.options.owner.IsAlive()) {
                Erase(it);
                continue;
            }
            Entry entry = std::move(it->second);
            Erase(it);
            if (entry.options.repeatEvery >= 0) {
                // Counted from the due time, so lateness does not add up: due at 1.0 with interval
                // 0.5 but run at 1.2, it is next due at 1.5. It goes back under the same id before
                // the run, so the call can cancel its own repeats.
                Key next{time, cursor.due + std::max(entry.options.repeatEvery, 1e-4f), cursor.seq};
                Insert(next, Entry{entry.call, entry.options, clock_.frame});  // once a frame at most
            }
            Run(entry);
        }
    }
}

}  // namespace vr

/*
 * Prebuilds shared waits in two tables, one keyed by frame number and one by seconds, and answers
 * requests from them. The tables live in the current CoreState, so Init, Dispose and both lookups
 * work on the same pair. A lookup that misses builds a wait without storing it, so the tables grow
 * only in Init.
 */
#include "core/WaitForSecondsU.h"

#include "core/CoreState.h"

#include <unordered_map>

namespace vr {
namespace {

struct WaitTables {
    std::unordered_map<int, WaitForSecondsU::Wait> waitForFrameDic;
    std::unordered_map<float, WaitForSecondsU::Wait> waitForSecondsDic;
};

WaitForSecondsU::Wait MakeWait(float seconds) { return std::make_shared<const RoutineWait>(Seconds(seconds)); }

}  // namespace

void WaitForSecondsU::Init() {
    auto& t = CoreState::Current().Store<WaitTables>();
    t.waitForFrameDic.clear();
    t.waitForSecondsDic.clear();
    for (int n = 0; n < 100; ++n) t.waitForFrameDic[n] = MakeWait(static_cast<float>(n) / 60.0f);
    // Keys are computed in single precision, so that a caller's literal (0.3f, 1.25f) finds its entry.
    for (int i = 0; i < 1000; ++i) {
        float key = static_cast<float>(i) / 100.0f;
        t.waitForSecondsDic[key] = MakeWait(key);
    }
    // The finer grid repeats some keys of the one above: 10/1000 and 1/100 give the same float.
    // try_emplace keeps the wait already stored, so only keys such as 0.125 are added here.
    for (int i = 0; i < 1000; ++i) {
        float key = static_cast<float>(i) / 1000.0f;
        t.waitForSecondsDic.try_emplace(key, MakeWait(key));
    }
    for (int n = 0; n < 100; ++n) {
        float key = static_cast<float>(n) / 60.0f;
        t.waitForSecondsDic.try_emplace(key, MakeWait(key));
    }
}

// Waits handed out earlier stay valid, since each holder shares ownership.
void WaitForSecondsU::Dispose() {
    auto& t = CoreState::Current().Store<WaitTables>();
    t.waitForFrameDic.clear();
    t.waitForSecondsDic.clear();
}

WaitForSecondsU::Wait WaitForSecondsU::GetWaitByFrameCount(int frame) {
    auto& t = CoreState::Current().Store<WaitTables>();
    if (auto it = t.waitForFrameDic.find(frame); it != t.waitForFrameDic.end()) return it->second;
    return MakeWait(static_cast<float>(frame) / 60.0f);
}

WaitForSecondsU::Wait WaitForSecondsU::GetWaitByTime(float time) {
    auto& t = CoreState::Current().Store<WaitTables>();
    if (auto it = t.waitForSecondsDic.find(time); it != t.waitForSecondsDic.end()) return it->second;
    return MakeWait(time);
}

}  // namespace vr

// What the normal and the native ad slot share: the show events and counts, the timed items that were running when
// a full-screen ad opened and the time given back to them at its close, and prices as log text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vr {

struct ADSlotU {
    // Item ids of the level-start boosters whose unlimited time is given back, and the marker of unlimited lives.
    static constexpr int kEndlessLives = 202;
    static constexpr int kEndlessItems[] = {21, 22, 23};

    // "AdTotal" with the show kind, then the placement's channel events.
    static void SendShowEvents(const std::string& showKind, bool rewarded, const std::string& eventName);
    // One more show of the format, today and in all, by the slot, and in the player's statistics.
    static void CountShow(bool rewarded, bool native);
    // An ad opened now: notes the time and what runs on a clock.
    static void RecordOpen(int64_t& openTime, std::vector<int>& items);
    // An ad closed now: what ran on a clock gets the time back that passed while the ad was open, up to 300 s and
    // 5 s more, nothing past 600 s. The open time and the list are cleared, so that a close with no open after it
    // gives nothing again.
    static void GiveTimeBack(int64_t& openTime, std::vector<int>& items);
    // The time given back for an ad open `elapsedMs`, without the 5 s margin; 0 for none.
    static int64_t TimeBackFor(int64_t elapsedMs);
    // A price with at most 8 decimals and no trailing zeros.
    static std::string PriceText(double price);
};

}  // namespace vr

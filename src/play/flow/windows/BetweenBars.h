// Keeping a level's window clear of the level's bars: its title banner below the top bar and its foot above the
// booster bar, where the bars rest once they have slid in.
#pragma once

#include <optional>

namespace vr {

class Node;

// The room between the level's bars at rest, less a gap to each, in the units of the window's parent: the canvas that
// holds the window, on which it comes to rest unscaled.
struct BarBand {
    float top = 0;
    float bottom = 0;
};

// The band a level's window may stand in; none where there is no level screen behind it (or the window has no parent).
std::optional<BarBand> BandBetweenBars(const Node& window);

// The foot of the board's frame under its lowest row of cells, on the level screen as it stands, in the same units
// as the band: the cells' lower edge and the frame's outer edge below it. None before the board is laid out.
struct FrameFoot {
    float cells = 0;
    float rim = 0;
};
std::optional<FrameFoot> BoardFrameFoot(const Node& window);

// The title banner of a window's frame stands this far over the frame's top edge.
inline constexpr float kWindowBannerOverhang = 80;

// On a screen too short for the window's reach, from `reachTop` to `reachBottom` in its root's units from the root's
// middle, to stand between the bars at its size (a 4:3 tablet's 1440 design pixels), its root is drawn smaller, as
// little as lets it, and centred between them. A phone has the room and keeps it as drawn; so does a window with no
// level screen behind it.
void FitBetweenBars(Node& window, Node& root, float reachTop, float reachBottom);

}  // namespace vr

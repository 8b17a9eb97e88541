// What every colour-ball combo shares: the colour it clears, claimed while it is being cleared so that no other ball
// takes it, the wait for a colour when the board has none free yet, and the cells it walks.
#pragma once
#include "elements/ElementLife.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace vr {

class ElementSprite;
class SpecialColor;

// One colour-ball run with plain pieces: what it took, in the order taken, the cells it walks, and when it drew its
// last line. A piece taken that leaves through another hit before the clear is no longer the run's, even when its
// pool gives it out again meanwhile.
struct ColorBallRun {
    std::vector<ElementLife<>> targetElementList;
    std::vector<int> tileIndexList;
    float timeCount = 0;
};

// One colour-ball run with another special: the cells it has converted (each converts once), the cells it walks,
// when it drew its last line, the specials it made in the order made (with any piece left standing on a converted
// cell), the cells hit by the bombs it made (allColorWrappedBombDestroy; for the two-colour ball, its bombs'
// allColorWrappedBombDestroy2 and their waves' allColorWrappedBombDestroy), and the first special's cell. A special
// or piece of the list that another hit takes before the finish leaves the list with that life.
struct ColorSpecialRun {
    std::vector<int> list;
    std::vector<int> tileIndexList;
    float timeCount = 0;
    std::vector<ElementLife<>> newTiles;
    std::shared_ptr<std::vector<int>> allColorWrappedBombDestroy;
    std::shared_ptr<std::vector<int>> allColorWrappedBombDestroy2;
    int endIndex = -1;
    Ref<ElementSprite> newTile;
};

struct ColorBallU {
    // The length of one wait for a colour to appear.
    static constexpr float kColourRetry = 0.2f;

    // The game clock now, in seconds.
    static float Now();
    // Claims the colour (1 to 6) for a ball; -1 claims nothing. Release drops one claim of it.
    static void Claim(int matchType);
    static void Release(int matchType);
    // The board's most frequent free colour, asked again after each 0.2 s wait while there is none, at most
    // `retries` times; a colour found is claimed and written to `found` (-1 for none).
    static Routine ChooseColour(std::shared_ptr<int> found, int retries);
    // Every cell of the board, in slot order.
    static void FillTileIndices(std::vector<int>& cells);
    // The level has ended, or is being left: a run stops where it is.
    static bool LevelGone();
    // The two-colour ball's squash as it turns to its second colour, with its burst of sparkles.
    static Routine SecondColourSquash(Ref<SpecialColor> ball);
    // A lit piece trembles about its own cell and pulses while the ball works. A piece still being nudged (a blast's
    // ring passing) is put back on its cell first: the tremble ends where it began, which would otherwise be wherever
    // the nudge had it then.
    static void Tremble(ElementSprite& piece);
    // The piece's colour, the match type of its design row (-1 for none).
    static int ColourOf(const ElementSprite& element);
};

}  // namespace vr

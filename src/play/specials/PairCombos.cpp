// The swaps of the pairs that merge, trade places or spin together before they fire.
#include "play/specials/Combo.h"

namespace vr {

// Chooses the ShowBig exchange for two bombs. The arguments pass through in the same order, and
// the callback is handed on, not called here.
void TwoBombCombo::ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                   int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                   const std::function<void()>& callback) {
    ExchangeSpecialShowBig(curSelectElement, element1, element2, tileIndex1, tileIndex2, bubble1, bubble2, callback);
}

// Uses the same exchange as two bombs, so a change to that helper shows in both pairs.
void BombAndRowColCombo::ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1,
                                         ElementSprite* element2, int tileIndex1, int tileIndex2, Bubble* bubble1,
                                         Bubble* bubble2, const std::function<void()>& callback) {
    ExchangeSpecialShowBig(curSelectElement, element1, element2, tileIndex1, tileIndex2, bubble1, bubble2, callback);
}

// Two planes take the ChangePos exchange instead. As above, when the callback runs is up to the
// helper, so nothing may be added after this call that counts on the swap being finished.
void TwoPlaneCombo::ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                    int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                    const std::function<void()>& callback) {
    ExchangeSpecialChangePos(curSelectElement, element1, element2, tileIndex1, tileIndex2, bubble1, bubble2, callback);
}

}  // namespace vr

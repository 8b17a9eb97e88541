/*
 * Turns a swapped pair of pieces into one Combo object, or into nullptr when the pair sets nothing
 * off. GetCombo runs a fixed chain of type tests in which the first match decides: two specials
 * are tried first, then one special with a plain or absent partner. The templates above it make
 * those tests ignore the order of the pair, and ByBall picks the super variant when a
 * SuperSpecialColor takes part.
 */
#include "play/specials/ComboDetector.h"

#include "elements/main/FiveColorSprite.h"
#include "engine/scene/ComponentCast.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"
#include "play/specials/SpecialSprite.h"
#include "play/specials/SuperSpecialColor.h"

#include <algorithm>

namespace vr {

namespace {

template <typename T>
bool Either(const ElementSprite* a, const ElementSprite* b) {
    return IsA<T>(a) || IsA<T>(b);
}

// One of the pair is of kind X and the other of kind Y.
template <typename X, typename Y>
bool Pair(const ElementSprite* a, const ElementSprite* b) {
    return (IsA<X>(a) && IsA<Y>(b)) || (IsA<Y>(a) && IsA<X>(b));
}

// A special of kind X beside a piece that falls, or beside nothing.
template <typename X>
bool WithDroppable(const ElementSprite* a, const ElementSprite* b) {
    const auto fits = [](const ElementSprite* other) { return !other || IsA<FlexSprite>(other); };
    return (IsA<X>(a) && fits(b)) || (IsA<X>(b) && fits(a));
}

// C must be default-constructible and derive from Combo. The order of a and b is kept, so the
// caller decides which piece becomes side A.
template <typename C>
std::shared_ptr<Combo> Make(ElementSprite* a, ElementSprite* b, bool hitTileNeedMove) {
    auto combo = std::make_shared<C>();
    combo->elementSpriteA = Ref<ElementSprite>(a);
    combo->elementSpriteB = Ref<ElementSprite>(b);
    combo->hitTileNeedMove = hitTileNeedMove;
    return combo;
}

// The plain kind when neither is the two-colour ball, else the super one.
template <typename Plain, typename Super>
std::shared_ptr<Combo> ByBall(ElementSprite* a, ElementSprite* b, bool hitTileNeedMove) {
    return Either<SuperSpecialColor>(a, b) ? Make<Super>(a, b, hitTileNeedMove) : Make<Plain>(a, b, hitTileNeedMove);
}

// The piece must not be null, since its match type is read for each claimed colour. With no
// claimed colours the answer is false.
bool IsClaimedColour(const ElementSprite* piece) {
    const auto& claimed = SpecialColor::matchTypes();
    return std::ranges::any_of(
        claimed, [piece](FlexElementType type) { return static_cast<int>(type) == piece->Excel_MatchType(); });
}

}  // namespace

std::shared_ptr<Combo> ComboDetector::GetCombo(ElementSprite* e1, ElementSprite* e2) {
    if (!e1 && !e2) return nullptr;
    // The super combo needs both to be SuperSpecialColor; one SuperSpecialColor with one ordinary
    // SpecialColor still gives TwoColorCombo.
    if (IsA<SpecialColor>(e1) && IsA<SpecialColor>(e2))
        return IsA<SuperSpecialColor>(e1) && IsA<SuperSpecialColor>(e2) ? Make<TwoSuperColorCombo>(e1, e2, false)
                                                                        : Make<TwoColorCombo>(e1, e2, false);
    if (Pair<SpecialColor, SpecialBomb>(e1, e2))
        return ByBall<ColorAndBombCombo, SuperColorAndBombCombo>(e1, e2, false);
    if (Pair<SpecialColor, SpecialRowCol>(e1, e2))
        return ByBall<ColorAndRowColCombo, SuperColorAndRowColCombo>(e1, e2, false);
    if (IsA<SpecialPlane>(e1) && IsA<SpecialPlane>(e2)) return Make<TwoPlaneCombo>(e1, e2, false);
    if (Pair<SpecialPlane, SpecialBomb>(e1, e2)) return Make<PlaneAndBombCombo>(e1, e2, false);
    if (Pair<SpecialPlane, SpecialColor>(e1, e2))
        return ByBall<ColorAndPlaneCombo, SuperColorAndPlaneCombo>(e1, e2, false);
    if (Pair<SpecialPlane, SpecialRowCol>(e1, e2)) return Make<PlaneAndRowColCombo>(e1, e2, false);
    if (IsA<SpecialBomb>(e1) && IsA<SpecialBomb>(e2)) return Make<TwoBombCombo>(e1, e2, true);
    if (Pair<SpecialBomb, SpecialRowCol>(e1, e2)) return Make<BombAndRowColCombo>(e1, e2, true);
    if (IsA<SpecialRowCol>(e1) && IsA<SpecialRowCol>(e2)) return Make<TwoRowColCombo>(e1, e2, false);
    // A special with a plain piece: the piece moved onto is side A, so the special may stand on either side.
    if (WithDroppable<SpecialBomb>(e1, e2)) return Make<BombAndJewelCombo>(e2, e1, true);
    if (WithDroppable<SpecialRowCol>(e1, e2)) return Make<RowColAndJewelCombo>(e2, e1, true);
    if (WithDroppable<SpecialPlane>(e1, e2)) return Make<PlaneAndJewelCombo>(e2, e1, true);
    const auto colouredOrNone = [](const ElementSprite* other) { return !other || IsA<FiveColorSprite>(other); };
    // Unlike the three tests before it, this one wants a FiveColorSprite or nothing as the
    // partner, and it passes the pair on unswapped.
    if ((IsA<SpecialColor>(e1) && colouredOrNone(e2)) || (IsA<SpecialColor>(e2) && colouredOrNone(e1))) {
        const ElementSprite* piece = IsA<FiveColorSprite>(e1) ? e1 : e2;
        // A colour already in SpecialColor::matchTypes() gives no combo at all. When e1 is the
        // ball and e2 is null, piece is null too and the colour check is skipped.
        if (piece && IsClaimedColour(piece)) return nullptr;
        return ByBall<ColorAndJewelCombo, SuperColorAndJewelCombo>(e1, e2, true);
    }
    return nullptr;
}

}  // namespace vr

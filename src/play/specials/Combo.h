// A combo: what two swapped pieces set off together when at least one is a special, or a special fired alone (side B
// empty). Combos are plain shared objects kept alive only by their own pending steps (delayed calls, tweens,
// animation callbacks), and gone once the last has run.
#pragma once
#include "core/ElementTypes.h"
#include "elements/ElementLife.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class Bubble;
class Node;
class ElementSprite;
class FiveColorSprite;
class SkySprite;
class SpecialBomb;
class SpecialColor;
class SpecialPlane;
class SpecialRowCol;
struct ColorBallRun;
struct ColorSpecialRun;

class Combo : public std::enable_shared_from_this<Combo> {
public:
    Combo() = default;
    virtual ~Combo() = default;

    // The special, and the piece it was swapped with (none for a tap).
    Ref<ElementSprite> elementSpriteA;
    Ref<ElementSprite> elementSpriteB;
    // The cell a swap moved the dragged piece onto; -1 when no swap led here.
    int moveToIndex = -1;
    // In the plain swap: the target piece travels to the dragged piece's cell, or stays put.
    bool hitTileNeedMove = true;
    // The cells this combo clears take carpet.
    bool isCreateCarpet = false;

    // Run between the swap and the firing; only the colour ball with a plain piece uses it.
    virtual void PreActiveSpecial(bool /*IsCreateCarpet*/, int /*toIndex*/) {}
    // Fires the combo; toIndex is the cell the swap moved towards, -1 for none. Every kind calls this first.
    virtual void ActiveSpecial(bool IsCreateCarpet, int toIndex);
    // The swap before the firing; callback runs once the pieces stand where the combo fires.
    virtual void ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                 int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                 const std::function<void()>& callback);

    // Closes the bookkeeping that ActiveSpecial opened.
    void EndCombo();
    // The swap sound of this kind of combo; the single specials have none.
    void PlayExchangeSoundByType();
    // With the target left standing, a special target leaves the board for the combo.
    void SetMovedExitMap();

    // The swap animations.
    void ExchangeSpecialNormal(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                               int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                               const std::function<void()>& callback);
    void ExchangeSpecialShowBig(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                const std::function<void()>& callback);
    void ExchangeSpecialChangePos(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                  int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                  const std::function<void()>& callback);
    void ExchangeSpecialDoubleColor(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                    int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                    const std::function<void()>& callback);
    // A special carried off a carpet cell onto one without lays carpet there a moment later.
    static void SpecialCaptMoveWithCarpet(ElementSprite* element, int fromTileIndex, int aimTileIndex,
                                          float exchangeTime = 0);

protected:
    // The sound a swap of this kind plays, and after how long; empty for none.
    virtual std::string_view ExchangeSound() const { return {}; }
    virtual float ExchangeSoundDelay() const { return 0; }

    // Shared steps of the kinds below.
    // How a pair of specials fired together starts: it counts for the guides, starts as every combo does, and widens
    // the carpet.
    void BeginPair(bool IsCreateCarpet, int toIndex);
    // While no carpet is asked, a piece of the combo standing on carpet asks for it.
    void WidenCarpet();
    // The special takes a hit on its own cell and one more lock, so nothing else takes it while it fires.
    static void Reserve(ElementSprite* special);
    // The board forgets the piece, if it still holds it.
    static void TakeOffBoard(ElementSprite* piece);
    // The piece goes: destroyed while the board holds it, else back to its pool.
    static void Retire(ElementSprite* piece);
    // The flash on a cell where something fired.
    static void TileHighlight(glm::vec3 worldPosition);
    // Fires with no effect: the specials of the pair leave the board and the bookkeeping closes.
    void Fizzle(bool IsCreateCarpet, int toIndex);
    // A rocket of the kind from the level's pool, as a guest standing at a world position with a cell index that may
    // lie off the board; none when the pool has none.
    static SpecialRowCol* TakeGuestRocket(SpecialElementType type, glm::vec3 at, int tileIndex);
    // Fires a guest rocket alone with this combo's carpet; rockets that share hitOnce hit a one-hit piece once.
    void FireGuestRocket(SpecialRowCol* rocket, std::shared_ptr<std::vector<Ref<ElementSprite>>> hitOnce);
};

// --- One special with a plain piece, or alone -----------------------------------------------------------------------

// A rocket clearing its row or its column, outward both ways from where it stands.
class RowColAndJewelCombo : public Combo {
public:
    RowColAndJewelCombo();

    bool HorV = true;
    Ref<SpecialRowCol> specialRowCol;
    // Side 1 runs right of a horizontal rocket or below a vertical one; side 2 starts on the rocket's own cell and
    // runs left or up. Each entry is the piece reserved on the cell, or none, with its cell beside it; a piece that
    // left through another hit and came back from its pool as another piece is not this entry's any more.
    std::vector<ElementLife<>> tilesToExplode_1, tilesToExplode_2;
    std::vector<int> tilesToExplode_1_Pos, tilesToExplode_2_Pos;
    // Cells of each side where the hit does nothing.
    std::vector<int> temp_Skip_1_Pos, temp_Skip_2_Pos;
    // A biscuit stopped the side.
    bool Explode_1_Hit = false, Explode_2_Hit = false;
    // Pieces that take one hit a blast, reserved already; shared by the rockets of one pair.
    std::shared_ptr<std::vector<Ref<ElementSprite>>> bombComboRemoveDuplicateList;
    // The beam's delay by distance, and the stop mark's.
    float OtherSpreadDurationArr[11];
    float OtherSpreadDuration2Arr[11];

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;

private:
    // The skies whose lock the beam raised when it reserved its line; each is lowered by the beam's hit on it.
    std::vector<Ref<SkySprite>> reservedSkies;

    void BuildLists(int col, int row);
    void AddEntry(int side, int tileIndex);
    void OnComplete(bool horizontal);
    void StartClear();
    void Hit(int i, std::vector<ElementLife<>>& pieces, std::vector<int>& cells, bool& createCarpet,
             std::vector<Ref<SkySprite>>& hitSkies, const std::vector<int>& skips);
    void ShowAnimation(int tileIndex);
    SpecialRowCol* Rocket() const;
};

// A bomb blasting the 5 x 5 square around it; isFromPlane when a plane carried it there.
class BombAndJewelCombo : public Combo {
public:
    bool isFromPlane = false;
    Ref<SpecialBomb> specialBomb;
    // Raised sorting order of the bomb while it goes off, and how long the blast holds its cells' refill (0: the
    // default 38/60 s).
    int layerAdd = 0;
    float bombDropTime = 0;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void ActiveSpecial_Wave(bool IsCreateCarpet, int toIndex, int layer, float dropTime);
};

// A plane hitting the cells beside it, then flying off to the cell that most needs a hit.
class PlaneAndJewelCombo : public Combo {
public:
    Ref<SpecialPlane> specialPlane;
    // The cross: the piece reserved on each of its cells, or none, with the cell beside it.
    std::vector<Ref<ElementSprite>> targetESList;
    std::vector<int> targetsPos;
    // The plane has been taken off the board already.
    bool isDataDeleted = false;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;

    // The cells of a plane's cross around a cell, left, up, centre, down, right, within the largest board.
    static std::vector<int> CrossCells(int tileIndex);
    // Lands one hit of a cross: on the piece recorded there, else on the cell's layers; carpet comes from carpetFrom.
    static void HitCrossCell(const SpecialPlane& plane, ElementSprite* piece, int cell, bool carpet, int carpetFrom);
    // A plane combo's take-off: onTakenOff when the plane's take-off clip ends (after a short wait for a plane
    // without it), onDone when its flight is over and the combo cleans up.
    static void TakeOff(SpecialPlane& plane, std::function<void()> onTakenOff, std::function<void()> onDone);

private:
    void ExplodeTargetElements();
    void OnActiveComplete();
    void OnFireComplete();
};

// A colour ball clearing every piece of one colour, fired alone or swapped with a plain piece: it picks the colour,
// draws a line to every free piece of it in random order (taking those that fall in meanwhile), and after a quiet
// moment bursts them all at once.
class ColorAndJewelCombo : public Combo {
public:
    // The ball that fires, the colour it clears (1 to 6, -1 while none is chosen), the plain piece it was swapped
    // with, and whether that piece took its reserved hit. The piece is held for the life it had at the swap: one
    // that another hit took meanwhile may come back from its pool as a new piece, which the ball's scan takes
    // anew and must then clear.
    Ref<SpecialColor> color;
    int matchType = -1;
    ElementLife<FiveColorSprite> fiveColorSprite;
    bool isFiveColorElementSubHpSuccess = true;

    void PreActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    // The run; `self` keeps the combo alive while it plays.
    Routine StartAttack(std::shared_ptr<Combo> self);

    // How one kind of ball runs.
    struct Tuning {
        float lineInterval;
        float quietPeriod;
        int colourRetries;
        bool marksTargets;  // sets LockedByColorBall on what it takes
        bool twoColours;    // clears a second colour after the first
        std::string_view endSound;
    };

protected:
    virtual const Tuning& Tune() const;
    // The cell may give up its piece to the ball.
    virtual bool TileFree(const ElementSprite& piece) const;
    // The passes over the board for one colour, until a quiet period goes by with no new line.
    Routine ScanColour(int colour, std::shared_ptr<ColorBallRun> run);
    // The finish: the cover pass, the burst, the hits, and the ball's exit; secondColour -1 for a one-colour ball.
    Routine Finish(std::shared_ptr<ColorBallRun> run, int secondColour);
    // The ball's parting hit on its neighbours, for the two-colour ball.
    virtual void PartingHit(SpecialColor& /*ball*/, int /*secondColour*/) {}

public:
    // The ball's parting animation; when it ends the ball, raised by order while it fired, leaves the board and its
    // cell flashes.
    static void PlayExport(SpecialColor& ball, int order);
};
// The two-colour ball's: quicker lines, a shorter quiet period, and a second colour after the first.
class SuperColorAndJewelCombo : public ColorAndJewelCombo {
protected:
    const Tuning& Tune() const override;
    bool TileFree(const ElementSprite& piece) const override;
    void PartingHit(SpecialColor& ball, int secondColour) override;
};

// --- Two specials ---------------------------------------------------------------------------------------------------

class TwoBombCombo : public Combo {
public:
    // How long the blast holds its cells' refill; 0: the default 46/60 s.
    float bombDropTime = 0;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                         int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                         const std::function<void()>& callback) override;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_DoubleBombChange"; }
};

class TwoRowColCombo : public Combo {
public:
    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_RocketActivation"; }
};

class BombAndRowColCombo : public Combo {
public:
    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                         int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                         const std::function<void()>& callback) override;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Bomb_Rocket_Combo"; }
    float ExchangeSoundDelay() const override { return 0.083333336f; }
};

// A plane with another special swapped onto it: the plane hits the cross around the target cell as it goes off,
// then sends planes away with the partner's power; the partner never fires on its own.
class PlanePairCombo : public Combo {
public:
    Ref<SpecialPlane> specialPlane;
    // The cross, recorded as the pair fires: the piece reserved on each cell, or none, with the cell beside it.
    std::vector<Ref<ElementSprite>> targetESList;
    std::vector<int> targetsPos;
    // The plane has been taken off the board already.
    bool isDataDeleted = false;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;

protected:
    // How the kinds differ.
    virtual std::string_view FlySprite() const { return {}; }
    virtual bool SkipCrossCell(ElementSprite* /*element*/, int /*cell*/) const { return false; }
    virtual bool CountsAsEmpty(ElementSprite* /*element*/) const { return false; }
    virtual float CrossDelay() const;
    virtual int CarpetSource() const;
    virtual bool ShowsHighlights() const { return true; }
    virtual int PlanesSent() const { return 1; }
    // The partner, at the moment the pair fires.
    virtual void TakePartner() {}
    virtual void AfterCross() {}
    virtual void OnActiveComplete() = 0;
    virtual void OnFireComplete() = 0;
    // The cell the planes take off from, A's.
    int aTile_ = -1;

private:
    void RecordCross();
    void ExplodeTargetElements();
};

// Two planes: three plain planes leave one frame apart.
class TwoPlaneCombo : public PlanePairCombo {
public:
    glm::vec3 flyPos{};

    void ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                         int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                         const std::function<void()>& callback) override;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Plane_Double"; }
    bool CountsAsEmpty(ElementSprite* element) const override;
    float CrossDelay() const override { return 0.1f; }
    bool ShowsHighlights() const override { return false; }
    int PlanesSent() const override { return 3; }
    void TakePartner() override;
    void AfterCross() override;
    void OnActiveComplete() override;
    void OnFireComplete() override;

private:
    Routine Fly(std::shared_ptr<Combo> self);
};

// A plane with a bomb: one plane carries the bomb to the best 5 x 5 square.
class PlaneAndBombCombo : public PlanePairCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Plane_Bomb"; }
    std::string_view FlySprite() const override { return "SpecialPlane_FlyWithBomb"; }
    bool SkipCrossCell(ElementSprite* element, int cell) const override;
    int CarpetSource() const override { return aTile_; }
    void TakePartner() override;
    void OnActiveComplete() override;
    void OnFireComplete() override;
};

// A plane with a rocket: one plane carries the rocket to the best row or column, by the rocket's direction.
class PlaneAndRowColCombo : public PlanePairCombo {
public:
    Ref<SpecialRowCol> specialRowCol;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Plane_Rocket"; }
    std::string_view FlySprite() const override { return "SpecialPlane_FlyWithRowCol"; }
    void TakePartner() override;
    void OnActiveComplete() override;
    void OnFireComplete() override;
};

// A colour ball swapped with a bomb, a rocket or a plane: it turns every free piece of the board's most frequent
// colour into a special of the partner's kind, one line at a time, and then fires them all; the two-colour ball does
// the same for a second colour. The family shares one run; each kind says what it makes and how it fires them.
class ColorAndSpecialCombo : public Combo {
public:
    // The ball of the pair.
    Ref<SpecialColor> color;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    // The run; `self` keeps the combo alive while it plays.
    Routine StartAttack(std::shared_ptr<Combo> self);

protected:
    // What the pair makes: the first special, on the cell the swap ended on, and what each piece of the colour becomes.
    virtual SpecialElementType FirstKind() const = 0;
    virtual SpecialElementType ConvertKind() const = 0;
    // Planes wait 0.03 s between passes, pass over a refused piece and raise the ball once the colour is known.
    virtual bool Planes() const { return false; }
    // The two-colour ball's quicker lines, shorter quiet and second colour.
    virtual bool TwoColours() const { return false; }
    // How the specials made go off once the scan is over; the combo ends in it.
    virtual Routine Fire(std::shared_ptr<ColorSpecialRun> run) = 0;

    // The passes over the board for one colour, until a quiet period goes by with no new line.
    Routine ScanColour(std::shared_ptr<Combo> self, int colour, std::shared_ptr<ColorSpecialRun> run);
    // Turns the piece a line reached into the pair's special, 0.15 s after the line.
    void Convert(const std::shared_ptr<ColorSpecialRun>& run, const ElementLife<>& piece, int cell);
    // The ball's parting animation; when it ends the ball and its partner leave, each by its own way.
    void ExportAndRemove(int endIndex, bool byEndIndex);
    // Hits one special the run made so that it goes off as if fired alone; a piece that stood its ground on a
    // converted cell (not ofKind) takes one more hit instead, with the note oddOne.
    void HitMade(ElementSprite& made, bool ofKind, std::string_view oddOne);
};

class ColorAndBombCombo : public ColorAndSpecialCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_MagicBallWhirl"; }
    SpecialElementType FirstKind() const override { return SpecialElementType::SpecialBomb; }
    SpecialElementType ConvertKind() const override { return SpecialElementType::SpecialBomb; }
    Routine Fire(std::shared_ptr<ColorSpecialRun> run) override;
};
// Each of its bombs blasts twice: first as a wave, then 0.55 s later as itself.
class SuperColorAndBombCombo : public ColorAndBombCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Super_Magic_Ball_Whirl"; }
    bool TwoColours() const override { return true; }
    Routine Fire(std::shared_ptr<ColorSpecialRun> run) override;
};

class ColorAndRowColCombo : public ColorAndSpecialCombo {
public:
    // The rocket of the pair.
    Ref<SpecialRowCol> rowCol;

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_MagicBallWhirl"; }
    SpecialElementType FirstKind() const override;
    SpecialElementType ConvertKind() const override;
    Routine Fire(std::shared_ptr<ColorSpecialRun> run) override;
};
class SuperColorAndRowColCombo : public ColorAndRowColCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Super_Magic_Ball_Whirl"; }
    bool TwoColours() const override { return true; }
};

class ColorAndPlaneCombo : public ColorAndSpecialCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_MagicBallWhirl"; }
    SpecialElementType FirstKind() const override { return SpecialElementType::SpecialPlane; }
    SpecialElementType ConvertKind() const override { return SpecialElementType::SpecialPlane; }
    bool Planes() const override { return true; }
    Routine Fire(std::shared_ptr<ColorSpecialRun> run) override;
};
class SuperColorAndPlaneCombo : public ColorAndPlaneCombo {
protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Super_Magic_Ball_Whirl"; }
    bool TwoColours() const override { return true; }
};

// Two colour balls swapped together: the board dims and the whole of it is blasted, outward from where they met; two
// two-colour balls blast it twice.
class TwoColorCombo : public Combo {
public:
    // The effect that plays the pair's animation, from the special-effect pool and given back as it ends.
    Ref<Node> effect;

    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                         int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                         const std::function<void()>& callback) override;
    // When the effect's "active" animation ends.
    void OnComplete();

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Special_Combo_DoubleMagicBallAccumulate"; }
    // Steps shared with the two-colour pair: the start up to the effect placed on A, its animation with the step
    // to run at its end, and the end: the effect given back, the balls removed and the board blasted.
    void Start(bool IsCreateCarpet, int toIndex, std::string_view effectName);
    void PlayActive(std::function<void()> done);
    void Finish(std::string_view blastSound, bool liftDim);
    static void WholeBoardBlast(ElementSprite& a, bool isCreateCarpet, std::string_view sound);
};
class TwoSuperColorCombo : public TwoColorCombo {
public:
    void ActiveSpecial(bool IsCreateCarpet, int toIndex) override;
    void OnComplete();

protected:
    std::string_view ExchangeSound() const override { return "LevelScene/Super_DoubleMagicBallAccumulate"; }
};

}  // namespace vr

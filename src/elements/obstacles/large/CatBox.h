// The cat box: a cardboard box with a cat inside on two by two cells, tied, taped and shut with up to five layers.
// Each hit undoes one; the last lets the cat out to the goal panel and lays glass over the box's cells and the ring
// around them, which the blanket goal then wants cleared.
#pragma once
#include "core/BaseMono.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace vr {

class Blanket;

class CatBox : public LargeSprite {
    VR_COMPONENT(CatBox, LargeSprite)
public:
    // The tap shake.
    Ref<ClipPlayer> shakeAnim;
    // The layers' looks: animator5 the tied and the taped box (idle5, idle4), animator4 the shut one (idle3),
    // animator3 the one the cat's ears push open (idle2), animator2 the open one (idle1); each breaks into the next.
    Ref<ClipPlayer> animator5;
    Ref<ClipPlayer> animator4;
    Ref<ClipPlayer> animator3;
    Ref<ClipPlayer> animator2;
    VR_FIELDS(shakeAnim, animator5, animator4, animator3, animator2)

public:
    static constexpr float kDropHold = 0.26666668f;
    // The blanket goal stays open this long after a box breaks.
    static constexpr float kGlassGrace = 0.65f;
    static constexpr std::string_view kGlassTemplate = "Prefabs/UI/LevelScene/Game/GenBgGlassToDoAni";
    static constexpr std::string_view kCatEffect = "CatBox/CatBoxEffect";

    using LargeSprite::Init;
    void Init(std::shared_ptr<LargeConfig> config) override;
    // Shows the state on the layer that owns it and hides the others.
    void PlayCatAnimation(std::string_view state);
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // The box leaves, the cat flies to the goal and the glass is laid.
    void Destroyed() override;
    void PlayGenBgGlassAni();
    void ShowGenBgGlassObj(const std::string& path, Node* genBgGlassObj);
    void PlaySound_BeAttacked() override;
    void OnTouchClick() override;
    void Preload() override;
    float RemoveDeleyDropTime() const override { return kDropHold; }

private:
    // The layers from the most to the fewest.
    std::vector<ClipPlayer*> Layers() const;
};

// The glass a broken cat box lays: the pieces appear over their cells, and when the object goes the level lays the
// real glass on the same cells.
class GenBgGlassToDoAni : public BaseMono {
    VR_COMPONENT(GenBgGlassToDoAni, BaseMono)
public:
    // Where the shown pieces hang, and the animation of their appearing.
    Ref<Node> root;
    Ref<ClipPlayer> animator;
    VR_FIELDS(root, animator)

public:
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kShowLength = 0.5f;

    // The cells to cover; empty until the scope is set.
    std::vector<int> glassIndexList;

    // The cells of the rowScope x colScope block one row above and one column left of tileIndex that can take glass.
    void SetScope(int tileIndex, int rowScope, int colScope);
    void Show();
    void InitView();
    // Keyed by DirectionType Up 1 to RightDown 8: that neighbour of the cell is to be covered too.
    void GetAroundHasGlass(int tileIndex, OrderedMap<int, bool>& around) const;
    bool CheckGlassOnTileIndex(int tileIndex) const;

protected:
    void OnDestroy() override;

private:
    Routine ShowRoutine();
    // Gives the shown pieces back to their pool.
    void ReturnPieces();
    std::vector<Ref<Blanket>> pieces_;
    bool told_ = false;
};

}  // namespace vr

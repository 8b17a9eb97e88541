// The base of the obstacles that stand on several cells: one element registered as the main element of every cell
// of its area, which stays resident in a cell that another element replaces while it still shows hit points.
//
// The whole tree of the obstacle's renderers moves up and down in the board's drawing order as one (a tap, a hit):
// the renderers, sprite masks and sorting groups are collected once and each shifted by the same delta, a sorting
// group standing for everything below it.
#pragma once
#include "elements/ElementSprite.h"
#include "elements/obstacles/LargeConfigs.h"

#include <memory>
#include <vector>

namespace vr {

class Renderable;
class SortingGroup;
class SpriteMask;

class LargeSprite : public ElementSprite {
    VR_COMPONENT(LargeSprite, ElementSprite)
public:
    // The kind, from the record.
    LargeElementType largeType = LargeElementType::None;
    // The element's own copy of the cells it stands on, its anchor (tileIndex) first.
    std::vector<int> areaIndexList;
    // The record the element was set up from; kinds that read their settings later keep it here.
    std::shared_ptr<LargeConfig> largeConfig;

    // The renderer tree has been collected.
    bool renderInit = false;
    // Every renderer of the tree outside sorting groups, every sorting group met, every sprite mask outside groups.
    std::vector<Ref<Renderable>> renderList;
    std::vector<Ref<SortingGroup>> groupList;
    std::vector<Ref<SpriteMask>> maskList;

    // Takes the kind and the area from the record; the anchor becomes the element's cell. Every kind calls it first.
    virtual void Init(std::shared_ptr<LargeConfig> config);
    using ElementSprite::Init;

    // Shifts the sorting order of the whole tree; the first call collects the tree, and a call with 0 only that.
    void AddOrder(int order) override;
    // Forgets the collected tree and collects it again, shifting nothing: for kinds that add renderers later.
    void ResetRender();

    // A cell of the area other than this one lies under a sky with hit points left, locked or not.
    bool isOtherAreaLockBySky(int targetTileIndex) const;
    // Some cell of the area lies under a sky with hit points left that is not being hit now.
    bool IsLockBySky() const;

    void Preload() override;
    // The tap shake, and the whole obstacle lifted above its neighbours for half a second.
    void OnTouchClick() override;
    // Back to the pool, every cell of the area emptied and held from refilling for the kind's delay.
    void Destroyed() override;

protected:
    // Collects the renderers below trans; a kind may leave parts of its tree out of the shifting.
    virtual void GetRender(Node& trans);

    // The level editor shows previews without pools or design rows: enabling and disabling them changes nothing.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vr

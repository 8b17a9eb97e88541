// The level scene's controller: it holds the running level and the state that play keeps about it while the board
// is built and played, and it owns, for the level's board objects, the assets they load.
#pragma once
#include "board/spawn/CountControlCounter.h"
#include "core/BaseMono.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace vr {

class LevelConfig;
class MeshCombine;
class ElementSprite;
struct ElementConfig;

class LevelLogic : public BaseMono {
    VR_COMPONENT(LevelLogic, BaseMono)
public:
    // The controller of the level scene; none outside it.
    static LevelLogic* Instance();

    // The running level.
    std::shared_ptr<LevelConfig> levelConfig;
    // Set once the board construction has placed the board.
    bool isMapReady = false;
    // Set by the level screen's board panel once it has arrived.
    bool isbigChessBoardReady = false;
    // The level-end screens cover the board; only their own sounds play.
    bool isChessHided = false;

    // Base colour 1..5 -> weight in percent, built with the board from the level's colour weights.
    OrderedMap<int, float> baseColorWeightsDynamicDic;
    // One counter per count-control group, in the level's order.
    std::vector<CountControlCounter> countControlCounterList;
    // Per entrance tile, the kind it produced last and how many times in a row.
    OrderedMap<int, OrderedMap<int, int>> entranceRecordDic;
    // The drawn bear and ring maps: tile index -> Yes, No or Random.
    OrderedMap<int, RandomGenType> bearBoxGenTypeDynamicDic;
    OrderedMap<int, RandomGenType> ringBoxGenTypeDynamicDic;
    int ringGenCount = 0;
    // The board's background collector.
    std::shared_ptr<MeshCombine> meshCombine;

    // Marks the board changed in this frame; it counts as unsettled for a calm time after.
    static void SetMapChanged();
    // One of the level's moving grids starts at the cell.
    bool IsHaveMoveGrid(int tileIndex) const;
    // The board construction of the level scene.
    Routine CreateLevelMap();
    // The refill pass, every frame.
    void CheckGenAndMove();
    ElementSprite* CreateElementSprite_ByConfig(std::shared_ptr<ElementConfig> elementConfig);
    // The piece for one spawn at an entrance.
    ElementSprite* CreateElementSprite_Entrance(int tileIndex);
    void InitCountControlCounter();
    void ResetBearBoxGenTypeDynamicDic();
    void ResetRingBoxGenTypeDynamicDic();
    // Count control: a piece made, a piece gone; counted on the first group that holds its main-layer kind.
    void CountControl_Add(const ElementSprite& elementSprite);
    void CountControl_Sub(const ElementSprite& elementSprite);

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;
};

}  // namespace vr

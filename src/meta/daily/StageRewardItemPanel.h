// The weekly collection's layer on the level screen: each time the level counts red jewels or planes for the
// collection, a "+n" with the round's piece rises from the cell where they were counted.
#pragma once
#include "core/BaseMono.h"
#include "core/ObjectPool.h"

#include <string>

namespace vr {

class StageRewardItemPanel : public BaseMono {
    VR_COMPONENT(StageRewardItemPanel, BaseMono)
public:
    static constexpr std::string_view kPrefabPath = "Prefabs/UI/LevelScene/Main/CollectItemAni";

    Ref<ObjectPool> aniPool;
    std::string prefabPath{kPrefabPath};

    // Makes the pool of counters and loads their template; a template that does not load is logged and nothing
    // is shown.
    void Init();
    // num of the round's pieces counted at the cell.
    void ShowCollectAni(int tileIndex, int num);
    // The layer leaves the screen with the bars.
    void Hide();

protected:
    void OnDestroy() override;
};

}  // namespace vr

// The level editor's manager: one per editor scene, holding the level being edited, the editor grid's cells, the
// previews of the terrain and hamsters on them and the panels that shape new pieces.
#pragma once
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace vr {

class LevelConfig;
class LEGridItem;
class Obstruct;

class LEMgr : public MonoSingleton<LEMgr> {
    VR_COMPONENT(LEMgr, MonoSingleton<LEMgr>)
public:
    // The editor scene's manager; none outside it.
    static LEMgr* Instance() { return instance(); }

    std::shared_ptr<LevelConfig> levelConfig;
    // The editor grid's cells by tile index.
    OrderedMap<int, Ref<LEGridItem>> mapGridItemDic;
    // The previews of magic boxes and walls by cell.
    OrderedMap<int, Ref<Node>> magicBoxObjDic;
    OrderedMap<int, Ref<Obstruct>> obstructDic;
    // The hamsters sitting on the cells the level starts them on.
    std::vector<Ref<Node>> hamsterObjList;
    // The marks of the cells each thrower kind aims at (EditorTargetArea), shown or hidden a kind at a time.
    std::vector<Ref<Node>> topHatTargetAreaList;
    std::vector<Ref<Node>> bedsideTableTargetAreaList;
    std::vector<Ref<Node>> pizzaSpawnTargetAreaList;
    // The drawn links between the level's bow ties.
    std::vector<Ref<Node>> bowTieLineObjList;
    // The colour-box panel, with its hit-point choice (a ThirdAreaBarrierColorBox); none until the editor opens it.
    Ref<Node> thirdAreaColorBoxPanel;

protected:
    void Start() override;
};

}  // namespace vr

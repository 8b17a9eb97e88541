// The level editor's manager: one per editor scene, holding the level being edited, the editor grid's cells and the
// previews of the terrain on them.
#pragma once
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <memory>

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

protected:
    void Start() override;
};

}  // namespace vr

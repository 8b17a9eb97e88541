// The flower pot's spread: copies of the flower floor fly out of the broken pot to the cells of the block around it
// and sprout there, then the event "CreateLuckyCloverFloorByList" (one argument, the std::vector<int> of cells)
// asks the level to lay the real floors, and the animation goes with its copies.
#pragma once
#include "elements/layers/FlowerFloor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

namespace vr {

class GenFlowerFloorToDoAni : public Component {
    VR_COMPONENT(GenFlowerFloorToDoAni, Component)
public:
    // Where the flying copies hang.
    Ref<Node> root;
    VR_FIELDS(root)

public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/Game/GenLuckCloverFloorToDoAni";
    static constexpr std::string_view kEvent = "CreateLuckyCloverFloorByList";
    // From the pot's break to the event, and the whole life of the animation.
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kFlyTime = 0.366667f;
    static constexpr float kEventDelay = 0.466667f;
    static constexpr float kEndDelay = 0.283333f;

    std::vector<int> indexList;
    int centerElementIndex = 0;
    std::vector<Ref<FlowerFloor>> leafList;

    // The cells of the block around the centre that may take a ground. Nothing outside a level.
    void SetScope(int centerTileIndex, int rowScope, int colScope);
    void Show();

private:
    Routine Play();
};

}  // namespace vr

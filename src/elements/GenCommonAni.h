// The area reveal: a one-shot animation that grows a new area into view around a cell (the clouds a cotton candy
// maker spreads), then announces the cells it covers with an event and destroys itself. The owner may decorate the
// growing root for the cells first.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace vr {

class GenCommonAni : public Component {
    VR_COMPONENT(GenCommonAni, Component)
public:
    // What grows into view.
    Ref<Node> root;
    // Draws the animation over the board.
    Ref<SortingGroup> group;
    // The growth's easing, over 0..1.
    Curve curve = Curve::Linear01();
    float delayTime = 0.1f;
    float curveTime = 0.5f;
    VR_FIELDS(root, group, curve, delayTime, curveTime)

public:
    // Decorates root for the cells, just before it grows.
    using GenAnimCall = OwnedCallback<const std::vector<int>&, Node&>;
    GenAnimCall genAnimCall;
    // Raised at the end with one argument, the std::vector<int> of covered cells.
    std::string eventKey;
    std::vector<int> genIndexList;

    // The cells of the rowScope x colScope block around the cell that may take a ground. Nothing outside a level.
    void SetScope(int tileIndex, int rowScope, int colScope, GenAnimCall call, int sortingOrder, std::string key);
    // Waits delayTime, grows root over curveTime while its pictures fade in, then raises the event and goes.
    void Show();

private:
    Routine Play();
};

}  // namespace vr

#include "ui/ShowCanvas.h"

#include "engine/widgets/Canvas.h"
#include "ui/AlertMgr.h"

namespace vr {

Canvas& ShowCanvas(World& world) {
    // Above the highest window layer, as a shown template must not hide under the screen it is shown over.
    constexpr int32_t kShowCanvasOrder = static_cast<int32_t>(LayerOrder::UIOrder_Alert3) + 500;
    return Canvas::Screen(world, kShowCanvasName, kShowCanvasOrder);
}

}  // namespace vr

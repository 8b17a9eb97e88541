/*
 * Tints the mark's sprite by area type, then sets the mark's drawing order, which happens even
 * when no sprite is set.
 */
#include "editor/EditorTargetArea.h"

#include "editor/EditorOrderU.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(EditorTargetArea)

namespace {
constexpr glm::vec4 kFirstArea{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kSecondArea{0.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kExceptArea{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void EditorTargetArea::Init(TargetAreaType areaType) {
    if (SpriteRenderer* picture = sprite.Get()) {
        // A value outside these three cases leaves the sprite the colour it already had.
        switch (areaType) {
            case TargetAreaType::FirstArea:
                picture->color = kFirstArea;
                break;
            case TargetAreaType::SecondArea:
                picture->color = kSecondArea;
                break;
            case TargetAreaType::ExceptArea:
                picture->color = kExceptArea;
                break;
        }
    }
    EditorOrderU::SetOrder(GetNode(), OrderInLayer::TargetArea);
}

}  // namespace vr

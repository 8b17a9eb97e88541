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
    if (SpriteRenderer* sprite = frame.Get()) {
        switch (areaType) {
            case TargetAreaType::FirstArea:
                sprite->color = kFirstArea;
                break;
            case TargetAreaType::SecondArea:
                sprite->color = kSecondArea;
                break;
            case TargetAreaType::ExceptArea:
                sprite->color = kExceptArea;
                break;
        }
    }
    EditorOrderU::SetOrder(GetNode(), OrderInLayer::TargetArea);
}

}  // namespace vr

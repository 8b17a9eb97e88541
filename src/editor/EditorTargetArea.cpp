#include "editor/EditorTargetArea.h"

#include "editor/EditorOrderU.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(EditorTargetArea)

namespace {
constexpr glm::vec4 kFirstArea{0.30f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kSecondArea{0.25f, 0.85f, 0.90f, 1.0f};
constexpr glm::vec4 kExceptArea{0.95f, 0.25f, 0.25f, 1.0f};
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
    EditorOrderU::SetOrder(GetNode(), kOrder);
}

}  // namespace vr

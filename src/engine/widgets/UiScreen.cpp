#include "engine/widgets/UiScreen.h"

#include "engine/render/Camera.h"

namespace vr {

UiScreen::Values& UiScreen::State() {
    static Values values;
    return values;
}

Rect UiScreen::SafeArea() {
    const Values& v = State();
    return v.safeSet ? v.safe : Rect{{0.0f, 0.0f}, glm::vec2(v.size)};
}

void UiScreen::Set(glm::ivec2 size) {
    Values& v = State();
    if (size == v.size || size.x <= 0 || size.y <= 0) return;
    v.size = size;
    ++v.serial;
}

void UiScreen::Reset(glm::ivec2 size) {
    Values& v = State();
    v.safeSet = false;
    v.safe = {};
    ++v.serial;
    Set(size);
}

void UiScreen::SetSafeArea(const Rect& pixels) {
    Values& v = State();
    if (v.safeSet && v.safe == pixels) return;
    v.safe = pixels;
    v.safeSet = true;
    ++v.serial;
}

int UiScreen::DesignHeight() { return design::Height(State().size); }

float UiScreen::DesignPerPixel() {
    const Values& v = State();
    return v.size.x > 0 ? static_cast<float>(design::kWidth) / static_cast<float>(v.size.x) : 1.0f;
}

float UiScreen::SafeTopOffset() { return (SafeArea().Size().y - static_cast<float>(State().size.y)) * 0.5f; }

}  // namespace vr

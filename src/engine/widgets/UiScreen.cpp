/*
 * Holds the one shared record of screen size and safe area, and wakes resting components when
 * either changes. Components register through RestUntilChanged; Changed raises the serial and
 * wakes those still alive, each of which must register again to rest again.
 */
#include "engine/widgets/UiScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vr {

namespace {

// The fitters resting until the screen changes. Those that went meanwhile are dropped whenever the list has doubled.
struct RestingFitters {
    std::vector<Ref<Component>> list;
    size_t prunedAt = 16;
};

RestingFitters& Resting() {
    static RestingFitters fitters;
    return fitters;
}

}  // namespace

void UiScreen::RestUntilChanged(Component& fitter) {
    RestingFitters& resting = Resting();
    // With 16 entries of which 10 are alive, the list shrinks to 10 and is next pruned at 20,
    // which keeps the cost per registration small.
    if (resting.list.size() >= resting.prunedAt) {
        std::erase_if(resting.list, [](const Ref<Component>& r) { return !r; });
        resting.prunedAt = std::max<size_t>(16, resting.list.size() * 2);
    }
    resting.list.emplace_back(&fitter);
    fitter.Rest();
}

void UiScreen::Changed() {
    ++State().serial;
    // The list is emptied before anyone wakes, so a fitter that rests again while waking joins the
    // new list, not the one being walked.
    const std::vector<Ref<Component>> woken = std::exchange(Resting().list, {});
    for (const Ref<Component>& r : woken)
        if (Component* c = r.Get()) c->Wake();
}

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
    Changed();
}

void UiScreen::Reset(glm::ivec2 size) {
    Values& v = State();
    v.safeSet = false;
    v.safe = {};
    // Called even if the size stays the same, since Set would then return without waking anyone.
    Changed();
    Set(size);
}

void UiScreen::SetSafeArea(const Rect& pixels) {
    Values& v = State();
    if (v.safeSet && v.safe == pixels) return;
    v.safe = pixels;
    v.safeSet = true;
    Changed();
}

int UiScreen::DesignHeight() { return design::Height(State().size); }

float UiScreen::DesignPerPixel() {
    const Values& v = State();
    return v.size.x > 0 ? static_cast<float>(design::kWidth) / static_cast<float>(v.size.x) : 1.0f;
}

// Half the height the safe area lacks, as a negative number: 2300 of 2400 pixels gives -50.
float UiScreen::SafeTopOffset() { return (SafeArea().Size().y - static_cast<float>(State().size.y)) * 0.5f; }

}  // namespace vr

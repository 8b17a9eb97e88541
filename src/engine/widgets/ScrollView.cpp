/*
 * Scrolls a content box within a viewport box by moving the content's anchored position, through
 * drags, a glide after release and a spring back from the ends. Drag handlers place the content
 * directly, while LateUpdate measures its speed during the drag and uses that speed once the drag
 * is over. Both lean on CalculateOffset, which compares the bounds of content and view in the
 * viewport's units and says how far the content must move to cover the view again. A change of
 * position made here ends in Moved, which tells the bound callback and then the listeners.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/Masks.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <limits>

namespace vr {

VR_REGISTER_COMPONENT(ScrollView)

namespace {

// How far content pulled `over` past its end shows: it gives way less the further it goes.
float RubberDelta(float over, float viewSize) {
    // An empty view would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // The result nears viewSize but never reaches it, and keeps the sign of `over`. In a view of
    // 550, a pull of 100 gives (1 - 1 / 1.1) * 550 = 50.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target, as cameras follow: no overshoot, about `smoothTime` to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e to the power -x: for x = 1 it gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; the content then rests
    // exactly on it with no velocity.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

// The viewport set by reference wins; otherwise the first child serves, if it has a box. Content()
// falls back in the same way to the viewport's first child.
RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    Node* first = GetNode().Child(0);
    return first ? first->Get<RectTransform>() : nullptr;
}

RectTransform* ScrollView::Content() const {
    if (RectTransform* c = content.Get()) return c;
    RectTransform* view = Viewport();
    Node* first = view ? view->GetNode().Child(0) : nullptr;
    return first ? first->Get<RectTransform>() : nullptr;
}

void ScrollView::Start() {
    RectTransform* view = Viewport();
    if (view && !view->GetNode().Get<RectMask>()) view->GetNode().Add<RectMask>();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) return {};
    Rect r = view->LocalRect();
    return {r.min, r.max};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    RectTransform* view = Viewport();
    RectTransform* c = Content();
    if (!view || !c) return {};
    // Corners of the content in the viewport's units.
    auto corners = c->WorldCorners();
    // Starts inside out, so the first corner sets both ends.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : corners) {
        glm::vec2 p(view->GetNode().WorldToLocal(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Bounds v = ViewBounds();
    glm::vec2 excess = (v.max - v.min) - (b.max - b.min);
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // For a view 300 tall and content 100 tall with pivot 1 in y, all 200 of the excess goes
        // below, so the content is held at the top of the view.
        b.min[axis] -= excess[axis] * c->Pivot()[axis];
        b.max[axis] += excess[axis] * (1.0f - c->Pivot()[axis]);
    }
    return b;
}

// The correction to add after moving the content by `delta`, zero on an axis that is switched off
// or has no gap. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on
// the left and gives -20. Callers add it to the anchored position, which relies on the content's
// parent having the viewport's units.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    const glm::vec2 min = c.min + delta, max = c.max + delta;
    if (horizontal) {
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

// Measured against the viewport because the content itself moves under the pointer during a drag.
glm::vec2 ScrollView::PointerInViewport(const PointerEventData& e) const {
    RectTransform* view = Viewport();
    return view ? glm::vec2(view->GetNode().WorldToLocal(glm::vec3(e.worldPosition, 0.0f))) : e.worldPosition;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* c = Content();
    if (!c) return;
    glm::vec2 now = c->AnchoredPosition();
    // A switched-off axis keeps its present position, so the callers can work out both axes
    // without checking.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    Moved();
}

void ScrollView::Moved() {
    // The callback may destroy this scroll view, so the reference is checked before the listeners,
    // which are a member, are touched.
    const Ref<ScrollView> self(this);
    if (onValueChanged.IsBound()) onValueChanged();
    if (self) listeners_(NormalizedPosition());
}

// No drag has begun yet, so LateUpdate still springs elastic content back from past an end while
// the pointer is held.
void ScrollView::OnPointerDown(PointerEventData&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!Content()) return;
    StopMovement();
    dragging_ = true;
    pointerStart_ = PointerInViewport(e);
    contentStart_ = Content()->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* c = Content();
    if (!dragging_ || !c) return;
    // Counted from the drag's start and not from the last event, so the give at the ends does not
    // build up from one event to the next.
    glm::vec2 position = contentStart_ + PointerInViewport(e) - pointerStart_;
    // The move is first made as asked, then what lands past an end is given back in part.
    glm::vec2 offset = CalculateOffset(position - c->AnchoredPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Bounds view = ViewBounds();
        // With an offset of -100 in a view of 550, the content goes back 100 to its end and then
        // out again by 50, so half of the pull shows.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate(float dt) {
    RectTransform* c = Content();
    if (!c || dt <= 0.0f) return;
    glm::vec2 position = c->AnchoredPosition();
    if (!dragging_) {
        const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
        if (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f)) {
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    // Starts from the glide's velocity, so content flung past an end slows and
                    // returns smoothly. This runs without inertia too.
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: at 0.25, half a second leaves half.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    // A decaying speed would take very long to reach zero; cutting it below one
                    // unit a second lets the view come to rest and stop reporting moves.
                    if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            // Cuts this frame's move at the end, and also pulls in content left outside by a
            // change of size.
            if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
            SetContentPosition(position);
        }
    } else if (inertia && hasPrevious_) {
        const glm::vec2 measured = (position - previous_) / dt;
        // Blends in the newest speed by a weight of dt * 10: a frame of 0.02 s counts for a fifth,
        // one of 0.1 s or longer replaces the old value. Holding still before letting go brings
        // the speed down, so the content is not flung.
        velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Read back from the content, as SetContentPosition may have kept an axis where it was.
    previous_ = c->AnchoredPosition();
    hasPrevious_ = true;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (c.max[axis] - c.min[axis]) - (view.max[axis] - view.min[axis]);
        if (hidden <= 0.0f) {
            // With nothing hidden there is no range to divide by, so the answer is one end or the
            // other.
            out[axis] = view.min[axis] > c.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // 0 shows the content's left or bottom end and 1 its right or top. With 300 of content in
        // a view of 100, a content edge 50 below the view's gives 50 / 200 = 0.25. Content pulled
        // past an end gives values outside 0 to 1.
        out[axis] = (view.min[axis] - c.min[axis]) / hidden;
    }
    return out;
}

// Each axis that moves reports on its own, so listeners may run twice, the first time with only x
// in place.
void ScrollView::SetNormalizedPosition(glm::vec2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollView::SetNormalized(float value, int axis) {
    RectTransform* c = Content();
    if (!c) return;
    const Bounds view = ViewBounds();
    const Bounds b = ContentBounds();
    const float hidden = (b.max[axis] - b.min[axis]) - (view.max[axis] - view.min[axis]);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's edge 50 before
    // the view's. The value is not clamped, and the axis moves even when scrolling along it is
    // switched off.
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = c->AnchoredPosition();
    const float shift = wantedMin - b.min[axis];
    // A shift this small counts as already there: nothing moves, a glide goes on and no one is
    // told.
    if (std::abs(shift) < 0.001f) return;
    position[axis] += shift;
    c->SetAnchoredPosition(position);
    StopMovement();
    Moved();
}

}  // namespace vr

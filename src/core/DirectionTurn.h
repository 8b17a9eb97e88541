// How the board's pictures that point along a row or a column (a column's head, a punch box's glove, a portal's
// mouth, a gravity arrow) are turned to face one of the four straight directions. A picture is drawn facing one of
// them; the turn that shows it facing another is in degrees, counter-clockwise on the screen (y up, Up towards row 0).
#pragma once
#include "core/ElementTypes.h"

#include <glm/vec3.hpp>

namespace vr {

struct DirectionTurn {
    // Up, Down, Left or Right: the directions a picture can be turned to face.
    static constexpr bool IsStraight(DirectionType direction) { return Angle(direction) >= 0; }

    // The turn, within (-180, 180], that shows a picture drawn facing `drawn` facing `toward`; none when either is
    // not straight.
    static constexpr float Degrees(DirectionType drawn, DirectionType toward) {
        const int from = Angle(drawn);
        const int to = Angle(toward);
        if (from < 0 || to < 0) return 0;
        int turn = to - from;
        if (turn > kHalfTurn) turn -= 2 * kHalfTurn;
        if (turn <= -kHalfTurn) turn += 2 * kHalfTurn;
        return static_cast<float>(turn);
    }

    // One step towards the direction on the screen, a unit long; none when it is not straight.
    static constexpr glm::vec3 Step(DirectionType direction) {
        switch (direction) {
            case DirectionType::Up:
                return {0, 1, 0};
            case DirectionType::Down:
                return {0, -1, 0};
            case DirectionType::Left:
                return {-1, 0, 0};
            case DirectionType::Right:
                return {1, 0, 0};
            default:
                return {0, 0, 0};
        }
    }

private:
    static constexpr int kHalfTurn = 180;

    // The direction's angle from Right, counter-clockwise; -1 when it is not straight.
    static constexpr int Angle(DirectionType direction) {
        switch (direction) {
            case DirectionType::Right:
                return 0;
            case DirectionType::Up:
                return 90;
            case DirectionType::Left:
                return 180;
            case DirectionType::Down:
                return 270;
            default:
                return -1;
        }
    }
};

}  // namespace vr

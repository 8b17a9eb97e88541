// A record of one change of a board element's lock count or hit points, with the stack that made it. A developer
// build's elements keep the records of the change they are in the middle of, and print them when a piece stays
// locked or apart from its shown hit points for too long, so that the code that forgot to finish it can be found.
#pragma once
#include "engine/base/Enum.h"
#include "engine/base/StackTrace.h"

#include <string>
#include <string_view>
#include <utility>

namespace vr {

VR_ENUM(OptType, int32_t, None = 0, Add = 1, Sub = 2)

struct QMStackTrace {
    QMStackTrace(OptType optType, int value, StackTrace stackTrace)
        : optType(optType), value(value), stackTrace(std::move(stackTrace)) {}
    virtual ~QMStackTrace() = default;
    QMStackTrace(const QMStackTrace&) = default;
    QMStackTrace& operator=(const QMStackTrace&) = default;
    QMStackTrace(QMStackTrace&&) = default;
    QMStackTrace& operator=(QMStackTrace&&) = default;

    // The stack's text, or "null" when none was captured.
    std::string ToString() const;

    OptType optType = OptType::None;
    // The value after the change.
    int value = 0;
    StackTrace stackTrace;
};

// A change of the hit points.
struct QMStackTrace_HP : QMStackTrace {
    using QMStackTrace::QMStackTrace;
};

// A change of the shown hit points.
struct QMStackTrace_ShowHP : QMStackTrace {
    using QMStackTrace::QMStackTrace;
};

// "LockCount", "Hp" or "ShowHp": what the record's change was of.
std::string_view QMStackTraceName(const QMStackTrace& record);

// The kind of a change from the value before it to the value after.
OptType OptTypeOf(int before, int after);

}  // namespace vr

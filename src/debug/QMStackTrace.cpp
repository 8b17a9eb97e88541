/*
 * Tells from a record's own type what was changed, gives its stack as text and sorts a change into
 * add, sub or none.
 */
#include "debug/QMStackTrace.h"

namespace vr {

std::string QMStackTrace::ToString() const { return stackTrace.Empty() ? std::string("null") : stackTrace.Text(); }

std::string_view QMStackTraceName(const QMStackTrace& record) {
    // A record of neither derived type falls through to "LockCount".
    if (dynamic_cast<const QMStackTrace_HP*>(&record)) return "Hp";
    if (dynamic_cast<const QMStackTrace_ShowHP*>(&record)) return "ShowHp";
    return "LockCount";
}

OptType OptTypeOf(int before, int after) {
    if (after > before) return OptType::Add;
    if (after < before) return OptType::Sub;
    return OptType::None;
}

}  // namespace vr

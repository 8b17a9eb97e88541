/*
 * Keeps a bounded list of change records on a board element's node, adding the component at the
 * first change that needs it, and prints the list oldest first; clearing empties the list but
 * leaves the component for the next change.
 */
#include "debug/ElementStackTraces.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace vr {

void ElementStackTraces::Note(Node& node, bool atRest, std::shared_ptr<QMStackTrace> record) {
    ElementStackTraces* kept = node.Get<ElementStackTraces>();
    if (atRest) {
        if (kept) kept->records_.clear();
        return;
    }
    if (!kept) kept = &node.Add<ElementStackTraces>();
    // Dropping the front before the push holds the list at kMaxRecords: with 32 kept, the 33rd
    // change pushes out the first.
    if (kept->records_.size() == kMaxRecords) kept->records_.erase(kept->records_.begin());
    kept->records_.push_back(std::move(record));
}

void ElementStackTraces::Forget(Node& node) {
    if (ElementStackTraces* kept = node.Get<ElementStackTraces>()) kept->records_.clear();
}

std::string ElementStackTraces::Text(const Node& node) {
    const ElementStackTraces* kept = node.Get<ElementStackTraces>();
    if (!kept) return {};
    std::string text;
    for (const auto& record : kept->records_)
        text += fmt::format("\n{} {} {}:\n{}", QMStackTraceName(*record), EnumName(record->optType), record->value,
                            record->ToString());
    return text;
}

}  // namespace vr

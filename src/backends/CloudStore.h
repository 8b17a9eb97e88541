// The cloud document store: one JSON document per account in a named collection. Every answer comes back on the main
// thread, through the queue the store was given, in a later frame than the call.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vr {

class CloudStore {
public:
    using Done = std::function<void(bool ok)>;
    // ok false when the store could not be reached; a missing document is ok with nothing.
    using GotDocument = std::function<void(bool ok, std::optional<Json> document)>;
    using Counted = std::function<void(bool ok, int64_t value)>;
    using Found = std::function<void(bool ok, std::vector<std::pair<std::string, Json>> documents)>;
    using Appended = std::function<void(bool ok, bool found)>;
    using Taken = std::function<void(bool ok, bool taken, const std::string& rest)>;
    using Changed = std::function<void(const Json& document)>;

    virtual ~CloudStore() = default;

    // A document id names one document of its collection and nothing else: an id that holds a path separator or
    // "..", or is empty, could reach another collection's document or make a path of its own, so every store
    // refuses it (the call fails and changes nothing). Ids come from saves and cloud maps, which anyone may write.
    static bool IsSafeId(std::string_view id) {
        return !id.empty() && id.find_first_of("/\\") == std::string_view::npos &&
               id.find("..") == std::string_view::npos;
    }

    virtual void Get(const std::string& collection, const std::string& id, GotDocument done) = 0;
    // Merges `fields` into the document, making it when missing: objects merge member by member, at every depth;
    // anything else replaces what the document held.
    virtual void Merge(const std::string& collection, const std::string& id, const Json& fields, Done done) = 0;
    virtual void Delete(const std::string& collection, const std::string& id, Done done) = 0;
    // Adds `delta` to the integer at `path` (a JSON pointer, "/a/b"), counting a missing one as 0, in one step on the
    // store's side; answers the new value.
    virtual void Increment(const std::string& collection, const std::string& id, const std::string& path, int64_t delta,
                           Counted done) = 0;
    // Appends `separator` and `text` to the text at `path` (a JSON pointer) of an existing document, in one step on
    // the store's side, so that two appends made together both stay; a missing text counts as empty. `found` is false,
    // and nothing is written, when there is no such document.
    virtual void AppendText(const std::string& collection, const std::string& id, const std::string& path,
                            const std::string& separator, const std::string& text, Appended done) = 0;
    // Takes `text` off the front of the text at `path` (a JSON pointer) of an existing document, with the `separator`
    // after it, in one step on the store's side, so that whatever was appended after it stays; a text that was all
    // of `text` becomes `emptied`. `rest` is the text left. `taken` is false, and nothing is written, when the text
    // does not start with `text` (it was changed in between) or there is no such document.
    virtual void TakeLeadingText(const std::string& collection, const std::string& id, const std::string& path,
                                 const std::string& text, const std::string& separator, const std::string& emptied,
                                 Taken done) = 0;
    // The documents of the collection whose value at `path` equals `value`, by id.
    virtual void FindEqual(const std::string& collection, const std::string& path, const Json& value, Found done) = 0;
    // Calls `changed` with the document as it stands once listening has begun (an empty object when there is none),
    // then whenever it changes, by this install or another one sharing the store; the number given back stops it
    // with Unlisten.
    virtual int64_t Listen(const std::string& collection, const std::string& id, Changed changed) = 0;
    virtual void Unlisten(int64_t listener) = 0;
};

}  // namespace vr

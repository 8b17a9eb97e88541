// Null-tolerant reads and writes on JSON documents: the level files and the online configuration go through these.
// Numbers are read through their text, so "12" and 12 read alike. Reading a member as an object or array when it is
// of another kind throws JsonError: callers use those reads on members their own code wrote.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vr {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonU {
    // The plain text of a node: a string without quotes, a number's digits, a bool's word, the JSON of an object or
    // array, and empty for null or a missing node.
    static std::string Text(JsonValue token);

    static int32_t ToInt(JsonValue token);
    static int32_t ToInt_DV(JsonValue token, int32_t defaultValue);
    static int64_t ToLong(JsonValue token);
    static int64_t ToLong_DV(JsonValue token, int64_t defaultValue);
    static std::string ToStr(JsonValue token) { return Text(token); }

    // Nothing for an empty text; throws JsonError for text that is not a JSON object, with the reader's error.
    static std::optional<Json> ToJson(std::string_view jsonStr);
    // Compact JSON; empty for a missing node.
    static std::string ToString_NoFormat(JsonValue json);

    static bool ContainKey(JsonValue json, std::string_view key) { return json.Has(key); }
    // Throws when key1 holds something other than an object.
    static bool ContainKey(JsonValue json, std::string_view key1, std::string_view key2);

    // 0 for a missing node or member; throws when the node is something other than an object (null included).
    static int32_t GetInt(JsonValue json, std::string_view key);
    // The default only for a missing member; a present one that does not parse gives 0.
    static int32_t GetInt_DV(JsonValue json, std::string_view key, int32_t defaultValue);
    static std::string GetStr(JsonValue json, std::string_view key) { return Text(json[key]); }
    // A missing view for a missing member; throws when the member is of another kind (null included).
    static JsonValue GetObject(JsonValue json, std::string_view key);
    static JsonValue GetArray(JsonValue json, std::string_view key);
    static JsonValue GetArray(JsonValue json, std::string_view key1, std::string_view key2);

    // Set or replace a member; nothing happens on a missing node.
    static void Put(JsonValue json, std::string_view key, int64_t value);
    static void Put(JsonValue json, std::string_view key, std::string_view value);
    static void Put(JsonValue json, int32_t key, int64_t value);
    // A new empty object or array under key (replacing what was there), or appended to an array.
    static JsonValue Add_Object(JsonValue json, std::string_view key);
    static JsonValue Add_Array(JsonValue json, std::string_view key);
    static JsonValue Add_Object(JsonValue array);
};

}  // namespace vr

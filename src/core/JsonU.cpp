/*
 * Turns a JSON node into text and parses numbers from that text through StrU, while nested objects
 * and arrays go through one shared kind check that throws JsonError on a mismatch. A missing node
 * passes through the reads as an empty view and makes the writes do nothing, so callers can chain
 * lookups without testing each step.
 */
#include "core/JsonU.h"

#include "core/StrU.h"

#include <fmt/format.h>

namespace vr {
namespace {

JsonValue MemberOfKind(JsonValue json, std::string_view key, bool wantObject) {
    JsonValue member = json[key];
    if (!member) return {};
    if (wantObject ? !member.IsObject() : !member.IsArray())
        throw JsonError(fmt::format("member '{}' is not an {}", key, wantObject ? "object" : "array"));
    return member;
}

}  // namespace

std::string JsonU::Text(JsonValue token) {
    if (token.IsObject() || token.IsArray()) return token.Dump();
    return token.Text();
}

int32_t JsonU::ToInt(JsonValue token) { return StrU::ToInt(Text(token)); }

// The default stands in for a missing node only: with a default of 5, a missing member gives 5 but
// a present "x" gives 0.
int32_t JsonU::ToInt_DV(JsonValue token, int32_t defaultValue) { return token ? ToInt(token) : defaultValue; }

int64_t JsonU::ToLong(JsonValue token) { return StrU::ToLong(Text(token)); }

int64_t JsonU::ToLong_DV(JsonValue token, int64_t defaultValue) { return token ? ToLong(token) : defaultValue; }

std::optional<Json> JsonU::ToJson(std::string_view jsonStr) {
    if (jsonStr.empty()) return std::nullopt;
    auto parsed = Json::Parse(jsonStr);
    if (!parsed) throw JsonError(fmt::format("not JSON (line {}): {}", parsed.line, parsed.error));
    // Valid JSON of another kind, such as [1] or 12, is refused here as well, so a returned
    // document can be read by key.
    if (!parsed.value->IsObject()) throw JsonError("the JSON text is not an object");
    return std::move(parsed.value);
}

std::string JsonU::ToString_NoFormat(JsonValue json) { return json ? json.Dump() : std::string(); }

bool JsonU::ContainKey(JsonValue json, std::string_view key1, std::string_view key2) {
    if (!json.Has(key1)) return false;
    // key1 is known to be present here, so the kind check either throws or gives a real object to
    // search for key2.
    return MemberOfKind(json, key1, true).Has(key2);
}

int32_t JsonU::GetInt(JsonValue json, std::string_view key) {
    // A missing node passes this test and ends as 0 through the empty text.
    if (json && !json.IsObject())
        throw JsonError(fmt::format("'{}' is read from something that is not an object", key));
    return ToInt(json[key]);
}

int32_t JsonU::GetInt_DV(JsonValue json, std::string_view key, int32_t defaultValue) {
    return ToInt_DV(json[key], defaultValue);
}

JsonValue JsonU::GetObject(JsonValue json, std::string_view key) { return MemberOfKind(json, key, true); }

JsonValue JsonU::GetArray(JsonValue json, std::string_view key) { return MemberOfKind(json, key, false); }

JsonValue JsonU::GetArray(JsonValue json, std::string_view key1, std::string_view key2) {
    // This test comes first so that json[key1] below is known to be an object holding key2; what
    // is left to check is that key2 is an array.
    if (!ContainKey(json, key1, key2)) return {};
    return MemberOfKind(json[key1], key2, false);
}

void JsonU::Put(JsonValue json, std::string_view key, int64_t value) {
    if (json) json.Set(key, Json(value));
}

void JsonU::Put(JsonValue json, std::string_view key, std::string_view value) {
    if (json) json.Set(key, Json(value));
}

// The number becomes a decimal text key, so 7 writes the member "7".
void JsonU::Put(JsonValue json, int32_t key, int64_t value) { Put(json, std::to_string(key), value); }

JsonValue JsonU::Add_Object(JsonValue json, std::string_view key) {
    if (!json) return {};
    return json.Set(key, Json::Object());
}

JsonValue JsonU::Add_Array(JsonValue json, std::string_view key) {
    if (!json) return {};
    return json.Set(key, Json::Array());
}

JsonValue JsonU::Add_Object(JsonValue array) {
    if (!array) return {};
    return array.Append(Json::Object());
}

}  // namespace vr

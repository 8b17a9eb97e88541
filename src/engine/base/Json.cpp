/*
 * Reads, edits and prints JSON through nlohmann's ordered_json, which the header hides behind a
 * void pointer. Json owns a heap Document and points its inherited node_ at the root, so the view
 * methods work on an owner and on a nested node alike. A failed lookup gives a view with a null
 * node, and lookups on that fail the same way, so v["a"][3]["b"] needs no checks between. Parse
 * scans the depth first, then builds an owner or reports a message and a line.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vr {
namespace {

using Doc = nlohmann::ordered_json;

Doc* N(void* p) { return static_cast<Doc*>(p); }
const Doc* CN(const void* p) { return static_cast<const Doc*>(p); }

int LineOf(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

// Where the text first nests deeper than the limit, or npos. Brackets inside strings do not count.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit of 256, the 256th open bracket passes and the 257th is reported.
            if (++depth > Json::kMaxDepth) return at;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Lives on the heap, so the address of value, and with it the views into it, survives a move of
// the owning Json.
struct Json::Document {
    Doc value;
};

bool JsonValue::IsNull() const { return !node_ || CN(node_)->is_null(); }
bool JsonValue::IsObject() const { return node_ && CN(node_)->is_object(); }
bool JsonValue::IsArray() const { return node_ && CN(node_)->is_array(); }
bool JsonValue::IsString() const { return node_ && CN(node_)->is_string(); }
bool JsonValue::IsNumber() const { return node_ && CN(node_)->is_number(); }
bool JsonValue::IsInteger() const { return node_ && CN(node_)->is_number_integer(); }
bool JsonValue::IsBool() const { return node_ && CN(node_)->is_boolean(); }

std::optional<int64_t> JsonValue::Int() const {
    if (!IsInteger()) return std::nullopt;
    if (CN(node_)->is_number_unsigned()) {
        auto u = CN(node_)->get<uint64_t>();
        // The parser stores non-negative whole numbers as unsigned, so 5 comes this way too.
        // 9223372036854775808 is one past INT64_MAX and gives nothing instead of turning negative.
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    return CN(node_)->get<int64_t>();
}

std::optional<double> JsonValue::Number() const {
    if (!IsNumber()) return std::nullopt;
    return CN(node_)->get<double>();
}

std::optional<std::string> JsonValue::String() const {
    if (!IsString()) return std::nullopt;
    return CN(node_)->get<std::string>();
}

std::optional<bool> JsonValue::Bool() const {
    if (!IsBool()) return std::nullopt;
    return CN(node_)->get<bool>();
}

std::string JsonValue::Text() const {
    if (!node_) return {};
    const Doc& d = *CN(node_);
    if (d.is_string()) return d.get<std::string>();
    if (d.is_number() || d.is_boolean()) return d.dump();
    return {};
}

size_t JsonValue::Size() const {
    if (!node_) return 0;
    const Doc& d = *CN(node_);
    return d.is_object() || d.is_array() ? d.size() : 0;
}

JsonValue JsonValue::operator[](size_t index) const {
    // The bound must be checked here: the library's own operator[] on a mutable array would grow
    // it with nulls up to the index.
    if (!IsArray() || index >= CN(node_)->size()) return {};
    return JsonValue(&(*N(node_))[index]);
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    // Uses find because the library's operator[] would insert a null member for a missing key.
    auto it = N(node_)->find(key);
    if (it == N(node_)->end()) return {};
    return JsonValue(&*it);
}

bool JsonValue::Has(std::string_view key) const { return IsObject() && CN(node_)->contains(key); }

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (auto it = CN(node_)->begin(); it != CN(node_)->end(); ++it) keys.push_back(it.key());
    return keys;
}

void JsonValue::ForEachMember(const std::function<void(std::string_view, JsonValue)>& visit) const {
    if (!IsObject()) return;
    // The loop holds iterators into the object's storage, so visit must not add or remove members.
    for (auto it = N(node_)->begin(); it != N(node_)->end(); ++it) visit(it.key(), JsonValue(&it.value()));
}

void JsonValue::ForEachItem(const std::function<void(size_t, JsonValue)>& visit) const {
    if (!IsArray()) return;
    for (size_t i = 0; i < N(node_)->size(); ++i) visit(i, JsonValue(&(*N(node_))[i]));
}

// A null node becomes an object first, so a fresh Json can be filled directly; other kinds are
// refused with a missing view. Members sit in one vector, so adding a key can move the others:
// take views of them again afterwards.
JsonValue JsonValue::Set(std::string_view key, const Json& value) {
    if (!node_) return {};
    Doc& d = *N(node_);
    if (d.is_null()) d = Doc::object();
    if (!d.is_object()) return {};
    Doc& slot = d[std::string(key)];
    slot = *CN(value.node_);
    return JsonValue(&slot);
}

JsonValue JsonValue::Append(const Json& value) {
    if (!node_) return {};
    Doc& d = *N(node_);
    if (d.is_null()) d = Doc::array();
    if (!d.is_array()) return {};
    d.push_back(*CN(value.node_));
    return JsonValue(&d.back());
}

bool JsonValue::Remove(std::string_view key) {
    if (!IsObject()) return false;
    return N(node_)->erase(std::string(key)) > 0;
}

void JsonValue::Assign(const Json& value) {
    if (node_) *N(node_) = *CN(value.node_);
}

std::string JsonValue::Dump(int indent) const {
    if (!node_) return "null";
    // Invalid UTF-8 is written as the replacement character, where the library's default would
    // throw.
    return CN(node_)->dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Json JsonValue::Copy() const { return Json(*this); }

// Compares the printed forms, so member order and number kind count: {"a":1,"b":2} differs from
// {"b":2,"a":1}, and 1 from 1.0. A missing value equals another missing one but not a null.
bool operator==(const JsonValue& a, const JsonValue& b) {
    if (!a.Exists() || !b.Exists()) return a.Exists() == b.Exists();
    return Json(a).Dump() == Json(b).Dump();
}

Json::Json() : doc_(std::make_unique<Document>()) { Rebind(); }
Json::Json(bool value) : Json() { doc_->value = value; }
Json::Json(int64_t value) : Json() { doc_->value = value; }
Json::Json(uint64_t value) : Json() { doc_->value = value; }
Json::Json(double value) : Json() { doc_->value = value; }
Json::Json(std::string_view value) : Json() { doc_->value = std::string(value); }
Json::Json(const JsonValue& view) : Json() {
    if (view.node_) doc_->value = *CN(view.node_);
}
Json::Json(const Json& other) : Json() { doc_->value = other.doc_->value; }
// The source gets a fresh null Document, because copying and assigning dereference doc_ without a
// check.
Json::Json(Json&& other) noexcept : JsonValue(), doc_(std::move(other.doc_)) {
    Rebind();
    other.doc_ = std::make_unique<Document>();
    other.Rebind();
}
Json& Json::operator=(const Json& other) {
    if (this != &other) doc_->value = other.doc_->value;
    return *this;
}
Json& Json::operator=(Json&& other) noexcept {
    // The other object receives this one's old document, so both nodes have to be pointed anew.
    std::swap(doc_, other.doc_);
    Rebind();
    other.Rebind();
    return *this;
}
Json::~Json() = default;

void Json::Rebind() { node_ = doc_ ? &doc_->value : nullptr; }

Json Json::Object() {
    Json j;
    j.doc_->value = Doc::object();
    return j;
}

Json Json::Array() {
    Json j;
    j.doc_->value = Doc::array();
    return j;
}

Json::ParseResult Json::Parse(std::string_view text) {
    ParseResult result;
    // Deep nesting is refused before the parser sees it: the document's own recursion (copies, comparisons, dumps,
    // the destructor) would overflow the stack long before the parser complains.
    if (size_t at = TooDeepAt(text); at != std::string_view::npos) {
        result.error = fmt::format("the document nests deeper than {} levels", kMaxDepth);
        result.line = LineOf(text, at);
        return result;
    }
    try {
        Json j;
        j.doc_->value = Doc::parse(text.begin(), text.end());
        result.value = std::move(j);
    } catch (const nlohmann::json::parse_error& e) {
        result.error = e.what();
        // The library counts bytes from 1, with 0 for no position, while LineOf takes an offset
        // from 0.
        result.line = LineOf(text, e.byte == 0 ? 0 : e.byte - 1);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double ("1e400"). The error names the number but not where it stands, so the line
        // is that of its first occurrence.
        result.error = e.what();
        std::string_view message = e.what();
        size_t open = message.find('\'');
        size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
        // Takes what stands between the quotes: with them at 10 and 16, the five characters from
        // 11, as long as 1e400.
        size_t at = close == std::string_view::npos ? close : text.find(message.substr(open + 1, close - open - 1));
        result.line = LineOf(text, at == std::string_view::npos ? 0 : at);
    }
    return result;
}

}  // namespace vr

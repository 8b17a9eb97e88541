// A thin JSON model of our own over an insertion-ordered document, so that game code never includes the full JSON
// header. JsonValue is a view into a document (null when a member is missing); Json owns one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Json;

class JsonValue {
public:
    JsonValue() = default;

    bool Exists() const { return node_ != nullptr; }
    explicit operator bool() const { return Exists(); }
    bool IsNull() const;  // true for a missing member too
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInteger() const;  // stored as a whole number
    bool IsBool() const;

    // Typed reads answer nothing when the kind differs; no conversion takes place.
    std::optional<int64_t> Int() const;
    std::optional<double> Number() const;  // integers too
    std::optional<std::string> String() const;
    std::optional<bool> Bool() const;
    // The scalar as text: a string as it is, a number or bool as written; empty for anything else.
    std::string Text() const;

    size_t Size() const;  // members of an object, items of an array, else 0
    JsonValue operator[](size_t index) const;
    JsonValue operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;  // in document order
    void ForEachMember(const std::function<void(std::string_view, JsonValue)>& visit) const;
    void ForEachItem(const std::function<void(size_t, JsonValue)>& visit) const;

    // Writers; on a view they change the document it looks into. Setting a member keeps its place.
    JsonValue Set(std::string_view key, const Json& value);
    JsonValue Append(const Json& value);
    bool Remove(std::string_view key);
    void Assign(const Json& value);

    std::string Dump(int indent = -1) const;
    Json Copy() const;

protected:
    explicit JsonValue(void* node) : node_(node) {}
    void* node_ = nullptr;
    friend class Json;
};

class Json : public JsonValue {
public:
    Json();  // null
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int value) : Json(static_cast<int64_t>(value)) {}
    Json(int64_t value);
    Json(uint64_t value);
    Json(double value);
    Json(float value) : Json(static_cast<double>(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const JsonValue& view);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();

    // Arrays and objects nested deeper than this are refused: no file of ours comes near it, and a hostile one
    // would otherwise overflow the stack of whatever walks it.
    static constexpr int kMaxDepth = 256;

    struct ParseResult;
    // Parses text keeping member order. On failure the result holds the error and its line; the caller names the
    // source when it reports it.
    static ParseResult Parse(std::string_view text);

private:
    struct Document;
    std::unique_ptr<Document> doc_;
    void Rebind();
};

struct Json::ParseResult {
    std::optional<Json> value;
    std::string error;
    int line = 0;
    explicit operator bool() const { return value.has_value(); }
};

bool operator==(const JsonValue& a, const JsonValue& b);

}  // namespace vr

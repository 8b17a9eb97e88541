// An asset's address held in a component's field: a sprite's picture, a renderer's material. Beside the text it keeps
// a stamp, new whenever the text changes and carried along when the text is copied, so that one stamp always stands
// for one text. A component that looked something up for the address keeps the stamp with it, and tells on each
// draw that its lookup still holds by comparing two numbers instead of two strings.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/FieldVisitor.h"

namespace vr {

class AssetAddress {
public:
    // Made from text, as a template or code gives it. The empty address has stamp 0, so that a lookup kept for stamp 0
    // is the lookup of nothing.
    AssetAddress() = default;
    AssetAddress(std::string text) { Set(std::move(text)); }
    AssetAddress(std::string_view text) { Set(std::string(text)); }
    AssetAddress(const char* text) { Set(std::string(text)); }
    AssetAddress(const AssetAddress&) = default;
    AssetAddress& operator=(const AssetAddress&) = default;
    // A moved-from address is empty, so that its stamp never stands for a text it no longer holds.
    AssetAddress(AssetAddress&& other) noexcept
        : text_(std::move(other.text_)), stamp_(std::exchange(other.stamp_, 0)) {
        other.text_.clear();
    }
    AssetAddress& operator=(AssetAddress&& other) noexcept {
        if (this == &other) return *this;
        text_ = std::move(other.text_);
        stamp_ = std::exchange(other.stamp_, 0);
        other.text_.clear();
        return *this;
    }
    // Setting the text it already holds keeps the stamp, and so every lookup made for it.
    AssetAddress& operator=(std::string_view text) {
        if (text != text_) Set(std::string(text));
        return *this;
    }
    AssetAddress& operator=(const std::string& text) { return *this = std::string_view(text); }
    AssetAddress& operator=(std::string&& text) {
        if (text != text_) Set(std::move(text));
        return *this;
    }
    AssetAddress& operator=(const char* text) { return *this = std::string_view(text); }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    bool empty() const { return text_.empty(); }
    size_t size() const { return text_.size(); }
    const char* c_str() const { return text_.c_str(); }
    void clear() { *this = std::string_view(); }

    // The same for the same text as long as the text is not set anew; 0 for the empty address.
    uint64_t Stamp() const { return stamp_; }

    friend bool operator==(const AssetAddress& a, const AssetAddress& b) { return a.text_ == b.text_; }
    friend bool operator==(const AssetAddress& a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(const AssetAddress& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const AssetAddress& a, const char* b) { return a.text_ == b; }

    // The text, as a test's failure message shows it.
    friend std::ostream& operator<<(std::ostream& out, const AssetAddress& address);

private:
    void Set(std::string text) {
        text_ = std::move(text);
        stamp_ = text_.empty() ? 0 : NextStamp();
    }
    static uint64_t NextStamp();

    std::string text_;
    uint64_t stamp_ = 0;
};

template <>
struct FieldText<AssetAddress> {
    static bool Parse(std::string_view text, AssetAddress& address) {
        address = text;
        return true;
    }
    static std::string Print(const AssetAddress& address) { return address.str(); }
};

}  // namespace vr

// Random identifiers (version-4 UUIDs) for accounts, records and log entries, from the system's secure random source.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vr {

struct Uuid {
    std::array<uint8_t, 16> bytes{};

    // A fresh random identifier, with the version and variant bits of version 4.
    static Uuid New();
    // The canonical form: 8-4-4-4-12 lowercase hexadecimal digits.
    std::string Text() const;
    // 32 lowercase hexadecimal digits, no dashes.
    std::string Compact() const;

    bool operator==(const Uuid&) const = default;
};

}  // namespace vr

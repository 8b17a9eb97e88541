/*
 * New draws sixteen random bytes through libsodium and then fixes the version and variant bits;
 * both text forms share Hex.
 */
#include "engine/base/Uuid.h"

#include <sodium.h>

#include <stdexcept>

namespace vr {
namespace {

void EnsureSodium() {
    // Runs once even when threads race here. sodium_init returns 1 if already initialised, so only
    // a negative result is failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the secure random source cannot be started");
}

std::string Hex(const Uuid& id, bool dashes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < id.bytes.size(); ++i) {
        // At two digits a byte, these dashes follow digits 8, 12, 16 and 20.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += kDigits[id.bytes[i] >> 4];
        text += kDigits[id.bytes[i] & 0xf];
    }
    return text;
}

}  // namespace

Uuid Uuid::New() {
    EnsureSodium();
    Uuid id;
    randombytes_buf(id.bytes.data(), id.bytes.size());
    // Keeps the low four random bits: 0xab becomes 0x4b.
    id.bytes[6] = static_cast<uint8_t>((id.bytes[6] & 0x0f) | 0x40);  // version 4
    id.bytes[8] = static_cast<uint8_t>((id.bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return id;
}

std::string Uuid::Text() const { return Hex(*this, true); }
std::string Uuid::Compact() const { return Hex(*this, false); }

}  // namespace vr

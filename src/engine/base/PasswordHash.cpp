/*
 * Makes and checks password hashes with libsodium, whose hash strings carry their own salt and
 * cost settings.
 */
#include "engine/base/PasswordHash.h"

#include <sodium.h>

#include <array>

namespace vr {

std::string PasswordHash::Make(std::string_view password) {
    if (sodium_init() < 0) return {};
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return hash.data();
}

bool PasswordHash::Matches(std::string_view storedHash, std::string_view password) {
    // crypto_pwhash_STRBYTES counts the closing zero, so a stored hash must be shorter for the
    // zero-filled array to stay terminated after the copy.
    if (sodium_init() < 0 || storedHash.empty() || storedHash.size() >= crypto_pwhash_STRBYTES) return false;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    storedHash.copy(hash.data(), storedHash.size());
    return crypto_pwhash_str_verify(hash.data(), password.data(), password.size()) == 0;
}

}  // namespace vr

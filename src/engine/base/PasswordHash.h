// Passwords kept as salted, slow hashes, never as they were typed: a stored hash says which method and salt made
// it, so that checking needs nothing else.
#pragma once
#include <string>
#include <string_view>

namespace vr {

struct PasswordHash {
    // A new hash of the password with a fresh salt; empty when the hashing library cannot start.
    static std::string Make(std::string_view password);
    // Whether the password is the one the stored hash was made from; false for anything that is not such a hash.
    static bool Matches(std::string_view storedHash, std::string_view password);
};

}  // namespace vr

// The two account identifiers: the text account id that names the cloud document, and the numeric id shown to the
// player.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct AccountU {
    // The shifted date code, "_", and 32 hexadecimal digits of a fresh random id.
    static std::string GenAccountId();
    // Date code digits, the milliseconds since the start of the UTC+8 day as eight digits, two random digits.
    static int64_t GenShowId();
    static std::string getStr_ForGenShowId();
};

}  // namespace vr

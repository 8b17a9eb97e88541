// The memory cache in front of the device store. Every access to the store goes through it: a key's value is read
// from the store once and then served from memory, and every write goes to the cache and to the store at once.
// A read's default sticks: a later read of a still-missing key answers the first caller's default.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

struct PrefsU {
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string_view defaultValue = {});
    // True only for an integer entry of exactly 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string_view value);
    // Stored as the integer 1 or 0.
    static void SetBool(const std::string& key, bool value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Empties the caches and the store: the player deleted the account.
    static void DeleteAll();
    // From now on nothing is written to the store: the account was deleted and the game is quitting, and whatever
    // runs on the way out must not make a save again.
    static void Seal();
    static bool IsSealed();
    // Asks the store to copy recent writes into its main file; they already survive a kill.
    static void Save();
};

}  // namespace vr

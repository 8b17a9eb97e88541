/*
 * Serves typed values from the maps in the installed SaveState and turns to its key-value store
 * only on a miss. A setter asks the seal first, then updates the map, the store and the
 * key-presence map, and hands the store's result to SaveBatch. Booleans have no map of their own
 * and share the integer one.
 */
#include "app/save/PrefsU.h"

#include "app/save/DBU.h"
#include "app/save/SaveState.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace vr {

namespace {
SaveState& S() { return SaveState::Current(); }

struct SaveSeal {
    bool sealed = false;
};

// A write after the seal is dropped, and said to be once.
bool Refused(const std::string& key) {
    // The seal is held in CoreState and not in SaveState, so installing another save state does
    // not lift it.
    SaveSeal& seal = CoreState::Current().Store<SaveSeal>();
    if (!seal.sealed) return false;
    Log::Debug("the save is sealed: {} is not written", key);
    return true;
}
}  // namespace

int32_t PrefsU::GetInt(const std::string& key, int32_t defaultValue) {
    auto& s = S();
    if (auto it = s.catchIntDic.find(key); it != s.catchIntDic.end()) return it->second;
    auto value = static_cast<int32_t>(s.Store().GetInt(key, defaultValue));
    // A default is cached like a stored value, but hasKeyDic is left alone, so HasKey still finds
    // the key missing after this read.
    s.catchIntDic[key] = value;
    return value;
}

float PrefsU::GetFloat(const std::string& key, float defaultValue) {
    auto& s = S();
    if (auto it = s.catchFloatDic.find(key); it != s.catchFloatDic.end()) return it->second;
    auto value = static_cast<float>(s.Store().GetFloat(key, defaultValue));
    s.catchFloatDic[key] = value;
    return value;
}

std::string PrefsU::GetString(const std::string& key, std::string_view defaultValue) {
    auto& s = S();
    if (auto it = s.catchStringDic.find(key); it != s.catchStringDic.end()) return it->second;
    auto value = s.Store().GetText(key, defaultValue);
    s.catchStringDic[key] = value;
    return value;
}

// An entry of 2 reads as false even with a default of true; the default counts only while the key
// has no entry.
bool PrefsU::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void PrefsU::SetInt(const std::string& key, int32_t value) {
    if (Refused(key)) return;
    auto& s = S();
    // The map changes before the store is asked, and the write's result goes to SaveBatch, not to
    // the caller.
    s.catchIntDic[key] = value;
    SaveBatch::NoteSingleWrite(s.Store().SetInt(key, value));
    s.hasKeyDic[key] = true;
}

void PrefsU::SetFloat(const std::string& key, float value) {
    if (Refused(key)) return;
    auto& s = S();
    s.catchFloatDic[key] = value;
    SaveBatch::NoteSingleWrite(s.Store().SetFloat(key, value));
    s.hasKeyDic[key] = true;
}

void PrefsU::SetString(const std::string& key, std::string_view value) {
    if (Refused(key)) return;
    auto& s = S();
    s.catchStringDic[key] = std::string(value);
    SaveBatch::NoteSingleWrite(s.Store().SetText(key, value));
    s.hasKeyDic[key] = true;
}

void PrefsU::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool PrefsU::HasKey(const std::string& key) {
    auto& s = S();
    if (auto it = s.hasKeyDic.find(key); it != s.hasKeyDic.end()) return it->second;
    bool has = s.Store().Has(key);
    s.hasKeyDic[key] = has;
    return has;
}

void PrefsU::DeleteKey(const std::string& key) {
    auto& s = S();
    s.catchIntDic.erase(key);
    s.catchFloatDic.erase(key);
    s.catchStringDic.erase(key);
    // Recorded as absent instead of erased, so the next HasKey answers without asking the store.
    s.hasKeyDic[key] = false;
    SaveBatch::NoteSingleWrite(s.Store().Remove(key));
}

void PrefsU::DeleteAll() {
    auto& s = S();
    s.hasKeyDic.clear();
    s.catchIntDic.clear();
    s.catchFloatDic.clear();
    s.catchStringDic.clear();
    s.Store().RemoveAll();
}

void PrefsU::Seal() { CoreState::Current().Store<SaveSeal>().sealed = true; }

bool PrefsU::IsSealed() { return CoreState::Current().Store<SaveSeal>().sealed; }

void PrefsU::Save() { S().Store().Flush(); }

}  // namespace vr

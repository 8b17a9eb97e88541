/*
 * Keeps device settings, download lists and a few cached numbers in the preferences, with a held
 * copy of each in SaveState. The first read fetches the value and marks the copy as known; later
 * reads are answered from memory. A setter skips the store when the known copy already equals the
 * new value. Values go straight to PrefsU and not through DBU, so no cloud mirror is handed them
 * here. CDNMgr reaches its download records through the two hooks answered here.
 */
#include "app/save/PrefsDB.h"

#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "core/CDNMgr.h"

namespace vr {

namespace {

SaveState& S() { return SaveState::Current(); }

// A missing key reads as false, and that answer is held too, so the store is asked once per
// setting.
bool GetFlag(HeldSetting<bool>& held, const char* key) {
    if (!held.known) held = {PrefsU::GetBool(key, false), true};
    return held.value;
}

// The value is written unless it is known to be the stored one: before the first read the held value is only a
// guess, and comparing with it would drop a write that the store does not hold yet.
void SetFlag(HeldSetting<bool>& held, const char* key, bool value) {
    // Say the store has true, nothing has been read and held is {false, false}: setting false must
    // go on to the write, or the next start would read true again.
    if (held.known && held.value == value) return;
    held = {value, true};
    PrefsU::SetBool(key, value);
}

// Returns a copy, so a later SetText does not change text that a caller already has.
std::string GetText(HeldSetting<std::string>& held, const char* key) {
    if (!held.known) held = {PrefsU::GetString(key), true};
    return held.value;
}

void SetText(HeldSetting<std::string>& held, const char* key, std::string_view value) {
    if (held.known && held.value == value) return;
    held = {std::string(value), true};
    PrefsU::SetString(key, value);
}

}  // namespace

void PrefsDB::Init() {
    // The marker limits these defaults to the first start; without it every start would switch
    // back on what the player has turned off.
    if (PrefsU::HasKey("PrefsDB")) return;
    PrefsU::SetInt("PrefsDB", 1);
    // The four switches are stored explicitly because a flag without a key reads as false.
    SetIsBGMOn(true);
    SetIsSoundOn(true);
    SetIsTipOn(true);
    SetIsVibrateOn(true);
}

// The key texts are the names in the store: renaming one leaves the old value behind, and the
// setting then reads as missing.
std::string PrefsDB::Language() { return GetText(S().language, "kLanguage"); }
void PrefsDB::SetLanguage(std::string_view value) { SetText(S().language, "kLanguage", value); }
bool PrefsDB::IsBGMOn() { return GetFlag(S().isBGMOn, "kIsBGMOn"); }
void PrefsDB::SetIsBGMOn(bool value) { SetFlag(S().isBGMOn, "kIsBGMOn", value); }
bool PrefsDB::IsSoundOn() { return GetFlag(S().isSoundOn, "kIsSoundOn"); }
void PrefsDB::SetIsSoundOn(bool value) { SetFlag(S().isSoundOn, "kIsSoundOn", value); }
bool PrefsDB::IsTipOn() { return GetFlag(S().isTipOn, "kIsTipOn"); }
void PrefsDB::SetIsTipOn(bool value) { SetFlag(S().isTipOn, "kIsTipOn", value); }
bool PrefsDB::IsVibrateOn() { return GetFlag(S().isVibrateOn, "kIsVibrateOn"); }
void PrefsDB::SetIsVibrateOn(bool value) { SetFlag(S().isVibrateOn, "kIsVibrateOn", value); }
// Calling this again with true costs no write, since the held copy is then {true, true}.
void PrefsDB::SetIsPlayerDataSyncEverSuccess(bool value) {
    SetFlag(S().isPlayerDataSyncEverSuccess, "kIsPlayerDataSyncEverSuccess", value);
}
std::string PrefsDB::HDDownloadFinishList_Module() {
    return GetText(S().downloadsModule, "kHDDownloadFinishList_Module");
}
void PrefsDB::SetHDDownloadFinishList_Module(std::string_view value) {
    SetText(S().downloadsModule, "kHDDownloadFinishList_Module", value);
}
std::string PrefsDB::HDDownloadFinishList_SceneCore() {
    return GetText(S().downloadsSceneCore, "kHDDownloadFinishList_SceneCore");
}
void PrefsDB::SetHDDownloadFinishList_SceneCore(std::string_view value) {
    SetText(S().downloadsSceneCore, "kHDDownloadFinishList_SceneCore", value);
}
std::string PrefsDB::HDDownloadFinishList_SceneHD() {
    return GetText(S().downloadsSceneHD, "kHDDownloadFinishList_SceneHD");
}
void PrefsDB::SetHDDownloadFinishList_SceneHD(std::string_view value) {
    SetText(S().downloadsSceneHD, "kHDDownloadFinishList_SceneHD", value);
}

namespace {

// The download records are kept here, read by the downloads.
std::string ReadDownloadRecord(DownloadRecord record) {
    switch (record) {
        case DownloadRecord::Module:
            return PrefsDB::HDDownloadFinishList_Module();
        case DownloadRecord::SceneCore:
            return PrefsDB::HDDownloadFinishList_SceneCore();
        case DownloadRecord::SceneHD:
            return PrefsDB::HDDownloadFinishList_SceneHD();
    }
    // Reached only by a value outside the named records, which gets an empty list.
    return {};
}

// Each case returns a void call, which also keeps it from falling into the next one; a value
// outside the cases stores nothing.
void WriteDownloadRecord(DownloadRecord record, std::string_view list) {
    switch (record) {
        case DownloadRecord::Module:
            return PrefsDB::SetHDDownloadFinishList_Module(list);
        case DownloadRecord::SceneCore:
            return PrefsDB::SetHDDownloadFinishList_SceneCore(list);
        case DownloadRecord::SceneHD:
            return PrefsDB::SetHDDownloadFinishList_SceneHD(list);
    }
}

}  // namespace

VR_ANSWER(CDNMgr::readRecord, &ReadDownloadRecord)
VR_ANSWER(CDNMgr::writeRecord, &WriteDownloadRecord)

float PrefsDB::AdRuzizaTroasCache() {
    // Taken by reference so that the fill below updates the copy in SaveState; a plain auto would
    // read the store on every call.
    auto& held = S().adTroasCache;
    if (!held.known) held = {PrefsU::GetFloat("kAdRuzizaTroasCache", 0), true};
    return held.value;
}

void PrefsDB::SetAdRuzizaTroasCache(float value) {
    auto& held = S().adTroasCache;
    if (held.known && held.value == value) return;
    held = {value, true};
    PrefsU::SetFloat("kAdRuzizaTroasCache", value);
}

int32_t PrefsDB::ForcePerformLevel() {
    auto& held = S().forcePerformLevel;
    // Callers cannot tell a missing key from a stored 0.
    if (!held.known) held = {PrefsU::GetInt("kForcePerformLevel", 0), true};
    return held.value;
}

void PrefsDB::SetForcePerformLevel(int32_t value) {
    auto& held = S().forcePerformLevel;
    if (held.known && held.value == value) return;
    held = {value, true};
    PrefsU::SetInt("kForcePerformLevel", value);
}

// The key is not spelled like the method; reader and writer must keep sharing this exact text for
// a stored value to be found.
bool PrefsDB::IsReleaseTestOpen() { return GetFlag(S().isReleaseTestOpen, "kDebugReleaseTestOpen"); }
void PrefsDB::SetIsReleaseTestOpen(bool value) { SetFlag(S().isReleaseTestOpen, "kDebugReleaseTestOpen", value); }

}  // namespace vr

/*
 * Turns typed save values into entries of the device store and hands each written value to the
 * cloud mirror under the same key. 64-bit integers, floats and whole data blocks all pass through
 * SetStr as text. SaveBatch wraps a store transaction and counts the open batches in SaveState,
 * which is how Commit tells the outermost batch from a nested one. A failed outermost commit ends
 * its transaction, reloads the save through DataMgr and only then turns to the notice.
 */
#include "app/save/DBU.h"

#include "app/save/DataMgr.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "ui/dialogs/SaveProblemNotice.h"

#include <fmt/format.h>

#include <optional>

namespace vr {

void DBU::SetStr(const std::string& key, std::string_view text) {
    PrefsU::SetString(key, text);
    ServerData::SetFireData(key, Json(text));
}

void DBU::SetInt(const std::string& key, int32_t value) {
    PrefsU::SetInt(key, value);
    ServerData::SetFireData(key, Json(value));
}

void DBU::SetBool(const std::string& key, bool value) {
    PrefsU::SetBool(key, value);
    ServerData::SetFireData(key, Json(value));
}

void DBU::SetLong(const std::string& key, int64_t value) { SetStr(key, std::to_string(value)); }

void DBU::SetFloat(const std::string& key, float value) { SetStr(key, FloatText(value)); }

std::string DBU::FloatText(float value) { return fmt::format("{}", value); }

std::string DBU::GetStr(const std::string& key) { return PrefsU::GetString(key); }

int32_t DBU::GetInt(const std::string& key) { return PrefsU::GetInt(key, 0); }

bool DBU::GetBool(const std::string& key) { return PrefsU::GetInt(key, 0) != 0; }

int64_t DBU::GetLong(const std::string& key) { return StrU::ToLong(PrefsU::GetString(key)); }

float DBU::GetFloat(const std::string& key) { return StrU::ToFloat(PrefsU::GetString(key)); }

bool DBU::ReadBlockText(const std::string& key, const std::function<void(JsonValue, FieldErrors&)>& fill) {
    auto text = PrefsU::GetString(key);
    if (text.empty() || text == "null") return false;
    auto parsed = Json::Parse(text);
    if (!parsed) {
        Log::Error("Data block {} is unreadable (line {}): {}", key, parsed.line, parsed.error);
        return false;
    }
    // Catches a null that the text comparison above let through, such as one with spaces around
    // it; like an empty key it is replaced without a log line.
    if (parsed.value->IsNull()) return false;
    FieldErrors errors;
    fill(*parsed.value, errors);
    // By now the block may be partly filled, so false makes GetData drop it and start from a fresh
    // default.
    if (!errors.Empty()) {
        Log::Error("Data block {} is unreadable: {}", key, errors.lines.front());
        return false;
    }
    return true;
}

std::string DBU::GetTimeNowString() {
    auto& s = SaveState::Current();
    int64_t now = TimeU::Now();
    // Milliseconds to whole seconds: 5000 and 5999 both give 5, so the second call returns the
    // kept text, and 6000 builds a new one.
    int64_t second = now / 1000;
    if (second != s.timeTextSecond) {
        s.timeTextSecond = second;
        s.timeText = TimeU::getStr(now, TimeU::kTextZone);
    }
    return s.timeText;
}

struct SaveBatch::Impl {
    std::optional<KeyValueStore::Transaction> transaction;
};

SaveBatch::SaveBatch() : impl_(std::make_unique<Impl>()) {
    impl_->transaction.emplace(SaveState::Current().Store());
    ++SaveState::Current().openBatches;
}

SaveBatch::~SaveBatch() {
    impl_->transaction.reset();
    --SaveState::Current().openBatches;
}

namespace {

// A write reached the disk: the disk has come back, and its next failure is told again.
void NoteWritten() { SaveState::Current().failedSaveTold = false; }

void TellFailure() {
    auto& state = SaveState::Current();
    // The flag is raised before the notice, so further failures stay quiet until NoteWritten
    // lowers it.
    if (state.failedSaveTold) return;
    state.failedSaveTold = true;
    SaveProblemNotice::ShowFailedSave(state.Store().LastFailure());
}

}  // namespace

bool SaveBatch::Commit() {
    auto& state = SaveState::Current();
    if (impl_->transaction->Commit()) {
        // A nested commit has not reached the disk yet, so only the outermost one may clear the
        // flag.
        if (state.openBatches == 1) NoteWritten();
        return true;
    }
    // The store undoes the change when the transaction ends; an outer batch that is still open fails in turn and
    // reloads once, at its own end.
    impl_->transaction.reset();
    if (state.openBatches > 1) return false;
    Log::Error("A change to the save could not be written; the game goes on from the save as it was before it");
    // This batch still counts as open during the reload, so a write reported there through
    // NoteSingleWrite neither tells the player nor clears the flag.
    DataMgr::ReloadFromStore();
    TellFailure();
    return false;
}

void SaveBatch::NoteSingleWrite(bool written) {
    auto& state = SaveState::Current();
    // Inside a batch the batch's commit tells.
    if (state.openBatches > 0) return;
    if (written)
        NoteWritten();
    else
        TellFailure();
}

}  // namespace vr

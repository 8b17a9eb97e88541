// Typed access to the save in its on-device encodings, and the data blocks (a feature's saved fields as the JSON text
// of one key). Every write also hands the new value to its cloud mirror; nothing here talks to the cloud.
#pragma once
#include "app/save/PrefsU.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"

#include <memory>
#include <string>

namespace vr {

class Json;

struct DBU {
    static void SetStr(const std::string& key, std::string_view text);
    static void SetInt(const std::string& key, int32_t value);
    static void SetBool(const std::string& key, bool value);
    // 64-bit integers and save floats are stored as their decimal texts.
    static void SetLong(const std::string& key, int64_t value);
    static void SetFloat(const std::string& key, float value);

    static std::string GetStr(const std::string& key);
    static int32_t GetInt(const std::string& key);
    // True for any non-zero integer entry.
    static bool GetBool(const std::string& key);
    static int64_t GetLong(const std::string& key);
    static float GetFloat(const std::string& key);

    // The float text of the save: shortest text that reads back to the same float.
    static std::string FloatText(float value);

    // Stores the block's fields as compact JSON under the key.
    template <HasSavedFields T>
    static void SetData(const std::string& key, const T& block) {
        SetStr(key, FieldsToJson(block).Dump());
    }

    // The block stored under the key. A missing, empty or unreadable one (logged once) is replaced by a default block,
    // which is stored at once over whatever the key held.
    template <HasSavedFields T>
    static std::shared_ptr<T> GetData(const std::string& key) {
        auto block = std::make_shared<T>();
        if (ReadBlockText(key, [&](JsonValue json, FieldErrors& errors) { FieldsFromJson(*block, json, errors); }))
            return block;
        block = std::make_shared<T>();
        SetData(key, *block);
        return block;
    }

    // Year-month-day hour:minute:second at UTC+8, unpadded ("2025-3-7 9:5:3"), made once per second of game time.
    static std::string GetTimeNowString();

private:
    // Parses the key's text and hands it to `fill`; false when there is no usable block (logged when unreadable).
    static bool ReadBlockText(const std::string& key, const std::function<void(JsonValue, FieldErrors&)>& fill);
};

// Groups the save writes of one logical change (a grant and its record) so that they reach the disk together.
// When the outermost batch cannot be written (a full or failing disk), the store keeps what it held before and the
// save in memory is loaded again from it, so that no later write of a single key can store part of the change; and
// the player is told, with the "Progress Can't Be Saved" dialog, once until a write works again. How a feature saves
// a reward with the record that earns it: app/items/OwedRewards.h.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    // False when the change could not be written; the game then goes on from what the store holds, and the player
    // has been told. The caller shows nothing of the change as done.
    [[nodiscard]] bool Commit();

    // What a write outside any batch reports, so that its failure is told as a batch's is.
    static void NoteSingleWrite(bool written);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vr

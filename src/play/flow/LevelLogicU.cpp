/*
 * Reads the clock and the entrances' run records from the current LevelLogic instance; without
 * one, reads give 0 or null and writes are dropped.
 */
#include "play/flow/LevelLogicU.h"

#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

namespace vr {

float LevelLogicU::PassTime() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->passTime : 0.0f;
}

const OrderedMap<int, int>* LevelLogicU::GetEntranceFixedWightDic(int tileIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->entranceRecordDic.Find(tileIndex) : nullptr;
}

void LevelLogicU::SetEntranceFixedWightDic(int tileIndex, int key, int count) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    OrderedMap<int, int>* record = logic->entranceRecordDic.Find(tileIndex);
    if (!record) record = &logic->entranceRecordDic.Set(tileIndex, {});
    // A run that goes on keeps its record's one entry; another kind starts the record again.
    if (int* run = record->Find(key); run && record->Size() == 1) {
        *run = count;
        return;
    }
    // Clearing first keeps the record to one kind: {3: 2} followed by key 5, count 1 becomes {5:
    // 1}.
    record->Clear();
    record->Set(key, count);
}

}  // namespace vr

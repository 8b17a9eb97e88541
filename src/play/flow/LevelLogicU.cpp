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
    record->Clear();
    record->Set(key, count);
}

}  // namespace vr

/*
 * Hands out rings to boxes and keeps the running total in LevelLogic::ringGenCount. SetRing()
 * counts those given to the boxes laid on the board, and SetRing_Entrance() compares that total
 * with the level's share, so the laid boxes must be settled before entrances start to spawn. The
 * editor mark reads the level plan and gives no rings.
 */
#include "elements/main/RingBoxU.h"

#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "editor/LEMgr.h"
#include "elements/main/RingBox.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/text/Label.h"
#include "play/flow/LevelLogic.h"

namespace vr {

namespace {

RingBox* AsRingBox(ElementSprite* element) {
    // Null is tested first because Kind() needs an object, and the cast is made once the kind is
    // known.
    return element && element->Kind().IsA(RingBox::StaticKind()) ? static_cast<RingBox*>(element) : nullptr;
}

}  // namespace

void RingBoxU::SetRing() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    for (const auto& [cell, choice] : logic->ringBoxGenTypeDynamicDic) {
        RingBox* box = AsRingBox(TileMgr::GetElementSprite(cell));
        if (!box) continue;
        // Any choice but Yes leaves the box empty, and the flag is written both ways.
        box->HasRing = choice == RandomGenType::Yes;
        if (box->HasRing) ++logic->ringGenCount;
        // Comes after HasRing is set, because Init() redraws the box by it.
        box->Init(cell);
    }
}

void RingBoxU::SetRing_Entrance(ElementSprite* newRingBox) {
    RingBox* box = AsRingBox(newRingBox);
    LevelLogic* logic = LevelLogic::Instance();
    if (!box || !logic || !logic->levelConfig) return;
    // With a share of 5 and 3 rings already given, the next two boxes get one and the third stays
    // as it was.
    if (logic->ringGenCount >= logic->levelConfig->ringBoxGenRingCount) return;
    box->HasRing = true;
    ++logic->ringGenCount;
    box->UpdateElementSprite();
}

void RingBoxU::ShowRingBoxGenTypeMark_Edit(Node* ringBoxObj, int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!ringBoxObj || !editor || !editor->levelConfig) return;
    const RandomGenType* choice = editor->levelConfig->ringBoxGenTypeConfigDic.Find(tileIndex);
    // A cell without an entry gets no mark at all, unlike one left to chance, whose mark has an
    // empty label.
    if (!choice) return;
    Engine* engine = CoreState::Current().GetEngine();
    Node* mark = engine ? engine->GetTemplates().InstantiateNow(kMarkTemplate, ringBoxObj) : nullptr;
    Node* labelNode = mark ? mark->Find("Label") : nullptr;
    Label* label = labelNode ? labelNode->Get<Label>() : nullptr;
    if (!label) return;
    label->SetText(*choice == RandomGenType::Yes ? "1" : *choice == RandomGenType::No ? "0" : "");
}

}  // namespace vr

/*
 * Carries the choice of bears from the level's data to the boxes: in play SetBear writes it into
 * the boxes of the draw and sets them up again, and in the editor a text mark shows it.
 */
#include "elements/obstacles/barriers/ShoeBoxU.h"

#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/barriers/ShoeBox.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/text/Label.h"
#include "play/flow/LevelLogic.h"

namespace vr {

void ShoeBoxU::SetBear() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    for (const auto& [cell, choice] : logic->bearBoxGenTypeDynamicDic) {
        ElementSprite* element = TileMgr::GetElementSprite(cell);
        if (!element || !element->Kind().IsA(ShoeBox::StaticKind())) continue;
        auto* box = static_cast<ShoeBox*>(element);
        // Set before Init, which picks the idle clip and the picture from it. A choice other than
        // Yes clears it.
        box->HasBear = choice == RandomGenType::Yes;
        box->Init(cell);
    }
}

void ShoeBoxU::ShowBearBoxGenTypeMark_Edit(Node* shoeBoxObj, int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!shoeBoxObj || !editor || !editor->levelConfig) return;
    const RandomGenType* choice = editor->levelConfig->shoeBoxGenTypeConfigDic.Find(tileIndex);
    // A cell with no entry gets no mark at all, unlike an entry that is neither Yes nor No, which
    // gets a blank one.
    if (!choice) return;
    Engine* engine = CoreState::Current().GetEngine();
    Node* mark = engine ? engine->GetTemplates().InstantiateNow(kMarkTemplate, shoeBoxObj) : nullptr;
    Node* labelNode = mark ? mark->Find("Label") : nullptr;
    Label* label = labelNode ? labelNode->Get<Label>() : nullptr;
    if (!label) return;
    label->SetText(*choice == RandomGenType::Yes ? "1" : *choice == RandomGenType::No ? "0" : "");
}

}  // namespace vr

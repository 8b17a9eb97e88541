/*
 * Passes on side matches of its own colour, plays one wrapping particle for a hit it accepts, and
 * previews itself in the level editor. Init takes the type from the level's record, and Preload
 * and BeAttacked both count down from that type by enum arithmetic, so the enum's order ties a box
 * to its table row and its particles. beAttackedCount carries the state from hit to hit: OnEnable
 * clears it and BeAttacked raises it. The editor path, Init_Edit into SetSprite, is separate from
 * play and can write to the edited level.
 */
#include "elements/obstacles/boxes/ColorBox.h"

#include "app/AudioMgr.h"
#include "app/tables/ExcelFiles.h"
#include "board/level/LevelConfig.h"
#include "core/BoardKinds.h"
#include "editor/LEMgr.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/boxes/WoodBox.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(ColorBox)

VR_BOARD_KIND(BarrierElementType::ColorBoxBlue1, BarrierElementType::ColorBoxYellow3, .folder = "ColorBox/",
              .particleFolder = "ColorBox/", .goal = LevelCollectType::ColorBox, .goalPicture = "ColorBox_Blue_1",
              .unlockPicture = "ColorBox", .palette = "ColorBox")

namespace {

// The offset from this type indexes voIDArray, so the enum values must stay consecutive and in the
// array's order.
constexpr int kFirstType = static_cast<int>(BarrierElementType::ColorBoxBlue1);

}  // namespace

void ColorBox::OnEnable() {
    Super::OnEnable();
    // A box from the pool starts its count again: its particles count down from its own type.
    beAttackedCount = 0;
}

void ColorBox::PlaySound_BeAttacked() { AudioMgr::PlaySound(WoodBox::kBreakSound, WoodBox::kBreakVolume); }

void ColorBox::Preload() {
    BarrierSprite::Preload();
    EffectPool* effects = EffectPool::Instance();
    const int type = static_cast<int>(barrierType);
    const int slot = type - kFirstType;
    // A type before the first gives a negative slot, and one past the fifteenth falls outside the
    // array.
    if (!effects || slot < 0 || slot >= static_cast<int>(voIDArray.size())) return;
    const auto* row = ElementExcel::Instance().items.Find(std::string(voIDArray[static_cast<size_t>(slot)]));
    const int layers = row && *row ? (*row)->Hp : 0;
    // For ColorBoxBlue3, slot 2, a row with Hp 3 pools the particles of Blue3, Blue2 and Blue1. A
    // missing row gives 0 layers and pools nothing.
    for (int n = 0; n < layers; ++n) effects->SetBarrierParticlePool(static_cast<BarrierElementType>(type - n));
}

void ColorBox::Init(int cell) {
    BarrierSprite::Init(cell);
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return;
    if (auto record = logic->levelConfig->GetElementConfig(cell)) barrierType = record->barrierType;
}

void ColorBox::Init_Edit(int cell, Node*) { SetSprite(cell); }

void ColorBox::SetSprite(int cell) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    ColorBoxHpType choice = editor->levelConfig->GetColorBoxHpByConfigByElementIndex(cell);
    if (Node* panel = editor->thirdAreaColorBoxPanel.Get(); panel && panel->ActiveInHierarchy()) {
        if (!dropDown)
            if (auto* colourPanel = panel->Get<ThirdAreaBarrierColorBox>()) dropDown = colourPanel->dropdown;
        // Dropdown entries count from 0 and choices from 1, so the first entry, 0, becomes choice
        // 1. The open panel's value overrides the one read from the level.
        if (Dropdown* hitPoints = dropDown.Get()) choice = static_cast<ColorBoxHpType>(hitPoints->Value() + 1);
    }
    // A box without a choice is given none: a level opened and saved unedited is written as it was read.
    if (choice != ColorBoxHpType::None || editor->levelConfig->colorBoxGenTypeConfigDic.Contains(cell))
        editor->levelConfig->SetColorBoxHpByConfigByElementIndex(cell, choice);
    const int index = static_cast<int>(choice) - 1;
    if (index < 0 || index >= static_cast<int>(spriteList.size())) return;
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->picture = spriteList[static_cast<size_t>(index)];
}

void ColorBox::SetSpriteAndVoId(int type, int) { barrierType = static_cast<BarrierElementType>(type); }

void ColorBox::OnTouchClick() { WoodBox::TapBox(*this); }

void ColorBox::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    if (matchColorType != Excel_MatchType()) return;
    BarrierSprite::BeSideAttacked(atkedElementIndex, matchColorType);
}

// The else keeps a match that fits both colours from hitting the box twice.
void ColorBox::BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) {
    if (matchColorType == Excel_MatchType())
        BarrierSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    else if (matchColorType2 == Excel_MatchType())
        BarrierSprite::BeSideAttacked(atkedElementIndex, matchColorType2);
}

void ColorBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // A Blue3 box plays Blue3, then Blue2, then Blue1 as the count goes 0, 1, 2. This relies on
    // barrierType keeping its starting value, and on the count rising only after the particle is
    // chosen.
    const auto particle = static_cast<BarrierElementType>(static_cast<int>(barrierType) - beAttackedCount);
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(particle), PieceU::CellPosition(tileIndex));
    ++beAttackedCount;
    PlayBigAnimation();
}

void ColorBox::PlayBigAnimation() {
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("CommonBigClip_1");
}

}  // namespace vr

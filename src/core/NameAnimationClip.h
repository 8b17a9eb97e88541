// The hashes of the state and parameter names that the game's clip players use.
// Each field is the hash of its own name, except where the clips are named otherwise: the five flex-type states
// ("1" to "5"), BeAttack ("WaitingMove"), the phone's clicks (the ring box's states) and the safe's clicks
// ("Safe_Click1" to "Safe_Click5"). Names that differ only in case are distinct states.
#pragma once
#include <cstdint>
#include <string_view>

namespace vr {

// X(field, clip name), in declaration order.
// clang-format off
#define VR_ANIMATION_CLIP_NAMES(X) \
    X(Idle, "Idle") X(idle, "idle") X(idle1, "idle1") X(idle2, "idle2") X(idle3, "idle3") X(idle4, "idle4") \
    X(idle5, "idle5") X(break1, "break1") X(break2, "break2") X(break3, "break3") X(break4, "break4") \
    X(break5, "break5") X(active, "active") X(active1, "active1") X(active2, "active2") X(active3, "active3") \
    X(active4, "active4") X(click, "click") X(click1, "click1") X(click2, "click2") X(click3, "click3") \
    X(close, "close") X(close1, "close1") X(close2, "close2") X(close3, "close3") X(click_close, "click_close") \
    X(Click, "Click") X(Click1, "Click1") X(Click2, "Click2") X(Click3, "Click3") X(Click4, "Click4") \
    X(Click5, "Click5") X(Jump, "Jump") X(jump, "jump") X(down, "down") X(EffectCombine, "EffectCombine") \
    X(Shake, "Shake") X(Disappear, "Disappear") X(disappear, "disappear") X(Press, "Press") \
    X(BoosterInLevelUnlockClip, "BoosterInLevelUnlockClip") X(DigitalBreathing, "DigitalBreathing") \
    X(Review_starsClip, "Review_starsClip") X(show, "show") X(back, "back") X(appear, "appear") X(select, "select") \
    X(Open, "Open") X(Close, "Close") X(GiftBoxDisAppear, "GiftBoxDisAppear") X(showtaptxt, "showtaptxt") \
    X(TapTxt_BigSmall, "TapTxt_BigSmall") X(hide, "hide") X(RunDisappearAction, "RunDisappearAction") \
    X(RunAppearAction, "RunAppearAction") X(ShowRedImgBreathe, "ShowRedImgBreathe") X(Start, "Start") \
    X(Play, "Play") X(PlayCellShake, "PlayCellShake") X(PlayGlodLockOpen, "PlayGlodLockOpen") \
    X(BoosterInStartUnlockClip, "BoosterInStartUnlockClip") X(NewElementAppearClip, "NewElementAppearClip") \
    X(Element_SnowmanToIce, "Element_SnowmanToIce") X(Collect, "Collect") \
    X(AddMovesFontBigClip, "AddMovesFontBigClip") X(AddMovesFontClip, "AddMovesFontClip") \
    X(SingleReward, "SingleReward") X(GenStarClip, "GenStarClip") X(End, "End") X(flexType1, "1") X(flexType2, "2") \
    X(flexType3, "3") X(flexType4, "4") X(flexType5, "5") X(unlock, "unlock") X(MoveRight, "MoveRight") \
    X(MoveDown, "MoveDown") X(MoveLeft, "MoveLeft") X(MoveUp, "MoveUp") \
    X(SuggestedMatchRight, "SuggestedMatchRight") X(SuggestedMatchLeft, "SuggestedMatchLeft") \
    X(SuggestedMatchUp, "SuggestedMatchUp") X(SuggestedMatchDown, "SuggestedMatchDown") X(Killed1, "Killed1") \
    X(Killed2, "Killed2") X(Killed3, "Killed3") X(CommonBigClip_1, "CommonBigClip_1") \
    X(CommonShakeClip_1, "CommonShakeClip_1") X(CommonShakeClip_2, "CommonShakeClip_2") \
    X(FallingStart, "FallingStart") X(FallingDone, "FallingDone") X(FallingDone2, "FallingDone2") \
    X(playLeft, "playLeft") X(playRight, "playRight") X(BlueLeft, "BlueLeft") X(BlueRight, "BlueRight") \
    X(PinkLeft, "PinkLeft") X(PinkRight, "PinkRight") X(GreenLeft, "GreenLeft") X(GreenRight, "GreenRight") \
    X(RedLeft, "RedLeft") X(RedRight, "RedRight") X(YellowLeft, "YellowLeft") X(YellowRight, "YellowRight") \
    X(GummyBigClip_Click, "GummyBigClip_Click") X(CandyMidClip_Attack, "CandyMidClip_Attack") \
    X(playAttacked, "playAttacked") X(playBeClick, "playBeClick") X(idle1_bear, "idle1_bear") \
    X(idle1_empty, "idle1_empty") X(break2_bear, "break2_bear") X(break2_empty, "break2_empty") \
    X(PlayBeAttackedAni, "PlayBeAttackedAni") X(PlayClickAni, "PlayClickAni") \
    X(Drawer_ClickVacant, "Drawer_ClickVacant") X(Drawer_Click1, "Drawer_Click1") X(Drawer_Click2, "Drawer_Click2") \
    X(Drawer_Click3, "Drawer_Click3") X(ButterflyClip_Left, "ButterflyClip_Left") \
    X(ButterflyClip_Right, "ButterflyClip_Right") X(ButterflyClip_Up, "ButterflyClip_Up") \
    X(ButterflyClip_Down, "ButterflyClip_Down") X(ShakeLeft, "ShakeLeft") X(ShakeRight, "ShakeRight") \
    X(DisappearRight, "DisappearRight") X(DisappearLeft, "DisappearLeft") X(Click_1, "Click_1") \
    X(Click_2, "Click_2") X(Click_3, "Click_3") X(playCollect, "playCollect") X(playClick, "playClick") \
    X(activeDrop, "activeDrop") X(playClickAni, "playClickAni") X(fire_heng, "fire_heng") X(fire_shu, "fire_shu") \
    X(KeyCabinetClip_Click, "KeyCabinetClip_Click") X(Lamp_Idle, "Lamp_Idle") \
    X(LampClip_HitShake, "LampClip_HitShake") X(LampClip_Click, "LampClip_Click") X(playClover, "playClover") \
    X(playClick1, "playClick1") X(playClick2, "playClick2") X(ClovertEffect_1, "ClovertEffect_1") \
    X(active1_h, "active1_h") X(active2_h, "active2_h") X(idle1_h, "idle1_h") X(idle2_h, "idle2_h") \
    X(GummyMediumClip_Click, "GummyMediumClip_Click") X(GummyMediumClip_Click2, "GummyMediumClip_Click2") \
    X(milkBoxShakeClip, "milkBoxShakeClip") X(milkBottleShakeClip, "milkBottleShakeClip") \
    X(NeonClip_Click, "NeonClip_Click") X(NeonClip_Click_ty, "NeonClip_Click_ty") \
    X(NutParticle_Hit, "NutParticle_Hit") X(OwlJumpClip, "OwlJumpClip") X(DropBegin, "DropBegin") \
    X(DropEnd, "DropEnd") X(CycleOffset_Idle, "CycleOffset_Idle") X(BeAttack, "WaitingMove") X(MoveEnd, "MoveEnd") \
    X(playIdle1, "playIdle1") X(playIdle2, "playIdle2") X(playCollectShakeAni, "playCollectShakeAni") \
    X(playDisappearAni, "playDisappearAni") X(playDisappear1, "playDisappear1") X(playDisappear2, "playDisappear2") \
    X(playCenter, "playCenter") X(Rotate, "Rotate") X(PhoneCall_OpenClick, "RingBox_OpenClick") \
    X(PhoneCall_CloseClick, "RingBox_CloseClick") X(RingBox_OpenClick, "RingBox_OpenClick") \
    X(RingBox_CloseClick, "RingBox_CloseClick") X(PlayClick1, "Safe_Click1") X(PlayClick2, "Safe_Click2") \
    X(PlayClick3, "Safe_Click3") X(PlayClick4, "Safe_Click4") X(PlayClick5, "Safe_Click5") \
    X(playBreak1, "playBreak1") X(playBreak2, "playBreak2") X(playBreak3, "playBreak3") X(playBreak4, "playBreak4") \
    X(playBreak5, "playBreak5") X(ColumnCickShakeClip_head, "ColumnCickShakeClip_head") \
    X(ColumnCickShakeClip_body, "ColumnCickShakeClip_body") \
    X(ColumnCickShakeClip_body_3X1, "ColumnCickShakeClip_body_3X1") \
    X(ColumnAttackClip_body, "ColumnAttackClip_body") X(ColumnAttackClip_body_3X1, "ColumnAttackClip_body_3X1") \
    X(Column_Idle_body, "Column_Idle_body") X(ruleBoxDisappearClick, "ruleBoxDisappearClick") \
    X(rule_idle, "rule_idle") X(rulerBox_idle, "rulerBox_idle") X(rulerClick, "rulerClick") \
    X(ruleBoxClick, "ruleBoxClick") X(ruleBoxBreak, "ruleBoxBreak") X(BoxDisappearClip, "BoxDisappearClip") \
    X(CurtainClickClip, "CurtainClickClip") X(CurtainStretchClip, "CurtainStretchClip") \
    X(TargetClickClip, "TargetClickClip") X(TargetDisappearClip, "TargetDisappearClip") \
    X(VendingMachineHitClip, "VendingMachineHitClip") X(VendingMachineClick, "VendingMachineClick") \
    X(VendingMachineNarrowClip, "VendingMachineNarrowClip") X(TopHat_Idle, "TopHat_Idle") \
    X(TophatClip, "TophatClip") X(TopHat_Eliminate3, "TopHat_Eliminate3") X(TopHat_Eliminate2, "TopHat_Eliminate2") \
    X(TopHat_Release, "TopHat_Release") X(TopHat_Close, "TopHat_Close") X(GoldCoinClickClip, "GoldCoinClickClip") \
    X(BoxingGlovesActivateClip, "BoxingGlovesActivateClip") X(BoxingGlovesClickClip, "BoxingGlovesClickClip") \
    X(BoxingGlovesIdleClip, "BoxingGlovesIdleClip")
// clang-format on

// The clip players' hash of a name, here at compile time so that the fields are constants (and case labels).
constexpr uint32_t AnimatorHash(std::string_view name) {
    // This is the 32-bit FNV-1a hash, and this number is its starting value. An empty name skips
    // the loop and gives the start value back unchanged. The type must stay unsigned and 32 bits
    // wide: the products below overflow nearly every time and rely on wrapping modulo 2 to the
    // 32nd, whereas a signed overflow would be undefined and would be rejected in a constant
    // expression.
    uint32_t h = 2166136261u;
    // Each byte is mixed in first and multiplied afterwards; the other order gives different
    // hashes. For "1", byte 0x31 turns 0x811C9DC5 into 0x811C9DF4, and the product keeps its low
    // 32 bits, 0x340CA71C, which is flexType1. The cast matters for bytes from 0x80 up: where char
    // is signed, such a byte would widen to a negative number and flip the upper 24 bits too, so
    // the hash would depend on the platform.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The hash works on raw bytes, with no change of case and no trimming, so "click" and "Click"
    // give unrelated numbers and a stray space in a name makes another state. Different names are
    // not guaranteed different hashes; two colliding fields would show up as a compile error only
    // where both are case labels of one switch.
    return h;
}

// Holds constants only, so no instance is needed. A misspelt field fails to compile, but a
// misspelt clip name in the list compiles and just yields another number. The text cannot be
// recovered from a field; code that needs the names, for a log say, can expand the list above with
// a macro of its own. Some fields share a value: PhoneCall_OpenClick and RingBox_OpenClick both
// hash "RingBox_OpenClick", so the two cannot be case labels in the same switch.
struct NameAnimationClip {
// Turns one list entry into one constant: X(BeAttack, "WaitingMove") becomes a uint32_t named
// BeAttack that holds the hash of "WaitingMove". Only the string reaches the hash, so renaming a
// field keeps its value and editing the string changes it. A static constexpr member is implicitly
// inline since C++17, so the header can be included in many sources without a separate definition.
#define VR_ANIMATION_CLIP_FIELD(field, name) static constexpr uint32_t field = AnimatorHash(name);
    // Expands the whole list in place, so a new clip is added to the list and not here. A field
    // name used twice is a redeclaration and stops the build, while a clip name used twice is
    // allowed. Watch fields that differ only in their first letter: playClick1 hashes
    // "playClick1", but PlayClick1 hashes "Safe_Click1", so picking the wrong one compiles and
    // asks for another clip.
    VR_ANIMATION_CLIP_NAMES(VR_ANIMATION_CLIP_FIELD)
#undef VR_ANIMATION_CLIP_FIELD
    static constexpr int kCount = 212;
};

}  // namespace vr

/*
 * Lights a jewel while it is pressed and lets it rest when nothing moves. Press and hold store the
 * current frame, and Update compares it with the clock to end a press that has lost its release.
 * Destroyed also ends a press, so the light does not outlast the jewel's time on the board.
 */
#include "elements/main/JewelSprite.h"

#include "core/BoardKinds.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(JewelSprite)

VR_BOARD_KIND(FlexElementType::Jewel_Red, FlexElementType::Jewel_Red, .folder = "Jewel/", .particleFolder = "Jewel/",
              .goal = LevelCollectType::JewelRed, .goalPicture = "Jewel_Red", .palette = "Jewel")
VR_BOARD_KIND(FlexElementType::Jewel_Green, FlexElementType::Jewel_Green, .folder = "Jewel/",
              .particleFolder = "Jewel/", .goal = LevelCollectType::JewelGreen, .goalPicture = "Jewel_Green",
              .palette = "Jewel")
VR_BOARD_KIND(FlexElementType::Jewel_Blue, FlexElementType::Jewel_Blue, .folder = "Jewel/", .particleFolder = "Jewel/",
              .goal = LevelCollectType::JewelBlue, .goalPicture = "Jewel_Blue", .palette = "Jewel")
VR_BOARD_KIND(FlexElementType::Jewel_Yellow, FlexElementType::Jewel_Yellow, .folder = "Jewel/",
              .particleFolder = "Jewel/", .goal = LevelCollectType::JewelYellow, .goalPicture = "Jewel_Yellow",
              .palette = "Jewel")
VR_BOARD_KIND(FlexElementType::Jewel_Pink, FlexElementType::Jewel_Pink, .folder = "Jewel/", .particleFolder = "Jewel/",
              .goal = LevelCollectType::JewelPink, .goalPicture = "Jewel_Pink", .palette = "Jewel")

namespace {
constexpr float kPressLight = 1.1f;
}  // namespace

void JewelSprite::OnPressDown() {
    isPressing = true;
    // A resting jewel must be woken, as the check for a lost release lives in Update and would
    // otherwise not run.
    Wake();
    pressingFrame = GetWorld().Clock().frame;
    SetHighLight(true, false, kPressLight);
}

void JewelSprite::OnPressHold() { pressingFrame = GetWorld().Clock().frame; }

// Switches off the same highlight that OnPressDown switched on, with the colour flag false both
// times.
void JewelSprite::OnPressUp() {
    isPressing = false;
    SetHighLight(false, false, kPressLight);
}

// With a last hold in frame 100, frame 101 gives a difference of 1 and keeps the press; frame 102
// gives 2 and ends it. The one frame of slack allows for a hold reported after this update.
void JewelSprite::Update(float dt) {
    Super::Update(dt);
    // A release the input never reported: the press ends once a frame passes without a press or a hold.
    if (isPressing && GetWorld().Clock().frame - pressingFrame > 1) OnPressUp();
    // A jewel at rest waits for a fall, a press or a change the watchdog sees.
    if (!isPressing && HasNothingToUpdate()) Rest();
}

// The press ends before the base removes the piece, so a jewel that is used again does not start
// out lit or pressed.
void JewelSprite::Destroyed() {
    if (isPressing) OnPressUp();
    Super::Destroyed();
}

void JewelSprite::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr

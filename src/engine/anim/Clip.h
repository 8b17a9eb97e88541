// A keyframe clip: tracks that move, scale, turn, fade, tint, show or hide nodes and swap their pictures over time,
// and named events at times. Clips are authored in templates and shared, read-only, by every copy of a template.
//
//     <Clip name="show" length="0.3" loop="false">
//       <Track node="buyBtn" scale="0:0 0.2:1.1 0.3:1" alpha="0:0 0.1:1"/>
//       <Event time="0.3" name="IdleOver"/>
//     </Clip>
//
// A key is "time:value". Numbers with several parts are written "x,y"; a colour "#rrggbb" or "#rrggbbaa"; active
// "true"/"false"; a picture its address. A single-number key may add tangents, "time:value:in:out"; keys without
// them join by straight lines. Active and picture keys hold until the next key.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

VR_ENUM(ClipProperty, int32_t, Position = 0, Scale = 1, Rotation = 2, Alpha = 3, Colour = 4, Active = 5, Picture = 6)

struct ClipTrack {
    std::string node;  // a path from the player's node; empty for the player's node itself
    ClipProperty property = ClipProperty::Position;
    std::vector<Curve> channels;                       // numbers: one curve per channel
    std::vector<std::pair<float, std::string>> steps;  // active and picture keys
    std::string source;                                // "file:line" of the template, for errors

    float LastKeyTime() const;
    // The key in force at `time` for step tracks; null before the first.
    const std::string* StepAt(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    uint32_t hash = 0;
    float length = 0;
    bool loop = false;
    int layer = 0;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // in time order
};

// The hash of a clip's name, for lookups by number. Case-sensitive.
uint32_t ClipHash(std::string_view name);

// Parses one property's keys ("scale", "0:0 0.2:1.1 0.3:1") into a track; false with a reason when it does not.
bool ParseClipTrack(std::string_view property, std::string_view keys, ClipTrack& out, std::string& error);

}  // namespace vr

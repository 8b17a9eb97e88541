// Bends a label's letters along a curve: each letter is lifted by the curve's value at its place across the text's
// box, stretched to keep its baseline's length and turned to follow the slope. Templates put it beside a label.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <glm/glm.hpp>

#include <vector>

namespace vr {

class Label;
struct GlyphQuad;

class CurvedRichText : public Component {
    VR_COMPONENT(CurvedRichText, Component)
public:
    // The lift in design pixels as a function of the distance from the box's left edge; its last key is moved to
    // the box's width, so that the curve spans the box.
    Curve curveForText;
    float curveMultiplier = 1;
    VR_FIELDS(curveForText, curveMultiplier)

public:
    // A reshaping has been asked for and not yet carried out.
    bool isChanging = false;

    // Asks for the letters to be bent again in the next frame, when there are any.
    void ModifyMesh();
    void OnTextChanged(Label& changed);
    // The lift at posX from the box's pivot, which sits `total` from its left edge.
    float GetCurvePos(float total, float posX) const;
    // The point turned about the pivot by degrees about z, x and y cut to whole numbers, z 0.
    static glm::vec3 RotatePoint(glm::vec3 pivot, glm::vec3 point, float rotation);
    // Bends the quads of a text whose box is `width` wide with its pivot `pivotX` across it.
    void Bend(std::vector<GlyphQuad>& quads, float width, float pivotX);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Reshape();
    void Install();
    Ref<Label> label_;
    bool listening_ = false;
};

}  // namespace vr

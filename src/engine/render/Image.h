// A picture on a UI node, in design pixels (the canvas scales them to the world): plain, sliced by its borders, or
// filled (bars, radial timers). With no picture it is a flat colour: dims and blockers.
#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

VR_ENUM(ImageType, int32_t, Simple = 0, Sliced = 1, Filled = 2)

class Image : public Renderable {
    VR_COMPONENT(Image, Renderable)
public:
    AssetAddress picture;
    // In design pixels; zero takes the picture's native size. On a node with a RectTransform (every node on a
    // canvas) the box and pivot are the RectTransform's, and these two are unused.
    glm::vec2 size{0.0f, 0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    // Keeps the picture's proportions inside the box, centred.
    bool preserveAspect = false;
    VR_FIELDS(picture, size, pivot, type, fillMethod, fillAmount, fillOrigin, fillClockwise, fillCenter, preserveAspect)

public:
    void SetPicture(const Picture* picture, std::string address);
    // The picture of the address as it stands now, looked up when the address has changed since.
    const Picture* GetPicture() const { return Current(); }
    // Sizes the box to the own size of the picture the address names now.
    void SetNativeSize();
    glm::vec2 DrawnSize() const;

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;
    bool Hides(const DrawContext& context, const Rect& view) const override;
    const Picture* LastPicture() const override;
    // A canvas draws in design pixels.
    float LocalUnitsPerDesignPixel() const override { return 1.0f; }

private:
    const Picture* Resolve(DrawContext& context);
    // Whether the image, drawn, would change no pixel.
    bool Invisible(const DrawContext& context) const;
    // The picture for the address, found in the installed library when the address changed since the last lookup.
    const Picture* Current() const;
    // The box, or with preserveAspect the largest rectangle of the picture's proportions centred in it.
    Rect AspectKept(const Rect& box, const Picture& picture) const;

    mutable const Picture* resolved_ = nullptr;
    mutable uint64_t resolvedStamp_ = 0;  // the stamp of the address resolved_ was found for
};

// A texture shown as it is, not a picture from the library: a capture, a render of something drawn at run time.
class RawImage : public Renderable {
    VR_COMPONENT(RawImage, Renderable)
public:
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    // The part of the texture shown, v up.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    VR_FIELDS(size, pivot, uvRect)
    VR_COPIED(texture)

public:
    // A freed texture draws nothing.
    TextureId texture;

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override { return Rect::FromCorner(-pivot * size, size); }
    float LocalUnitsPerDesignPixel() const override { return 1.0f; }
};

}  // namespace vr

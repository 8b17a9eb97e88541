// Switches the picture of the image beside it among a set given in the template, by index or by picture name.
#pragma once
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vr {

class Image;

class ChangeSprite : public Component {
    VR_COMPONENT(ChangeSprite, Component)
public:
    // The set as templates give it: picture addresses joined by "|".
    std::string sprites;
    VR_FIELDS(sprites)

public:
    // Picture addresses; a picture's name is the last part of its address.
    std::vector<std::string> SpriteArray;
    // An index outside the set changes nothing.
    void ChangeImageToIndex(int index, bool isNativesize = true);
    // The first picture of that name, when there is one; the native size is taken either way when asked.
    void ChangeImageToName(const std::string& name, bool isNativesize = true);
    void NativeSize();

protected:
    void Awake() override;

private:
    Image* TheImage();
    Ref<Image> mImageComponet;
};

}  // namespace vr

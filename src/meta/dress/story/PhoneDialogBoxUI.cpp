/*
 * Builds one phone chat bubble from a story event, fading it in and fitting it to its content.
 * Init chooses between two forms: an event with a text id shows the text box, one without shows
 * the picture. Text is measured after it is set, then either narrows the box or makes it taller; a
 * picture sets the bubble's height only once it has loaded.
 */
#include "meta/dress/story/PhoneDialogBoxUI.h"

#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/PathU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(PhoneDialogBoxUI)

namespace {

constexpr float kFadeTime = 0.2f;
constexpr glm::vec4 kSelfTextColour{1, 1, 1, 1};
constexpr std::string_view kTextureRoot = "Textures/";

RectTransform* BoxOf(Node* node) { return node ? node->Get<RectTransform>() : nullptr; }

}  // namespace

void PhoneDialogBoxUI::Init(const StoryEventConfig& config) {
    // The fade needs a CanvasGroup, so one is added if missing. Alpha is set to 0 first, otherwise
    // the bubble would show at full strength before fading in.
    CanvasGroup* group = GetNode().Get<CanvasGroup>();
    if (!group) group = &GetNode().Add<CanvasGroup>();
    group->alpha = 0;
    TweenEx::FadeToU(group, 1, kFadeTime);
    if (Node* head = GetNode().Find("Head"))
        if (Image* picture = head->Get<Image>()) {
            const std::string name = StoryPhoneAlert::RoleHeadName(config.roleId);
            // A role without a head name gets no head at all, instead of an empty image.
            head->SetActive(!name.empty());
            if (!name.empty()) AssetUEx::LoadSprite(*picture, *this, StoryPhoneAlert::kChatFolder, name, {}, true);
        }

    Node* text = textRoot.Get();
    // No text id means a picture message. If the picture id is empty as well, the image node is
    // switched on but nothing is loaded into it.
    if (config.textId.empty()) {
        if (text) text->SetActive(false);
        if (dialogImage) dialogImage->GetNode().SetActive(true);
        if (!config.rolePicId.empty())
            LoadImage(AddressU::SpriteAddress(ResScaleU::GetStoryRolePath(), config.rolePicId));
        return;
    }
    if (text) text->SetActive(true);
    if (dialogImage) dialogImage->GetNode().SetActive(false);
    Node* labelNode = text ? text->Find("Text") : nullptr;
    Label* label = labelNode ? labelNode->Get<Label>() : nullptr;
    if (!label) return;
    if (config.roleId == StoryRoleId::Emily) label->color = kSelfTextColour;
    label->SetText(TextU::GetText(config.textId));
    // Text narrower than kWrapWidth counts as one short line and only shrinks the box: a width of
    // 300 goes to UpdateWidth. From 580 on, the width stays and the height follows the wrapped
    // text.
    const float width = label->PreferredWidth();
    if (width < kWrapWidth)
        UpdateWidth(width);
    else
        UpdateHeight(label->PreferredHeight());
}

void PhoneDialogBoxUI::UpdateWidth(float textWidth) {
    const float w = textWidth + 2 * kSidePadding;
    RectTransform* text = BoxOf(textRoot.Get());
    // Only ever narrows. A text 300 wide needs 300 + 2 * 40 = 380, so a wider box shrinks to 380,
    // while one of 380 or less is left alone, along with the bubble's height.
    if (!text || text->Width() <= w) return;
    text->SetSize({w, text->Height()});
    if (RectTransform* bubble = BoxOf(&GetNode())) bubble->SetSize({bubble->Width(), text->Height()});
}

void PhoneDialogBoxUI::UpdateHeight(float textHeight) {
    const float h = textHeight + 2 * kTopPadding;
    RectTransform* text = BoxOf(textRoot.Get());
    // Only ever grows. A text 100 high needs 100 + 2 * 20 = 140; a box already that tall keeps its
    // size, so short messages do not fall below the template's height.
    if (!text || text->Height() >= h) return;
    text->SetSize({text->Width(), h});
    if (RectTransform* bubble = BoxOf(&GetNode())) bubble->SetSize({bubble->Width(), h});
}

void PhoneDialogBoxUI::LoadImage(const std::string& path) {
    Image* image = dialogImage.Get();
    if (!image) return;
    const size_t slash = path.rfind('/');
    if (!AddressU::IsAssetExist(path) || !path.starts_with(kTextureRoot) || slash == std::string::npos) {
        Log::Error("File not found: {}", path);
        return;
    }
    // Splits the path into the folder below the texture root and the sprite name:
    // "Textures/Story/pic" gives "Story" and "pic". The prefix check above must come first, as the
    // cut assumes the root is there.
    const std::string folder = path.substr(kTextureRoot.size(), slash - kTextureRoot.size());
    AssetUEx::LoadSprite(*image, *this, folder, path.substr(slash + 1),
                         OwnedCallback<>(*this,
                                         [this] {
                                             Image* shown = dialogImage.Get();
                                             // The callback alone does not prove there is a
                                             // picture, so the image is checked before the bubble
                                             // takes its height.
                                             if (!shown || !shown->GetPicture()) {
                                                 Log::Error("Failed to load image data into Texture2D.");
                                                 return;
                                             }
                                             Log::Info("Image loaded and displayed successfully.");
                                             RectTransform* bubble = BoxOf(&GetNode());
                                             RectTransform* picture = shown ? BoxOf(&shown->GetNode()) : nullptr;
                                             if (bubble && picture)
                                                 bubble->SetSize({bubble->Width(), picture->Height()});
                                         }),
                         true);
}

}  // namespace vr

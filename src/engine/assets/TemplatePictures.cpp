/*
 * Walks a tree depth first and asks the library for each picture it finds by name. One visitor
 * goes through the whole tree, so its count runs on from node to node. Component fields reach it
 * through VisitFields, while the picture keys of a clip player's clips are handed to it directly.
 */
#include "engine/assets/TemplatePictures.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace vr {

namespace {

// Every word of the fields' texts that is a picture's address, or one after a "name:" (a skeleton's attachments).
class PictureWords final : public FieldVisitor {
public:
    explicit PictureWords(PictureLibrary& pictures) : pictures_(pictures) {}

    void Visit(std::string_view, const FieldRef& field) override {
        if (field.type == FieldType::String)
            Words(*static_cast<const std::string*>(field.data));
        else if (field.type == FieldType::Custom)
            Words(field.customPrint(field.data));
    }

    void Words(std::string_view text) {
        size_t at = 0;
        while (at < text.size()) {
            const size_t start = text.find_first_not_of(" \t\n", at);
            if (start == std::string_view::npos) break;
            // For the last word find_first_of gives npos, which min cuts down to the end of the
            // text.
            const size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
            const std::string_view word = text.substr(start, end - start);
            // The whole word goes first, so an address that itself holds a colon is still found;
            // "a:b:Shop" is next tried as "Shop", the part after the last colon.
            if (!Load(word))
                if (const size_t colon = word.rfind(':'); colon != std::string_view::npos) Load(word.substr(colon + 1));
            at = end;
        }
    }

    bool Load(std::string_view address) {
        if (address.empty() || !pictures_.Has(address)) return false;
        pictures_.Find(address);
        // Counts mentions, not distinct pictures: one named by two fields adds two.
        ++named;
        return true;
    }

    int named = 0;

private:
    PictureLibrary& pictures_;
};

void Walk(const Node& node, PictureWords& words) {
    for (const auto& component : node.Components()) component->VisitFields(words);
    if (const auto* player = node.Get<ClipPlayer>())
        for (const auto& clip : player->Clips())
            for (const ClipTrack& track : clip->tracks)
                if (track.property == ClipProperty::Picture)
                    for (const auto& [time, address] : track.steps) words.Load(address);
    for (const auto& child : node.Children()) Walk(*child, words);
}

}  // namespace

int PreloadPicturesOf(const Node& root, PictureLibrary& pictures) {
    PictureWords words(pictures);
    Walk(root, words);
    return words.named;
}

}  // namespace vr

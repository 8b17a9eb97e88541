/*
 * Fills dress-up labels by text id and loads outfit icons asynchronously, leaving null targets
 * alone.
 */
#include "meta/dress/scene/DressWidgets.h"

#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "engine/scene/Node.h"
#include "meta/dress/DressU.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

void SetDressTextId(Label* label, const std::string& textId) {
    if (!label) return;
    if (auto* rich = label->GetNode().Get<RichTextEx>()) {
        rich->SetTextId(textId);
        return;
    }
    label->SetText(TextU::GetText(textId));
}

void LoadDressIcon(Image* image, BaseMono& owner, int32_t dressId, const std::string& folder) {
    if (!image) return;
    image->GetNode().SetActive(false);
    // The callback keeps a Ref, not the pointer, because the image can be destroyed while its
    // sprite loads; Get then gives null and nothing is switched on.
    Ref<Image> shown(*image);
    AssetUEx::LoadSprite(*image, owner, folder.empty() ? DressU::GetIconPath(dressId) : folder,
                         DressU::GetIconName(dressId), OwnedCallback<>(owner, [shown] {
                             if (Image* live = shown.Get()) live->GetNode().SetActive(true);
                         }));
}

}  // namespace vr

/*
 * Finds texts that do not fit by walking the labels under the scene and persistent roots and
 * judging each visible one by its finished layout. The checks run in order and stop at the first
 * hit, so a label yields at most one fault. An empty string means that the text fits.
 */
#include "TextFit.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <fmt/format.h>

namespace vr {
namespace {
constexpr float kOverrunSlack = 2.0f;
constexpr float kSeenAlpha = 0.1f;
}  // namespace

std::string TextFitFaultOf(const Label& label, float readable) {
    const TextLayout& layout = label.Layout();
    if (layout.length == 0) return {};
    if (layout.missingGlyphs > 0) return fmt::format("{} glyphs that no font draws", layout.missingGlyphs);
    if (!layout.Fits())
        return fmt::format("cut: {} of {} characters fit its box", layout.visibleCharacters, layout.length);
    if (!label.wrap && layout.boxWidth > 0 && layout.size.x > layout.boxWidth + kOverrunSlack)
        return fmt::format("runs {:.0f} past its box of {:.0f}", layout.size.x - layout.boxWidth, layout.boxWidth);
    // Both comparisons matter: at a readable size of 24, a label set at 20 and drawn at 20 passes,
    // as does 40 shrunk to 30, while 40 shrunk to 22 is reported.
    if (label.bestFit && layout.fontSize < label.fontSize && layout.fontSize < readable)
        return fmt::format("shrunk from {:.0f} to {:.0f}", label.fontSize, layout.fontSize);
    return {};
}

std::vector<TextFitFault> TextFitFaultsShown(World& world, float readable) {
    std::vector<TextFitFault> faults;
    for (const Node* root : {&world.SceneRoot(), &world.PersistentRoot()})
        for (const Label* label : root->GetAllInChildren<Label>()) {
            // Multiplying the alphas catches fades that add up: 0.5 under a group at 0.1 gives
            // 0.05, which is skipped.
            if (!label->Enabled() || label->alpha * CanvasGroup::AlphaOf(label->GetNode()) < kSeenAlpha) continue;
            std::string fault = TextFitFaultOf(*label, readable);
            if (fault.empty()) continue;
            faults.push_back({PathOf(label->GetNode()), std::move(fault), label->Layout().text});
        }
    return faults;
}

std::string PathOf(const Node& node) {
    std::vector<const std::string*> names{&node.Name()};
    // Stops short of the root, which has no parent; names gather leaf first, hence the reversed
    // loop below.
    for (const Node* up = node.Parent(); up && up->Parent(); up = up->Parent()) names.push_back(&up->Name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    return path;
}

}  // namespace vr

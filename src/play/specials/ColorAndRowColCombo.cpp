// A colour ball with a rocket: every piece of the colour becomes a rocket, row or column at random, and they fire
// one after another, the first (of the swapped rocket's own kind) first.
#include "core/CollectionPool.h"
#include "core/RandomU.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialColor.h"

#include <fmt/format.h>

namespace vr {

namespace {

constexpr int kMadeOrder = 400;
constexpr float kBeforeFiring = 0.1f;
constexpr float kFiringGap = 0.02f;
constexpr int kColumnBelow = 5001;

bool IsRocket(const ElementSprite* element) { return element && element->Kind().IsA(SpecialRowCol::StaticKind()); }

}  // namespace

SpecialElementType ColorAndRowColCombo::FirstKind() const {
    const SpecialRowCol* rocket = rowCol.Get();
    return rocket ? rocket->specialType : SpecialElementType::SpecialRow;
}

SpecialElementType ColorAndRowColCombo::ConvertKind() const {
    return RandomU::RandomInt(0, 9999) < kColumnBelow ? SpecialElementType::SpecialCol : SpecialElementType::SpecialRow;
}

Routine ColorAndRowColCombo::Fire(std::shared_ptr<ColorSpecialRun> run) {
    if (SpecialColor* ball = color.Get()) {
        ball->CancelLight(true);
        ball->StopBackFrontLightAnim();
    }
    ExportAndRemove(run->endIndex, true);
    co_await Seconds(kBeforeFiring);
    for (size_t i = 0; i < run->newTiles.size(); ++i) {
        if (ElementSprite* made = run->newTiles[i].Get()) {
            made->AddOrder(-kMadeOrder);
            HitMade(*made, IsRocket(made),
                    fmt::format("彩球+火箭生成元素存在非火箭元素：{0} {1}", made->tileIndex, made->GetNode().Name()));
        }
        if (i + 1 < run->newTiles.size()) co_await Seconds(kFiringGap);
    }
    ListPool::Return(run->list);
    ListPool::Return(run->newTiles);
    EndCombo();
}

}  // namespace vr

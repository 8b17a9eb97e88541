// The exploding umbrella: a 2 x 2 parasol hung with a ring of coloured flags, one hit point each. A match beside it
// takes down a flag of its colour, and none when no such flag is left; any other hit takes down the next flag. With
// the last flag gone the umbrella bursts into a two-colour blast that hits the whole board.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <vector>

namespace vr {

class ExplodeUmbrella : public LargeSprite {
    VR_COMPONENT(ExplodeUmbrella, LargeSprite)
public:
    // The flags still up; each is named by its colour's number ("1" red, "2" green, "3" blue, "4" yellow).
    std::vector<Ref<Node>> flagList;
    VR_FIELDS(flagList)

public:
    // The flag a match beside the umbrella picked, taken down by the hit that follows.
    Ref<Node> waitRemoveObj;
    // The ring of colours of the kind: red, green, blue, yellow for four flags; red, green, yellow twice for six.
    std::vector<int> colorList;

    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    void Preload() override;
    void Destroyed() override;
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

protected:
    void Awake() override;
    // An umbrella from the pool has all its flags up again.
    void OnEnable() override;

private:
    // The first flag still up of either colour.
    Ref<Node> FlagOf(int matchColorType, int matchColorType2) const;
    void TakeDown(const Ref<Node>& flag);
    std::vector<Ref<Node>> allFlags_;
};

}  // namespace vr

// Floating text tips for the level editor and the tool screens: a line rises 50 above this object and vanishes; one
// raised while others still rise starts a line below the lowest of them.
// The object's "Text" child is copied a few times at start; a tip takes the oldest free copy, and with every copy in
// flight a further tip shows nothing. One lives in a scene at a time.
#pragma once
#include "core/BaseMono.h"

#include <glm/vec4.hpp>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vr {

class TipU : public BaseMono {
    VR_COMPONENT(TipU, BaseMono)
public:
    static constexpr std::string_view kTextChild = "Text";
    static constexpr float kRise = 50;

    Ref<Node> text;
    int32_t initCount = 10;
    std::deque<Ref<Node>> texts;
    VR_FIELDS(initCount)
public:
    // The tips of the scene shown now; null when it has none.
    static TipU* instance();
    void Init();
    // White when no colour is given.
    static void ShowTip(const std::string& content, float costTime = 2.0f, std::optional<glm::vec4> color = {});

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const std::string& content, float costTime, glm::vec4 color);
    // The copies in flight, oldest first, with the height each set out from.
    struct Rising {
        Ref<Node> tip;
        float startY = 0;
    };
    std::vector<Rising> rising_;
};

}  // namespace vr

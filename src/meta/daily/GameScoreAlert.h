// The rating window that the settings window's rate button opens: one to five stars, five leading to the app's
// store page and fewer to a short feedback page.
#pragma once
#include <string_view>

namespace vr {

class GameScoreAlert {
public:
    static constexpr std::string_view kPath = "Prefabs/UI/GameScoreAlert";
    // Opens the window on the window canvas Alert2, with its open animation, over a dim of its own.
    static void Open();
};

}  // namespace vr

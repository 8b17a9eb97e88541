// Runs the store's in-app review once a player gives five stars; where the review cannot start, it opens the
// game's page in the store instead.
#pragma once
#include "core/Singleton.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>

namespace vr {

class RateMgr : public Singleton<RateMgr> {
    VR_COMPONENT(RateMgr, Singleton<RateMgr>)
public:
    static constexpr std::string_view kReviewManager = "android.review.ReviewManager";
    // The store's pages, which the game's own id ends; the setting "storeUrl" names the game's page outright.
    static constexpr std::string_view kStorePages = "https://velvetrow.game/store/";

    Routine OpenAndroidReview(std::function<void()> reviewFinsih);
    void OpenStoreReview(std::function<void()> reviewFinsih);
    // The game's page in the store, and opening it.
    static std::string StorePageUrl();
    static void OpenStorePage();

protected:
    void OnDestroy() override;
};

}  // namespace vr

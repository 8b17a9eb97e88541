/*
 * Passes a banner view's calls to its network; the view stays unchanged, so its holder clears it
 * after Destroy.
 */
#include "services/ads/ADTypes.h"

#include "backends/AdNetwork.h"

namespace vr {

void AdBannerView::Show() const {
    if (*this) network->Show(AdFormat::Banner, ticket);
}

void AdBannerView::Hide() const {
    if (*this) network->HideBanner();
}

void AdBannerView::Destroy() const {
    if (*this) network->Destroy(AdFormat::Banner, ticket);
}

}  // namespace vr

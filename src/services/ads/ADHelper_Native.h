// The adapter between the native ad slot and the app's own full-screen ad classes, which show the main network's
// ads in a layout of the app's own. It keeps the load, show and reset rules of the main network's adapter, and
// differs where the classes offer less: no start-up, no opened or reward report of their own, no error detail.
#pragma once
#include "services/ads/AdFormatFlags.h"

#include <memory>
#include <string>

namespace vr {

class NativeAd;
class NativeRVAd;
struct AdLoadFailArgs;
struct AdPaidValue;

class ADHelper_Native {
public:
    static ADHelper_Native& Instance();

    void LoadInter(const std::string& adId);
    bool ShowInter();
    // Destroys the interstitial object.
    void ResetInter();
    void LoadRV(const std::string& adId);
    bool ShowRV();
    void ResetRV();
    bool IsInter_Loaded() const { return isInterLoaded; }
    bool IsRV_Loaded() const { return isRVLoaded; }

    // Ready from the start: the classes need no start-up.
    bool isInitFinish = true;
    std::shared_ptr<NativeAd> nativeInterAd;
    bool isInterLoading = false;
    bool isInterLoaded = false;
    bool isInterOpening = false;
    bool isInterUsed = false;
    std::shared_ptr<NativeRVAd> nativeRVAd;
    bool isRVLoading = false;
    bool isRVLoaded = false;
    bool isRVOpening = false;
    bool isRVUsed = false;

    // What a load that could not even start reports: the device's classes are missing.
    static constexpr const char* kNoDeviceClasses = "must use real device!!!";

    // The objects' reports, handed to the main thread.
    void OnInter_LoadSuccess();
    void OnInter_LoadFail(const std::string& errorMsg);
    void OnInter_Open();
    void OnInter_Close();
    void OnRV_LoadSuccess();
    void OnRV_LoadFail(const std::string& errorMsg);
    void OnRV_Open();
    void OnRV_OpenFail();
    void OnRV_Close();

private:
    AdFormatFlags InterFlags();
    AdFormatFlags RVFlags();
};

}  // namespace vr

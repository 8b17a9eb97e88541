// The player's profile: account ids, level progress, lives and their refill, coins and stars, the ad-free state,
// first- and last-open records, the avatar and the booster-unlock marks. Every value has its own key in the device
// store and is written the moment it changes; most also travel in the cloud document.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

enum class SocialType : int32_t;

class PlayerData {
public:
    // The current profile (a blank one, not stored, before the save loads).
    static PlayerData& Instance();
    // A new profile read from its keys becomes current.
    static void LoadData();
    // Writes a new player's values; LoadData reads them afterwards.
    static void CreateData_NewPlayer();
    // Clock repairs, last-open time, coin display, lives refill, account id and app-version checks.
    void DoAfterLoad();

    const std::string& AccountId() const { return accountId_; }
    void SetAccountId(const std::string& value);
    int64_t ShowId() const { return showId_; }
    void SetShowId(int64_t value);
    bool IsLogined() const { return isLogined_; }
    void SetIsLogined(bool value);
    const std::string& SocialTypeId() const { return socialTypeId_; }
    void SetSocialTypeId(const std::string& value);
    // The sign-in provider that SocialTypeId names.
    vr::SocialType SocialType() const;
    // Shown on the settings screen.
    const std::string& AccountIdShortDate_Debug() const { return accountId_; }
    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(const std::string& value);
    int32_t DressChapterId() const { return dressChapterId_; }
    void SetDressChapterId(int32_t value);
    // The last level the game ships: a highest unlocked level past it means the game has been played through.
    static constexpr int32_t kLastLevelId = 1000;
    int32_t MaxUnlockLevelId() const { return maxUnlockLevelId_; }
    // A new highest level starts its try count again.
    void SetMaxUnlockLevelId(int32_t value);
    int32_t MaxUnlockLevelPlayCount() const { return maxUnlockLevelPlayCount_; }
    void SetMaxUnlockLevelPlayCount(int32_t value);
    // Refreshes the lives first.
    int32_t LifeCount();
    void SetLifeCount(int32_t value);
    int32_t CoinCount() const { return coinCount_; }
    // A drop shows at once on the coin bar and plays the spend sound.
    void SetCoinCount(int32_t value);
    int32_t StarCount() const { return starCount_; }
    void SetStarCount(int32_t value);
    int64_t FireLastSyncTime() const { return fireLastSyncTime_; }
    void SetFireLastSyncTime(int64_t value);
    float IAPTotalUSD() const { return iapTotalUSD_; }
    void SetIAPTotalUSD(float value);
    bool IsRemvoeAdByIap() const { return isRemvoeAdByIap_; }
    void SetIsRemvoeAdByIap(bool value);
    int64_t RemoveAdByGMEndTime() const { return removeAdByGMEndTime_; }
    void SetRemoveAdByGMEndTime(int64_t value);
    int32_t LastPlayLevelId() const { return lastPlayLevelId_; }
    void SetLastPlayLevelId(int32_t value);
    int64_t LastDayRefreshTime() const { return lastDayRefreshTime_; }
    void SetLastDayRefreshTime(int64_t value);
    int32_t TodayLevelPlayCount() const { return todayLevelPlayCount_; }
    void SetTodayLevelPlayCount(int32_t value);
    const std::string& NickName() const { return nickName_; }
    void SetNickName(const std::string& value);
    int32_t HeadIconId() const { return headIconId_; }
    void SetHeadIconId(int32_t value);
    int32_t HeadBorderId() const { return headBorderId_; }
    void SetHeadBorderId(int32_t value);
    bool IsFirstOpen() const { return isFirstOpen_; }
    void SetIsFirstOpen(bool value);
    int64_t FirstOpenTime() const { return firstOpenTime_; }
    int32_t FirstOpenClientVersionInt() const { return firstOpenClientVersionInt_; }
    const std::string& FirstOpenClientVersionStr() const { return firstOpenClientVersionStr_; }
    void SetLastOpenTime(int64_t value);
    int64_t LifeEndlessEndTime() const { return lifeEndlessEndTime_; }
    void SetLifeEndlessEndTime(int64_t value);
    int64_t LifeRecoverStartTime() const { return lifeRecoverStartTime_; }
    void SetLifeRecoverStartTime(int64_t value);
    int64_t LifeRecoverLastAdTime() const { return lifeRecoverLastAdTime_; }
    void SetLifeRecoverLastAdTime(int64_t value);
    int32_t MaxLevelIdCheckLevelItem() const { return maxLevelIdCheckLevelItem_; }
    void SetMaxLevelIdCheckLevelItem(int32_t value);
    int32_t MaxLevelIdCheckStartItem() const { return maxLevelIdCheckStartItem_; }
    void SetMaxLevelIdCheckStartItem(int32_t value);
    void SetMaxLevelIdPickItemUnlockReward(int32_t value);
    int32_t HadPickFreeStarItem() const { return hadPickFreeStarItem_; }
    void SetHadPickFreeStarItem(int32_t value);

    bool IsRemoveAdByGM() const;
    bool IsRemoveAdBySomeWay() const;

    // One life per refill period while below the cap, counted from the refill start. False when a refill could not be
    // saved; it is then tried again at the next refresh.
    bool RefreshLifeCount();
    // Takes nothing while unlimited lives last; never below 0.
    void CostLife(int32_t count);
    // No cap: rewards may lift the lives above it.
    void AddLife(int32_t count);
    int64_t GetNexLifeRecoverTime() const;
    void AddEndlessLifeTime(int64_t seconds);
    void AddEndlessLifeTime_OnlyForADFix(int64_t milliseconds);
    // Double level rewards until max(now, end) + seconds; saved at once.
    void AddEndlessDoubleTime(int64_t seconds);
    // While the battle pass runs, its effect lasts to the season's end; saved at once.
    void AddActivityStep2EndlessTime(int64_t seconds);
    void AddActivityMaxHp3EndlessTime(int64_t seconds);
    // Each false when the change could not be saved, and then nothing of it holds.
    bool SaveCoinAndItem();
    bool ChangeAccountId(const std::string& newAccountId, int64_t newAccountShowId, const std::string& newSocialTypeId);
    // Resets the per-day counter once a day boundary (midnight UTC-8) has passed since the last refresh.
    bool DayRefresh();

private:
    void AddEndlessLifeMs(int64_t milliseconds);

    std::string accountId_;
    int64_t showId_ = 0;
    bool isLogined_ = false;
    std::string socialTypeId_;
    std::string appVersion_;
    int32_t dressChapterId_ = 0;
    int32_t maxUnlockLevelId_ = 0;
    int32_t maxUnlockLevelPlayCount_ = 0;
    int32_t lifeCount_ = 0;
    int32_t coinCount_ = 0;
    int32_t starCount_ = 0;
    int64_t fireLastSyncTime_ = 0;
    float iapTotalUSD_ = 0;
    bool isRemvoeAdByIap_ = false;
    int64_t removeAdByGMEndTime_ = 0;
    int32_t lastPlayLevelId_ = 0;
    int64_t lastDayRefreshTime_ = 0;
    int32_t todayLevelPlayCount_ = 0;
    std::string nickName_;
    int32_t headIconId_ = 1;
    int32_t headBorderId_ = 0;
    bool isFirstOpen_ = false;
    int64_t firstOpenTime_ = 0;
    int32_t firstOpenClientVersionInt_ = 0;
    std::string firstOpenClientVersionStr_ = "0";
    int64_t lastOpenTime_ = 0;
    int64_t lifeEndlessEndTime_ = 0;
    int64_t lifeRecoverStartTime_ = 0;
    int64_t lifeRecoverLastAdTime_ = 0;
    int32_t maxLevelIdCheckLevelItem_ = 0;
    int32_t maxLevelIdCheckStartItem_ = 0;
    int32_t maxLevelIdPickItemUnlockReward_ = 0;
    int32_t hadPickFreeStarItem_ = 0;
};

}  // namespace vr

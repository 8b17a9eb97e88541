/*
 * Holds the player's profile in memory and writes a field to its own key when a setter changes it.
 * LoadData fills a fresh record from those keys and swaps it in, and DoAfterLoad then repairs it
 * and settles it with the cloud account. CreateData_NewPlayer writes keys only, so a load has to
 * follow before the record shows them. Lives are not ticked by a timer here: they are worked out
 * from a stored refill start whenever they are read, spent or added to. Changes that belong
 * together are grouped in a SaveBatch, whose Commit result goes back to the caller.
 */
#include "app/player/PlayerData.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/modules/ModuleData.h"
#include "app/player/AccountU.h"
#include "app/save/DBU.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "core/CDNMgr.h"
#include "core/CountU.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/PlatformU.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "engine/base/Log.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "services/EventLogData.h"
#include "services/SocialU.h"

#include <algorithm>

namespace vr {

namespace {

// A new save gets this both as an integer and as text, so the two first-open version fields agree.
constexpr int32_t kFirstOpenClientVersion = 11102;
constexpr int32_t kNewPlayerLives = 5;
constexpr int32_t kNewPlayerStars = 1;

// Takes the new value only if it differs and reports whether it did. The setters write to the
// store on true alone, so setting a value already held costs no write, and cannot be used to force
// one either.
template <typename T>
bool Changes(T& held, const T& value) {
    if (held == value) return false;
    held = value;
    return true;
}

void Text(std::string& held, const char* key, const std::string& value) {
    if (Changes(held, value)) DBU::SetStr(key, value);
}
void Int(int32_t& held, const char* key, int32_t value) {
    if (Changes(held, value)) DBU::SetInt(key, value);
}
void Flag(bool& held, const char* key, bool value) {
    if (Changes(held, value)) DBU::SetBool(key, value);
}
void Long(int64_t& held, const char* key, int64_t value) {
    if (Changes(held, value)) DBU::SetLong(key, value);
}

// "yyyyMMddHH" at UTC+8.
std::string FirstOpenHour(int64_t now) {
    // The zone decides the day as well as the hour: 20:15 UTC is 04:15 on the following day here,
    // so the text carries that next day and ends in 04.
    DateTime at = TimeU::GetDateTime_TimeZone(now, TimeU::kTextZone);
    return fmt::format("{:04}{:02}{:02}{:02}", at.year, at.month, at.day, at.hour);
}

// An empty first-open version reads as "0".
std::string FirstOpenVersionText(const std::string& stored) { return stored.empty() ? std::string(1, '0') : stored; }

}  // namespace

// The first call makes a record of default values and reads nothing from the store; LoadData
// replaces it with the saved one.
PlayerData& PlayerData::Instance() {
    auto& s = SaveState::Current();
    if (!s.player) s.player = std::make_shared<PlayerData>();
    return *s.player;
}

void PlayerData::LoadData() {
    auto p = std::make_shared<PlayerData>();
    // Each key must match, letter for letter, the one its setter writes. A key respelled on one
    // side alone would make the saved value read as absent at the next launch.
    p->accountId_ = DBU::GetStr("A_AccountId");
    p->showId_ = DBU::GetLong("A_AccountShowId");
    p->isLogined_ = DBU::GetBool("A_AccountLogined");
    p->socialTypeId_ = DBU::GetStr("A_AccountSocialTypeId");
    p->appVersion_ = DBU::GetStr("A_AppVersion");
    p->dressChapterId_ = DBU::GetInt("A_ChapterId");
    p->maxUnlockLevelId_ = DBU::GetInt("A_MaxLevelId");
    p->maxUnlockLevelPlayCount_ = DBU::GetInt("A_MaxLevelIdTryCount");
    p->lifeCount_ = DBU::GetInt("B_LifeCount");
    p->coinCount_ = DBU::GetInt("B_CoinCount");
    p->starCount_ = DBU::GetInt("B_StarCount");
    p->fireLastSyncTime_ = DBU::GetLong("C_FireLastSyncTime");
    p->iapTotalUSD_ = DBU::GetFloat("C_IapTotalUSD2");
    p->isRemvoeAdByIap_ = DBU::GetBool("C_RemoveAdByIap");
    p->removeAdByGMEndTime_ = DBU::GetLong("C_RemoveAdByGMEndTime");
    p->lastPlayLevelId_ = DBU::GetInt("E_LastPlayLevelId");
    p->lastDayRefreshTime_ = DBU::GetLong("E_LastDayRefershTime");
    p->todayLevelPlayCount_ = DBU::GetInt("E_TodayLevelPlayCount");
    p->nickName_ = DBU::GetStr("F_NickName");
    p->headIconId_ = PrefsU::GetInt("F_HeadIconId", 1);
    p->headBorderId_ = DBU::GetInt("F_HeadBorderId");
    p->isFirstOpen_ = DBU::GetBool("F_FirstOpenIs");
    p->firstOpenTime_ = DBU::GetLong("F_FirstOpenTime");
    p->firstOpenClientVersionInt_ = DBU::GetInt("F_FirstOpenClientVersionInt");
    p->firstOpenClientVersionStr_ = FirstOpenVersionText(DBU::GetStr("F_FirstOpenClientVersionStr"));
    p->lastOpenTime_ = DBU::GetLong("F_LastOpenTime");
    p->lifeEndlessEndTime_ = DBU::GetLong("F_LifeEndlessEndTime");
    p->lifeRecoverStartTime_ = DBU::GetLong("F_LifeRecoverStartTime");
    p->lifeRecoverLastAdTime_ = DBU::GetLong("F_LifeRecoverLastADTime");
    p->maxLevelIdCheckLevelItem_ = DBU::GetInt("F_Item_MaxLevelId_CheckLevelItem");
    p->maxLevelIdCheckStartItem_ = DBU::GetInt("F_Item_MaxLevelId_CheckStartItem");
    p->maxLevelIdPickItemUnlockReward_ = DBU::GetInt("F_Item_MaxLevelId_PickItemUnlockReward");
    p->hadPickFreeStarItem_ = DBU::GetInt("F_Item_HadPickFreeStarItem");
    // The record is swapped in only once it is filled. The old one is released here, so a
    // reference obtained from Instance() before a load must not be used after it.
    SaveState::Current().player = p;
    // A refill start in the future (the clock went back) is repaired and stored, not only lowered in memory.
    if (int64_t now = TimeU::Now(); now < p->lifeRecoverStartTime_) p->SetLifeRecoverStartTime(now);
}

// Fills the store and leaves the record in memory as it is. The account id is the one ServerData
// already holds, so the comparison in DoAfterLoad finds the two equal for a new player.
void PlayerData::CreateData_NewPlayer() {
    int64_t now = TimeU::Now();
    std::string version = CrossU::GetClientVersionStr();
    DBU::SetStr("A_AccountId", ServerData::AccountId());
    DBU::SetStr("A_AccountShowId", std::to_string(AccountU::GenShowId()));
    DBU::SetStr("A_AppVersion", version);
    DBU::SetInt("A_MaxLevelId", 0);
    DBU::SetInt("B_LifeCount", kNewPlayerLives);
    DBU::SetInt("B_CoinCount", 0);
    DBU::SetInt("B_StarCount", kNewPlayerStars);
    DBU::SetBool("F_FirstOpenIs", true);
    DBU::SetLong("F_FirstOpenTime", now);
    DBU::SetStr("F_FirstOpenHour", FirstOpenHour(now));
    DBU::SetInt("F_FirstOpenClientVersionInt", kFirstOpenClientVersion);
    // As the launch records it for the first open, so that this first run already counts under it.
    DBU::SetStr("F_FirstOpenClientVersionStr", std::to_string(kFirstOpenClientVersion));
    DBU::SetLong("F_LastOpenTime", now);
    DBU::SetInt("A_ChapterId", 1);
}

void PlayerData::DoAfterLoad() {
    int64_t now = TimeU::Now();
    // Every player is on a dress chapter from the first open: a save or cloud copy without one (damaged, or a
    // document missing the member) would have every look-up of the chapter fail.
    if (dressChapterId_ < 1) {
        Log::Error("Data block A_ChapterId: dress chapter {} is none; the player is on chapter 1", dressChapterId_);
        SetDressChapterId(1);
    }
    // No chapter is opened past the last one, so a save past it is damaged: the player is on the last.
    if (dressChapterId_ > CDNMgr::kLastChapter) {
        Log::Error("Data block A_ChapterId: dress chapter {} is past the last; the player is on chapter {}",
                   dressChapterId_, CDNMgr::kLastChapter);
        SetDressChapterId(CDNMgr::kLastChapter);
    }
    if (now < lifeRecoverStartTime_) SetLifeRecoverStartTime(now);
    // A last-ad time in the future would otherwise stay ahead of the clock until real time caught
    // up with it.
    if (now < lifeRecoverLastAdTime_) SetLifeRecoverLastAdTime(now);
    SetLastOpenTime(now);
    // The shown coin number starts level with the balance; afterwards SetCoinCount moves it only
    // when coins are spent.
    GameMgr::currShowCoinCount() = coinCount_;
    RefreshLifeCount();
    std::string cloudId = ServerData::AccountId();
    // A save with no account id just adopts the cloud's and keeps its show id, since the
    // comparison below then finds them equal. Only a save that names another account goes on to
    // get a fresh show id.
    if (accountId_.empty()) SetAccountId(cloudId);
    if (accountId_ != cloudId) {
        Log::Error("the device's save is of account {} and the cloud copy of {}: the cloud copy's account stands",
                   accountId_, cloudId);
        SetAccountId(cloudId);
        SetShowId(AccountU::GenShowId());
    }
    // The new version is stored first, so this runs once per change of version. A new player's
    // save already carries the current version and skips it.
    if (std::string version = CrossU::GetClientVersionStr(); appVersion_ != version) {
        SetAppVersion(version);
        CDNMgr::ClearDownloadFinishList();
        EventLogData::Instance().hasLogFBMemoryWarn = false;
    }
}

void PlayerData::SetAccountId(const std::string& value) { Text(accountId_, "A_AccountId", value); }
void PlayerData::SetShowId(int64_t value) { Long(showId_, "A_AccountShowId", value); }
void PlayerData::SetIsLogined(bool value) { Flag(isLogined_, "A_AccountLogined", value); }
void PlayerData::SetSocialTypeId(const std::string& value) { Text(socialTypeId_, "A_AccountSocialTypeId", value); }
// Worked out from the stored id text at each call, so there is no second field to keep in step.
vr::SocialType PlayerData::SocialType() const { return SocialU::GetSocialType(socialTypeId_); }
void PlayerData::SetAppVersion(const std::string& value) { Text(appVersion_, "A_AppVersion", value); }
void PlayerData::SetDressChapterId(int32_t value) { Int(dressChapterId_, "A_ChapterId", value); }

// The dress-up art and the chapter downloads follow the player's chapter.
VR_ANSWER(ResScaleU::playerDressChapter, [] { return PlayerData::Instance().DressChapterId(); })

void PlayerData::SetMaxUnlockLevelId(int32_t value) {
    // Setting the same level again must keep its play count. At level 12 with 3 plays, setting 12
    // leaves the 3, while setting 13 clears it to 0 before the level is stored.
    if (value == maxUnlockLevelId_) return;
    SetMaxUnlockLevelPlayCount(0);
    Int(maxUnlockLevelId_, "A_MaxLevelId", value);
}

void PlayerData::SetMaxUnlockLevelPlayCount(int32_t value) {
    Int(maxUnlockLevelPlayCount_, "A_MaxLevelIdTryCount", value);
}

// Reading the lives can change them: refills that have come due are paid in and stored first. Code
// that reads lifeCount_ directly has to call RefreshLifeCount itself.
int32_t PlayerData::LifeCount() {
    RefreshLifeCount();
    return lifeCount_;
}

void PlayerData::SetLifeCount(int32_t value) { Int(lifeCount_, "B_LifeCount", value); }

void PlayerData::SetCoinCount(int32_t value) {
    int32_t old = coinCount_;
    if (!Changes(coinCount_, value)) return;
    DBU::SetInt("B_CoinCount", value);
    // Only spending updates the shown number. Going from 100 to 70 shows 70 at once, notifies and
    // plays the sound; going from 70 to 120 stores 120 but leaves the shown 70 for other code to
    // raise.
    if (value < old) {
        GameMgr::currShowCoinCount() = value;
        ObserverMgr::Notify_WithArray("Coin_ShowChange");
        AudioMgr::PlaySound("Common/Coin_Spend");
    }
}

void PlayerData::SetStarCount(int32_t value) { Int(starCount_, "B_StarCount", value); }
void PlayerData::SetFireLastSyncTime(int64_t value) { Long(fireLastSyncTime_, "C_FireLastSyncTime", value); }

void PlayerData::SetIAPTotalUSD(float value) {
    if (Changes(iapTotalUSD_, value)) DBU::SetFloat("C_IapTotalUSD2", value);
}

void PlayerData::SetIsRemvoeAdByIap(bool value) { Flag(isRemvoeAdByIap_, "C_RemoveAdByIap", value); }
void PlayerData::SetRemoveAdByGMEndTime(int64_t value) { Long(removeAdByGMEndTime_, "C_RemoveAdByGMEndTime", value); }
void PlayerData::SetLastPlayLevelId(int32_t value) { Int(lastPlayLevelId_, "E_LastPlayLevelId", value); }
void PlayerData::SetLastDayRefreshTime(int64_t value) { Long(lastDayRefreshTime_, "E_LastDayRefershTime", value); }
void PlayerData::SetTodayLevelPlayCount(int32_t value) { Int(todayLevelPlayCount_, "E_TodayLevelPlayCount", value); }
void PlayerData::SetNickName(const std::string& value) { Text(nickName_, "F_NickName", value); }
void PlayerData::SetHeadIconId(int32_t value) { Int(headIconId_, "F_HeadIconId", value); }
void PlayerData::SetHeadBorderId(int32_t value) { Int(headBorderId_, "F_HeadBorderId", value); }
void PlayerData::SetIsFirstOpen(bool value) { Flag(isFirstOpen_, "F_FirstOpenIs", value); }
void PlayerData::SetLastOpenTime(int64_t value) { Long(lastOpenTime_, "F_LastOpenTime", value); }
void PlayerData::SetLifeEndlessEndTime(int64_t value) { Long(lifeEndlessEndTime_, "F_LifeEndlessEndTime", value); }
void PlayerData::SetLifeRecoverStartTime(int64_t value) {
    Long(lifeRecoverStartTime_, "F_LifeRecoverStartTime", value);
}
void PlayerData::SetLifeRecoverLastAdTime(int64_t value) {
    Long(lifeRecoverLastAdTime_, "F_LifeRecoverLastADTime", value);
}
void PlayerData::SetMaxLevelIdCheckLevelItem(int32_t value) {
    Int(maxLevelIdCheckLevelItem_, "F_Item_MaxLevelId_CheckLevelItem", value);
}
void PlayerData::SetMaxLevelIdCheckStartItem(int32_t value) {
    Int(maxLevelIdCheckStartItem_, "F_Item_MaxLevelId_CheckStartItem", value);
}
void PlayerData::SetMaxLevelIdPickItemUnlockReward(int32_t value) {
    Int(maxLevelIdPickItemUnlockReward_, "F_Item_MaxLevelId_PickItemUnlockReward", value);
}
void PlayerData::SetHadPickFreeStarItem(int32_t value) {
    Int(hadPickFreeStarItem_, "F_Item_HadPickFreeStarItem", value);
}

// An end time of 0 lies in the past and so means no removal; at the exact end moment the removal
// is already over.
bool PlayerData::IsRemoveAdByGM() const { return TimeU::Now() < removeAdByGMEndTime_; }

bool PlayerData::IsRemoveAdBySomeWay() const {
    // The debug mode overrides everything below, purchases included, but only in development
    // builds, since the condition is a compile-time constant. A mode other than these two falls
    // through to the ordinary rule.
    if constexpr (VELVETROW_DEV) {
        constexpr int32_t kForceAdsOn = 1;
        constexpr int32_t kForceAdsOff = 2;
        int32_t mode = DebugData::Instance().AD_ForceShowMode;
        if (mode == kForceAdsOn) return false;
        if (mode == kForceAdsOff) return true;
    }
    return isRemvoeAdByIap_ || IsRemoveAdByGM() || RemoveAdData::Instance().isHadBuy;
}

// Pays in the lives earned since the refill start and moves the start on by the periods paid. With
// a cap of 5, 2 lives and two and a half periods elapsed, lives become 4 and the start moves two
// periods, so the half already waited still counts.
bool PlayerData::RefreshLifeCount() {
    int64_t now = TimeU::Now();
    int32_t cap = GameMgr::LifeMaxCount();
    // A count above the cap, which AddLife can produce, is left alone here; without this return
    // the clamp below could cut it down to the cap.
    if (lifeCount_ >= cap) return true;
    // A start left in the future would give negative elapsed time, and no life would refill until
    // the clock caught up.
    if (now < lifeRecoverStartTime_) {
        Log::Info("修正起始时间-曾经穿越到未来");
        SetLifeRecoverStartTime(now);
    }
    // A start of 0 means none is set. Counting from it would span all the time since the epoch and
    // fill the lives at once; starting from now gives zero periods instead.
    if (lifeRecoverStartTime_ < 1) SetLifeRecoverStartTime(now);
    int64_t periods = (now - lifeRecoverStartTime_) / QMC::kLifeRefillTime;
    // True also stands for nothing being due, so the result speaks of saving and not of lives
    // gained.
    if (periods <= 0) return true;
    // The count and the start go together: a new count stored with the old start would pay for the
    // same periods again.
    SaveBatch batch;
    // The sum and the cap are worked out in 64 bits before the cast, so a very long absence cannot
    // overflow the 32-bit count.
    SetLifeCount(static_cast<int32_t>(std::min<int64_t>(cap, lifeCount_ + periods)));
    // Once full, the leftover part of a period is dropped and the start becomes now; otherwise the
    // remainder is carried over.
    if (lifeCount_ >= cap)
        SetLifeRecoverStartTime(TimeU::Now());
    else
        SetLifeRecoverStartTime(lifeRecoverStartTime_ + periods * QMC::kLifeRefillTime);
    return batch.Commit();
}

// Refills already earned are paid in first, so the cost comes off the up-to-date count. While
// endless lives run, the end moment included, nothing is taken. The count stops at zero: a cost of
// 3 with 1 life left leaves 0.
void PlayerData::CostLife(int32_t count) {
    RefreshLifeCount();
    if (lifeEndlessEndTime_ >= TimeU::Now()) return;
    SetLifeCount(std::max(0, CountU::Subtract(lifeCount_, count)));
}

// The sum is not held to the refill cap, so gifts can take a player above it; RefreshLifeCount
// then pays in nothing until the count falls below the cap.
void PlayerData::AddLife(int32_t count) {
    RefreshLifeCount();
    SetLifeCount(CountU::Add(lifeCount_, count));
}

// Gives the start plus one period without refreshing or checking whether lives are full, so it is
// meaningful only after a refresh and while the count is below the cap.
int64_t PlayerData::GetNexLifeRecoverTime() const { return lifeRecoverStartTime_ + QMC::kLifeRefillTime; }

void PlayerData::AddEndlessLifeMs(int64_t milliseconds) {
    RefreshLifeCount();
    int64_t now = TimeU::Now();
    // Added time extends a running period and otherwise starts from now. With 10 minutes left,
    // adding 30 gives 40; if the last period ended yesterday, the player gets the full 30.
    SetLifeEndlessEndTime(CountU::AddMs(std::max(lifeEndlessEndTime_, now), milliseconds));
}

void PlayerData::AddEndlessLifeTime(int64_t seconds) { AddEndlessLifeMs(seconds * 1000); }

// Takes milliseconds, unlike AddEndlessLifeTime, and also notifies the observers of the shown
// lives.
void PlayerData::AddEndlessLifeTime_OnlyForADFix(int64_t milliseconds) {
    AddEndlessLifeMs(milliseconds);
    ObserverMgr::Notify_WithArray("Life_ShowChange");
}

// Stacks like endless lives, but the end time belongs to ModuleData and is saved there. The flags
// in ModuleMgr are not touched here.
void PlayerData::AddEndlessDoubleTime(int64_t seconds) {
    auto& module = ModuleData::Instance();
    module.LevelDoubleRewardEndTime =
        CountU::AddMs(std::max(module.LevelDoubleRewardEndTime, TimeU::Now()), seconds * 1000);
    module.SaveData();
}

// The length passed in is ignored: the effect lasts until the battle pass itself ends. With the
// pass not open, nothing is granted or saved.
void PlayerData::AddActivityStep2EndlessTime(int64_t) {
    if (!BattlePassLogic::Instance().IsModuleOpen()) return;
    auto& pass = BattlePassData::Instance();
    pass.ActivityStep2_EndTime = pass.endTime;
    pass.SaveData();
}

// Follows the same rule as the step above, with its own end-time field.
void PlayerData::AddActivityMaxHp3EndlessTime(int64_t) {
    if (!BattlePassLogic::Instance().IsModuleOpen()) return;
    auto& pass = BattlePassData::Instance();
    pass.ActivityMaxHp3_EndTime = pass.endTime;
    pass.SaveData();
}

bool PlayerData::SaveCoinAndItem() {
    SaveBatch batch;
    SetLifeCount(LifeCount());
    SetCoinCount(coinCount_);
    SetStarCount(starCount_);
    ItemData::Instance().SaveData();
    return batch.Commit();
}

bool PlayerData::ChangeAccountId(const std::string& newAccountId, int64_t newAccountShowId,
                                 const std::string& newSocialTypeId) {
    // An empty id changes nothing and still returns true, so true alone does not prove that the
    // account was switched.
    if (newAccountId.empty()) return true;
    SaveBatch batch;
    // ServerData and the profile must receive the same id. If they differed, the next DoAfterLoad
    // would put ServerData's id back and replace the show id given here with a new one.
    ServerData::SetAccountId(newAccountId);
    SetAccountId(newAccountId);
    SetShowId(newAccountShowId);
    SetSocialTypeId(newSocialTypeId);
    return batch.Commit();
}

bool PlayerData::DayRefresh() {
    int64_t now = TimeU::Now();
    // Returns true when no day boundary has passed as well, so the result tells whether saving
    // succeeded, not whether a reset took place.
    if (!TimeUE::isNeedRefreshDay(lastDayRefreshTime_, now, TimeUE::kRefreshOrigin)) return true;
    SaveBatch batch;
    // The reset time is grouped with the cleared count, because it is what stops a second reset on
    // the same day.
    SetLastDayRefreshTime(now);
    SetTodayLevelPlayCount(0);
    return batch.Commit();
}

}  // namespace vr

// The save-choice window of the sign-in: the device's save and the cloud save found under the sign-in id side by
// side (level, coins, stars, last sync). Keeping the device's writes it over the found document and takes that
// account; taking the cloud's replaces the device's save with it and restarts the game.
#pragma once
#include "engine/base/Json.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

namespace vr {

class SocialLoginSelectAlert : public BaseAlert {
    VR_COMPONENT(SocialLoginSelectAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/SaveDBChoiceView";

    Ref<Label> localLevel;
    Ref<Label> localCoin;
    Ref<Label> localStar;
    Ref<Label> localTime;
    Ref<Label> cloudLevel;
    Ref<Label> cloudCoin;
    Ref<Label> cloudStar;
    Ref<Label> cloudTime;
    Ref<Node> closeBtn;
    Ref<Node> useLocalBtn;
    Ref<Node> useCloudBtn;
    VR_FIELDS(localLevel, localCoin, localStar, localTime, cloudLevel, cloudCoin, cloudStar, cloudTime, closeBtn,
              useLocalBtn, useCloudBtn)
    VR_HANDLERS(OnClickUseLocal, OnClickUseRemote, OnClickClose)

public:
    bool requiring = false;

    void SetFireData(const std::string& foundAccountId, int64_t foundShowId, const std::string& socialTypeId,
                     const Json& cloudMap);
    void OnClickUseLocal();
    void OnClickUseRemote();
    // The close button and the Back key lead back to the settings window, but not while the save is written.
    void OnClickClose();
    void OnEscape() override { OnClickClose(); }

    // The device's save was written over the found document (or not): on success the device takes the found
    // account, is signed in, and listens to that document.
    static void AfterLocalWritten(bool ok, const std::string& foundAccountId, int64_t foundShowId,
                                  const std::string& socialTypeId);

private:
    std::string accountId_;
    int64_t showId_ = 0;
    std::string socialTypeId_;
    Json cloudMap_;
};

}  // namespace vr

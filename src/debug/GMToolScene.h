// The support operators' scene: an operator signs in, looks a player up in the cloud store and queues support
// commands in that player's document, which the player's game runs at its next start, or at once if it is running.
// No button of the game leads here; its back button returns to the main scene.
//
// Where it is careful: an operator's password is kept in the account document as a salted hash and checked against
// it, never shown or logged; a look-up or a command goes out only once this scene's sign-in has succeeded, whatever
// the screen shows; a typed name or id names one document and nothing else; and a command is appended at the store
// in one step, so that nothing read earlier is written back over what the player's game has done since.
#pragma once
#include "core/MonoSingleton.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"

#include <string>
#include <vector>

namespace vr {

class GMToolScene : public MonoSingleton<GMToolScene> {
    VR_COMPONENT(GMToolScene, MonoSingleton<GMToolScene>)
public:
    // Operator accounts live in the log collection under this folder, one document per name.
    static constexpr std::string_view kAccountFolder = "/1GMData/Account";

    Ref<Node> loginUI;
    Ref<Node> gmToolUI;
    Ref<TextInput> inputGmNameText;
    Ref<TextInput> inputGmPasswordText;
    // Stands over the password's field: a dot for each character typed.
    Ref<Label> passwordDots;
    Ref<TextInput> inputIdText;
    Ref<Label> showId;
    Ref<Label> playerId;
    Ref<Label> clientVer;
    Ref<Label> name;
    Ref<Label> level;
    Ref<Label> chapter;
    Ref<Label> coin;
    Ref<Label> star;
    Ref<Label> life;
    Ref<Label> customCMD;
    Ref<TextInput> addCoin;
    Ref<TextInput> addLife;
    Ref<TextInput> addStar;
    Ref<TextInput> addItemId;
    Ref<TextInput> addItemCount;
    Ref<TextInput> removeAd;
    Ref<TextInput> modifyLevel;
    std::vector<Ref<Label>> itemTextList;
    VR_FIELDS(loginUI, gmToolUI, inputGmNameText, inputGmPasswordText, passwordDots, inputIdText, showId, playerId,
              clientVer, name, level, chapter, coin, star, life, customCMD, addCoin, addLife, addStar, addItemId,
              addItemCount, removeAd, modifyLevel, itemTextList)
    VR_HANDLERS(OnLoginBtn, OnBackBtn, OnQueryBtn, OnAddCoinBtn, OnAddLifeBtn, OnAddStarBtn, OnAddItemBtn,
                OnRemoveAdBtn, OnModifyLevelBtn)
public:
    // The account id of the player found last; empty until one is found.
    std::string queryedAccountId;

    void OnLoginBtn();
    void OnBackBtn();
    void OnQueryBtn();
    void OnAddCoinBtn();
    void OnAddLifeBtn();
    void OnAddStarBtn();
    void OnAddItemBtn();
    void OnRemoveAdBtn();
    void OnModifyLevelBtn();

    bool IsLoggedIn() const { return loggedIn_; }
    // The text reads as a 32-bit integer, and it is not 0, or it is above 0.
    static bool checkIntegerAndNotZero(const std::string& input);
    static bool checkIntegerAndGreaterZero(const std::string& input);
    // Appends the command to the found player's queue.
    void UpdateCustomCMD(const std::string& addCmdStr);
    // The operator account's document as the store keeps it: the password only as its hash.
    static Json OperatorAccount(const std::string& password);

protected:
    void Start() override;

private:
    void LoggedIn(const std::string& typedName, bool ok, const Json& account, const std::string& typedPassword);
    void CreateQueryState(const std::string& typedId);
    void ShowPlayer(const std::string& id, const Json& document);
    void AddNumberCommand(const Ref<TextInput>& input, const char* kind);

    bool loggedIn_ = false;
};

}  // namespace vr

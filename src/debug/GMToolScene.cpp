/*
 * Signs an operator in, finds players and queues commands for them through cloud calls that answer
 * in callbacks. A button handler checks the typed text and calls CloudMgr, and the callback fills
 * labels or shows a tip. The order is sign-in, query, command: loggedIn_ opens the last two, and
 * queryedAccountId, set when a player is found, names the document a command goes to. The
 * callbacks hold a Ref to the scene and test it, so an answer that comes after the scene is gone
 * does nothing.
 */
#include "debug/GMToolScene.h"

#include "app/items/ItemData.h"
#include "app/items/ItemMgr.h"
#include "app/shell/SceneMgr.h"
#include "backends/CloudStore.h"
#include "core/StrU.h"
#include "engine/base/Log.h"
#include "engine/base/PasswordHash.h"
#include "services/CloudMgr.h"
#include "ui/widgets/TipU.h"

#include <fmt/format.h>

#include <glm/vec4.hpp>

namespace vr {

VR_REGISTER_COMPONENT(GMToolScene)

namespace {

constexpr float kTipSeconds = 2;
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
// Names the same text that ShowPlayer reads as "Z_GM" and then "A_CustomCMD", so the two have to
// change together.
constexpr const char* kCommandPointer = "/Z_GM/A_CustomCMD";

void Refuse(const std::string& text) { TipU::ShowTip(text, kTipSeconds, kRed); }
void Tell(const std::string& text) { TipU::ShowTip(text, kTipSeconds, kGreen); }

// An input that is not set in the scene reads as empty text, so the handlers treat it like a blank
// field.
std::string TextOf(const Ref<TextInput>& input) { return input.Get() ? input.Get()->Text() : std::string(); }

void SetLabel(const Ref<Label>& label, std::string text) {
    if (Label* shown = label.Get()) shown->SetText(std::move(text));
}

// A field of the player map as text, whether the document keeps it as text or as a number.
std::string Field(JsonValue player, std::string_view key) { return player[key].Text(); }

// A bullet for each character (not byte) of the typed password.
std::string Dots(const std::string& typed) {
    std::string dots;
    // In UTF-8 a continuation byte has the bits 10xxxxxx and is skipped here. A two-byte letter
    // stored as C3 A9 gives one dot: C3 masks to C0 and counts, A9 masks to 80 and does not.
    for (unsigned char c : typed)
        if ((c & 0xC0) != 0x80) dots += "\u25CF";
    return dots;
}

}  // namespace

void GMToolScene::Start() {
    // Sets both panels itself, so the scene opens on the sign-in whichever was left active; the
    // item rows stay hidden until ShowPlayer fills them.
    if (Node* login = loginUI.Get()) login->SetActive(true);
    if (Node* tool = gmToolUI.Get()) tool->SetActive(false);
    for (const Ref<Label>& item : itemTextList)
        if (Label* label = item.Get()) label->GetNode().SetActive(false);
    if (TextInput* password = inputGmPasswordText.Get())
        password->AddListener(OwnedCallback<const std::string&>(
            *this, [this](const std::string& typed) { SetLabel(passwordDots, Dots(typed)); }));
}

// The hash goes under "Player" because OnLoginBtn loads that part of the document, and LoggedIn
// looks for "Password" directly in what it receives.
Json GMToolScene::OperatorAccount(const std::string& password) {
    Json player = Json::Object();
    player.Set("Password", Json(PasswordHash::Make(password)));
    Json account = Json::Object();
    account.Set("Player", player);
    return account;
}

void GMToolScene::OnLoginBtn() {
    const std::string typedName = TextOf(inputGmNameText);
    const std::string typedPassword = TextOf(inputGmPasswordText);
    if (typedName.empty() || typedPassword.empty()) {
        Refuse("Username or password is empty!!!");
        return;
    }
    // The name is one document's id: a path in it would reach another document of the store.
    if (!CloudStore::IsSafeId(typedName)) {
        // The operator sees the same tip as for a wrong password; the log alone tells the two
        // apart.
        Log::Error("GM: the operator name '{}' is no account name", typedName);
        Refuse("Wrong Password!!!");
        return;
    }
    const std::string path = CloudMgr::DBLogPath() + std::string(kAccountFolder) + "/" + typedName;
    Ref<GMToolScene> self(this);
    CloudMgr::CommonLoad(path, "Player", [self, typedName, typedPassword](bool ok, const Json& account) {
        if (GMToolScene* scene = self.Get()) scene->LoggedIn(typedName, ok, account, typedPassword);
    });
}

void GMToolScene::LoggedIn(const std::string& typedName, bool ok, const Json& account,
                           const std::string& typedPassword) {
    if (!ok || !account.Has("Password")) return;
    const std::string stored = account["Password"].Text();
    // The stored hash is salted, so hashing the typed text again and comparing the strings would
    // not work; Matches needs both.
    if (!PasswordHash::Matches(stored, typedPassword)) {
        // An account still holding a password as it was typed is refused too: it has to be set again as a hash.
        if (!stored.empty() && stored.front() != '$')
            Log::Error("GM: the operator account '{}' keeps its password unhashed and cannot sign in", typedName);
        Refuse("Wrong Password!!!");
        return;
    }
    // Set only after the password has matched, and not cleared again, so a sign-in lasts as long
    // as this component.
    loggedIn_ = true;
    Tell("Login Success!!!");
    if (Node* login = loginUI.Get()) login->SetActive(false);
    if (Node* tool = gmToolUI.Get()) tool->SetActive(true);
}

void GMToolScene::OnBackBtn() {
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

void GMToolScene::OnQueryBtn() {
    if (!loggedIn_) return;
    const std::string typedId = TextOf(inputIdText);
    if (typedId.empty()) {
        Refuse("PlayerId is empty!!!");
        return;
    }
    CreateQueryState(typedId);
}

void GMToolScene::CreateQueryState(const std::string& typedId) {
    // Digits are the short id that players are shown; anything else is the account id itself.
    const auto shortId = StrU::TryParseLong(typedId);
    // The value's JSON type goes with the field: typing 10023 looks for the number 10023 in
    // A_AccountShowId, while a10023 is looked for as text in A_AccountId.
    const std::string pointer = shortId ? "/Player/A_AccountShowId" : "/Player/A_AccountId";
    const Json value = shortId ? Json(*shortId) : Json(typedId);
    Ref<GMToolScene> self(this);
    CloudMgr::CommonFind(CloudMgr::DBDataPath(), pointer, value,
                         [self](bool ok, const std::vector<std::pair<std::string, Json>>& documents) {
                             GMToolScene* scene = self.Get();
                             if (!scene || !ok) return;
                             if (documents.empty()) {
                                 Tell("No Players Found!!!");
                                 return;
                             }
                             // Each match overwrites the labels and queryedAccountId, so with
                             // several the last one is both the player shown and the one commands
                             // go to.
                             for (const auto& [id, document] : documents) scene->ShowPlayer(id, document);
                         });
}

void GMToolScene::ShowPlayer(const std::string& id, const Json& document) {
    Tell("Query Success!!!");
    JsonValue player = document["Player"];
    // Commands go to the document that was found, by its own name, whatever the document says of itself.
    queryedAccountId = id;
    SetLabel(showId, "展示ID: " + Field(player, "A_AccountShowId"));
    SetLabel(playerId, "玩家ID: " + Field(player, "A_AccountId"));
    SetLabel(clientVer, "版本号: " + Field(player, "A_AppVersion"));
    SetLabel(name, "名字: " + Field(player, "F_NickName"));
    SetLabel(level, "关卡: " + Field(player, "A_MaxLevelId"));
    SetLabel(chapter, "章节: " + Field(player, "A_ChapterId"));
    SetLabel(coin, "金币: " + Field(player, "B_CoinCount"));
    SetLabel(star, "星星: " + Field(player, "B_StarCount"));
    SetLabel(life, "生命: " + Field(player, "B_LifeCount"));
    // This is the queue as it stood at the query; sending a command does not refresh it, a new
    // query does.
    SetLabel(customCMD, "待执行GM命令: " + document["Z_GM"]["A_CustomCMD"].Text());
    // Hidden before the parse, so that no row of the previous player remains when this one has
    // fewer items or item data that cannot be read.
    for (const Ref<Label>& item : itemTextList)
        if (Label* label = item.Get()) label->GetNode().SetActive(false);
    // The item data is a JSON document kept as text inside the player map, hence the second parse.
    auto parsed = Json::Parse(Field(player, "J_ItemData"));
    if (!parsed) return;
    size_t row = 0;
    (*parsed.value)["itemInfoDic"].ForEachMember([&](std::string_view, JsonValue entry) {
        // Items beyond the rows the scene provides are left out.
        if (row >= itemTextList.size()) return;
        Label* label = itemTextList[row++].Get();
        if (!label) return;
        const int32_t itemId = static_cast<int32_t>(entry["itemId"].Int().value_or(0));
        // The empty strings padded to 12 and 16 are the gaps between columns: item 5 held 3 times
        // reads as 5, twelve blanks, 3, sixteen blanks, then the name.
        label->SetText(
            fmt::format("{}{:12}{}{:16}{}", itemId, "", entry["itemCount"].Text(), "", ItemU::GetItemName(itemId)));
        label->GetNode().SetActive(true);
    });
}

// Negative numbers pass, because a negative count takes items away: -50 is accepted, 0 and abc are
// not.
bool GMToolScene::checkIntegerAndNotZero(const std::string& input) {
    auto number = StrU::TryParseInt(input);
    return number && *number != 0;
}

bool GMToolScene::checkIntegerAndGreaterZero(const std::string& input) {
    auto number = StrU::TryParseInt(input);
    return number && *number > 0;
}

// The kind brings its own underscore, so "coin_" and a typed 50 make coin_50, which GMU later
// splits at the underscore.
void GMToolScene::AddNumberCommand(const Ref<TextInput>& input, const char* kind) {
    const std::string typed = TextOf(input);
    if (!checkIntegerAndNotZero(typed)) {
        Refuse("Invalid Number!!!");
        return;
    }
    UpdateCustomCMD(kind + typed);
}

void GMToolScene::OnAddCoinBtn() { AddNumberCommand(addCoin, "coin_"); }
void GMToolScene::OnAddLifeBtn() { AddNumberCommand(addLife, "life_"); }
void GMToolScene::OnAddStarBtn() { AddNumberCommand(addStar, "star_"); }

void GMToolScene::OnAddItemBtn() {
    const std::string id = TextOf(addItemId), count = TextOf(addItemCount);
    // The id must be positive but the count may be negative: item_7_-2 takes up to two of item 7.
    if (!checkIntegerAndGreaterZero(id) || !checkIntegerAndNotZero(count)) {
        Refuse("Invalid Number!!!");
        return;
    }
    UpdateCustomCMD("item_" + id + "_" + count);
}

void GMToolScene::OnRemoveAdBtn() {
    const std::string typed = TextOf(removeAd);
    // A number means days from the moment the command runs, so removead_7 lasts a week; the two
    // words have to be typed in lower case here.
    if (!checkIntegerAndNotZero(typed) && typed != "true" && typed != "clear") {
        Refuse("Not Number or true or clear!!!");
        return;
    }
    UpdateCustomCMD("removead_" + typed);
}

// GMU also sets the star count from the level: with 15 stars spent on dressing, level_20 leaves 20
// - 15 + 1 = 6.
void GMToolScene::OnModifyLevelBtn() {
    const std::string typed = TextOf(modifyLevel);
    if (!checkIntegerAndGreaterZero(typed)) {
        Refuse("Invalid Number!!!");
        return;
    }
    UpdateCustomCMD("level_" + typed);
}

void GMToolScene::UpdateCustomCMD(const std::string& addCmdStr) {
    // The command handlers all end here and do not check the sign-in or the found player
    // themselves, so this line has to.
    if (!loggedIn_ || queryedAccountId.empty()) return;
    Ref<GMToolScene> self(this);
    // The comma is what GMU splits entries at: coin_50 followed by life_1 is queued as
    // coin_50,life_1.
    CloudMgr::CommonAppendText(CloudMgr::DocPath(CloudMgr::DBDataPath(), queryedAccountId), kCommandPointer, ",",
                               addCmdStr, [self](bool ok, bool found) {
                                   // Success means that the document was found and the entry
                                   // queued, not that the player's game has run it.
                                   if (self.Get() && ok && found) Tell("Update Success!!!");
                               });
}

}  // namespace vr

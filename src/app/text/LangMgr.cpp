/*
 * Runs the language switch as a chain of callbacks over one shared LangState. SetCurrentLangType
 * starts it, OnChangeLanguage loads the table, OnTableArrived asks FontMgr for the font, and
 * OnFontReady reads the texts and announces the change. The two later steps first compare their
 * language with the current one and stop when it has moved on. SetHost must come before Init,
 * which uses the host's functions to choose the first language.
 */
#include "app/text/LangMgr.h"

#include "app/tables/LanguageExcel.h"
#include "app/text/FontMgr.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"

namespace vr {
namespace {

struct LangState {
    LangHost host;
    LangType current = LangType::None;
    bool readyExcel = false;
    bool readyFont = false;
    LangTypeConfig config;
    float lineSpaceScale = 1.0f;
};

LangState& State() { return CoreState::Current().Store<LangState>(); }

constexpr std::string_view kLanguageFolder = "texts/Language_";

// Refreshes the config and the line space scale together, as the scale is a copy of a config
// field.
void TakeTypography(LangType lang) {
    auto& state = State();
    state.config = LangConfig::Instance().GetLanguageTypeConfig(lang);
    state.lineSpaceScale = state.config.lineSpace;
}

}  // namespace

void LangMgr::SetHost(LangHost host) { State().host = std::move(host); }

std::string LangMgr::AddressOf(LangType lang) { return std::string(kLanguageFolder) + EnumName(lang); }

void LangMgr::Init() {
    auto& host = State().host;
    std::string saved = host.savedLanguage ? host.savedLanguage() : std::string();
    LangType lang = LangType::None;
    if (!saved.empty()) {
        auto parsed = EnumParse<LangType>(saved);
        // Parsing alone is not enough: the value must also have a name in the enum's table, and
        // None is refused as well.
        bool named = parsed && !EnumTableOf<LangType>().NameOf(static_cast<int64_t>(*parsed)).empty();
        if (named && *parsed != LangType::None) {
            lang = *parsed;
        } else {
            // An unknown setting would leave every text showing its id at every launch.
            Log::Error("The saved language '{}' names no language; using the device's (the save's kLanguage)", saved);
        }
    }
    // None here means that nothing was saved or that the saved name was refused. A host without a
    // device function falls back to EN.
    if (lang == LangType::None) lang = host.deviceLanguage ? host.deviceLanguage() : LangType::EN;
    SetCurrentLangType(lang);
    // The table may arrive later, so the typography is set now for labels that ask before
    // OnFontReady sets it again.
    TakeTypography(CurrentLangType());
}

LangType LangMgr::CurrentLangType() { return State().current; }

void LangMgr::SetCurrentLangType(LangType lang) {
    LangType from = State().current;
    // Asking for the current language does nothing, even while its load is still under way. At the
    // start current is None, so the first real language passes.
    if (lang == from) return;
    OnChangeLanguage(from, lang);
}

bool LangMgr::isLanguageReady() { return State().readyExcel && State().readyFont; }
bool LangMgr::IsReady_Excel() { return State().readyExcel; }
bool LangMgr::IsReady_Font() { return State().readyFont; }
LangTypeConfig LangMgr::curLangTypeConfig() { return State().config; }
float LangMgr::languageLineSpaceScale() { return State().lineSpaceScale; }

void LangMgr::LoadLanguageExcel(LangType _lang, const std::function<void(std::optional<std::string>)>& callback) {
    AddressU::LoadAsset_UnSafe(AddressOf(_lang),
                               AssetCallback([callback](const std::string& address, const AssetPtr& asset) {
                                   auto text = std::dynamic_pointer_cast<const TextAsset>(asset);
                                   if (!text) {
                                       Log::Error("Language table {} is missing", address);
                                       callback(std::nullopt);
                                       return;
                                   }
                                   // The bytes are copied out before the asset is released, so the
                                   // callback does not depend on the asset's lifetime.
                                   std::string bytes = text->text;
                                   AddressU::UnloadAsset(address);
                                   callback(std::move(bytes));
                               }),
                               AssetKind::Text);
}

void LangMgr::OnChangeLanguage(LangType /*fromLang*/, LangType toLang) {
    auto& state = State();
    state.readyExcel = false;
    state.readyFont = false;
    // Must be set before the load starts: the later steps and FontMgr compare against it, and a
    // callback that ran at once would otherwise be dropped as outdated.
    state.current = toLang;
    LoadLanguageExcel(toLang, [toLang](std::optional<std::string> bytes) { OnTableArrived(toLang, std::move(bytes)); });
}

void LangMgr::OnTableArrived(LangType lang, std::optional<std::string> bytes) {
    if (lang != CurrentLangType()) return;
    // The flag means that the table load has ended; it is set for a missing table too, and the
    // font is still requested.
    State().readyExcel = true;
    // The shared holder lets the font callback be copied without copying the whole table.
    auto shared = std::make_shared<std::optional<std::string>>(std::move(bytes));
    FontMgr::Instance().SetAndLoadFont(lang, [lang, shared] { OnFontReady(lang, *shared); });
}

// The order matters: texts, saved choice and typography are in place and readyFont is set before
// the event goes out, so an observer that checks isLanguageReady gets true and finds the new
// texts.
void LangMgr::OnFontReady(LangType lang, const std::optional<std::string>& bytes) {
    if (lang != CurrentLangType()) return;
    // Without its table the language keeps the texts it had and is not saved.
    if (!bytes) return;
    BinaryReader reader(*bytes);
    LanguageExcel::Instance().Read(reader);
    auto& state = State();
    if (state.host.saveLanguage) state.host.saveLanguage(EnumName(lang));
    TakeTypography(lang);
    state.readyFont = true;
    ObserverMgr::Notify(kLanguageChange);
}

}  // namespace vr

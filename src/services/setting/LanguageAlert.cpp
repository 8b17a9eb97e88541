#include "services/setting/LanguageAlert.h"

#include "app/AudioMgr.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/text/FontFiles.h"
#include "services/setting/QMTag.h"
#include "services/setting/SettingAlert.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

VR_REGISTER_COMPONENT(LanguageAlert)
VR_REGISTER_COMPONENT(QMTag)

namespace {

void ShowMarks(Toggle& toggle, bool chosen) {
    Node& node = toggle.GetNode();
    for (const char* name : {"SelectImage", "Select", "SelectLanguage"})
        if (Node* child = node.Find(name)) child->SetActive(chosen);
    for (const char* name : {"NormalImage", "UnselectLanguage"})
        if (Node* child = node.Find(name)) child->SetActive(!chosen);
}

// A language's name is written in its own script, so it takes that language's font whatever the player's is: laid
// out in another, its characters fall to whichever face the fallback finds first (简体中文 and 繁體中文 in the
// Japanese one).
void ShowNameInOwnFont(Toggle& toggle, LangType lang) {
    const std::string font = FontMgr::FontNameOf(lang);
    for (const char* name : {"UnselectLanguage", "SelectLanguage"})
        if (Node* child = toggle.GetNode().Find(name))
            if (Label* label = child->Get<Label>()) label->font = font;
}

}  // namespace

LangType LanguageAlert::LanguageOf(const Toggle& toggle) {
    const QMTag* tag = toggle.GetNode().Get<QMTag>();
    if (!tag) return LangType::None;
    return EnumParse<LangType>(tag->tag).value_or(LangType::None);
}

void LanguageAlert::Awake() {
    Super::Awake();
    for (const Ref<Toggle>& ref : languages) {
        Toggle* toggle = ref.Get();
        if (!toggle) continue;
        const LangType lang = LanguageOf(*toggle);
        ShowNameInOwnFont(*toggle, lang);
        toggle->SetIsOnWithoutNotify(lang == LangMgr::CurrentLangType());
        toggle->AddListener(OwnedCallback<bool>(*this, [this, lang](bool on) { OnSwitch(lang, on); }));
    }
    ShowChosen();
    if (LayoutGrid* grid = layoutGrid.Get()) grid->ResetPosition();
}

void LanguageAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add("LanguageChange", this, &LanguageAlert::OnLanguageChange);
}

void LanguageAlert::OnDisable() {
    ObserverMgr::Remove("LanguageChange", this, &LanguageAlert::OnLanguageChange);
    Super::OnDisable();
    // Each language's name is written in its own font: the faces of other scripts that only this window read (the
    // CJK ones, some 12 MB) need not stay in memory once it has gone.
    LetGoOfFontFilePages();
}

void LanguageAlert::OnLanguageChange() {
    if (Label* title = tile.Get())
        if (auto* rich = title->GetNode().Get<RichTextEx>()) rich->RefreshStyle();
}

void LanguageAlert::OnSwitch(LangType lang, bool on) {
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    // A tap on the lit switch turns it off; putting the marks back turns it on again, so that it stays the one lit.
    if (on) LangMgr::SetCurrentLangType(lang);
    ShowChosen();
}

void LanguageAlert::ShowChosen() {
    const LangType current = LangMgr::CurrentLangType();
    for (const Ref<Toggle>& ref : languages) {
        Toggle* toggle = ref.Get();
        if (!toggle) continue;
        const bool chosen = LanguageOf(*toggle) == current;
        toggle->SetIsOnWithoutNotify(chosen);
        ShowMarks(*toggle, chosen);
    }
}

void LanguageAlert::OnClickClose() { SettingAlert::LeadBack(*this); }

}  // namespace vr

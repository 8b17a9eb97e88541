// The language window of the settings family: a switch for each of the game's languages, the current one lit.
// Choosing one switches the game's texts and fonts at once; leaving leads back to the settings window.
#pragma once
#include "app/text/LangType.h"
#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/LayoutGrids.h"

#include <vector>

namespace vr {

class LanguageAlert : public BaseAlert {
    VR_COMPONENT(LanguageAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/LanguageAlert";

    Ref<Label> tile;
    Ref<Node> languageBtns;
    Ref<LayoutGrid> layoutGrid;
    std::vector<Ref<Toggle>> languages;
    VR_FIELDS(tile, languageBtns, layoutGrid, languages)
    VR_HANDLERS(OnClickClose)

public:
    // The language a switch stands for, by its tag; None for a switch without one.
    static LangType LanguageOf(const Toggle& toggle);
    // The close button and the Back key lead back to the settings window.
    void OnClickClose();
    void OnEscape() override { OnClickClose(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChange();
    void OnSwitch(LangType lang, bool on);
    void ShowChosen();
};

}  // namespace vr

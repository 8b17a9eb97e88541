/*
 * Fills a tip with a description and one row per open activity. Init first hides all rows and
 * writes the multiplier into their labels, then asks the stage reward, battle pass, merge and cup
 * modules in that fixed order and hands each open one a row index. ShowRow turns that row back on
 * and loads its picture, so a row that nobody claims stays hidden.
 */
#include "rewards/tips/DoubleRewardContentTip.h"

#include "app/items/RewardU.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankLogic.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(DoubleRewardContentTip)

namespace {

// The icon of an activity's season theme; empty for a theme with none.
std::string_view ThemeIcon(ActivityTheme theme, std::string_view first, std::string_view second,
                           std::string_view third) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return first;
        case ActivityTheme::ThanksgivingDay:
            return second;
        case ActivityTheme::Christmas:
            return third;
        default:
            return {};
    }
}

}  // namespace

void DoubleRewardContentTip::Init(const std::string& str, int32_t multiple, DirectionType direction) {
    ContentBaseTip::Init(direction);
    if (RichTextEx* desc = descTxt.Get(); desc && !str.empty())
        desc->SetTextStr(fmt::format(fmt::runtime(TextU::GetText(str)), multiple));
    // Hiding comes first because the tip can be filled again: a row left on by an earlier Init
    // would otherwise stay for an activity that has closed.
    for (const Ref<Label>& label : tmpTxts) {
        Label* text = label.Get();
        if (!text) continue;
        if (Node* row = text->GetNode().Parent()) row->SetActive(false);
        text->SetText("x" + std::to_string(multiple));
    }
    // k is the next free row. With all four modules open they take rows 0, 1, 2 and 3; with only
    // merge and cup open, merge takes 0 and cup 1.
    size_t k = 0;
    if (StageRewardLogic::Instance().IsModuleOpen()) {
        if (StageRewardLogic::IsCollecting_Plane())
            ShowRow(0, "Icon_SpecialPlane");
        else if (StageRewardLogic::IsCollecting_Red())
            ShowRow(0, "Icon_Red");
        k = 1;
    }
    if (BattlePassLogic::Instance().IsModuleOpen()) {
        ShowRow(k, ThemeIcon(BattlePassData::Instance().Theme, "Icon_Candy", "Icon_MapleLeaf", "Icon_Bell"));
        ++k;
    }
    if (MergeLogic::Instance().IsModuleOpen()) {
        ShowRow(k, ThemeIcon(MergeData::Instance().Theme, "Icon_Box", "Icon_ThanksgivingBox", "Icon_ThanksgivingBox"));
        ++k;
    }
    if (CupRankLogic::Instance().IsModuleOpen()) ShowRow(k, "Icon_Cup");
    isOnShow = false;
}

void DoubleRewardContentTip::ShowRow(size_t row, std::string_view icon) {
    // A theme without an icon, or a row beyond the labels, leaves the row hidden.
    if (icon.empty() || row >= tmpTxts.size()) return;
    Label* text = tmpTxts[row].Get();
    Node* holder = text ? text->GetNode().Parent() : nullptr;
    if (!holder) return;
    holder->SetActive(true);
    Node* picture = holder->Find("Icon");
    if (auto* image = picture ? picture->Get<Image>() : nullptr)
        AssetUEx::LoadSprite(*image, *this, RewardU::kIconSheet, icon, {}, false);
}

}  // namespace vr

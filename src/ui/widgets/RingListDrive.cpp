// Ring lists in the driver: `list NODE COUNT [ROW]` fills the list on the named node with numbered rows and jumps to
// a row, so a script can look at a long list.
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/RingList.h"

#include <charconv>
#include <string>

namespace vr {

// A row that shows its number in its child "Text".
class RingListDriveRow : public RingCell {
    VR_COMPONENT(RingListDriveRow, RingCell)
public:
    void Refresh() override {
        Node* text = GetNode().Find("Text");
        if (Label* label = text ? text->Get<Label>() : nullptr)
            label->SetText("Row " + std::to_string(mScrollIndex + 1));
    }
};

VR_REGISTER_COMPONENT(RingListDriveRow)

namespace {

bool ToInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "list", "list NODE COUNT [ROW]: fills a ring list with numbered rows and jumps to a row",
        [](const std::vector<std::string>& args, std::string& error) {
            int count = 0, row = 0;
            if (args.size() < 2 || !ToInt(args[1], count) || (args.size() > 2 && !ToInt(args[2], row))) {
                error = "list NODE COUNT [ROW]";
                return false;
            }
            AlertMgr* mgr = AlertMgr::Instance();
            World* world = mgr ? &mgr->GetWorld() : nullptr;
            Node* node = world ? world->FindActive(args[0]) : nullptr;
            RingList* list = node ? node->Get<RingList>() : nullptr;
            if (!list) {
                error = "no ring list on " + args[0];
                return false;
            }
            list->Init(count, nullptr, 1.0f);
            list->SkipToIndex(row);
            return true;
        });
    return true;
}();

}  // namespace

}  // namespace vr

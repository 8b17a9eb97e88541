// The dress guide in the driver: `dress-guide STEP NODE` shows a step of it pointing at a node, as the screens that
// show it do (NODE a path of names, its first among the active nodes: DressTaskBtn); with "-" for the node it only
// records the step as reached, as a skip or a chapter's unlock does, so that the screens go on from there.
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressU.h"

#include <charconv>

namespace vr {

namespace {

Node* FindPath(World& world, std::string_view path) {
    const size_t slash = path.find('/');
    Node* first = world.FindActive(path.substr(0, slash));
    return !first || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "dress-guide",
        "dress-guide STEP NODE: shows the dress guide's step (1 to 9) pointing at a node, or records it with -",
        [](const std::vector<std::string>& args, std::string& error) {
            int step = 0;
            if (args.size() != 2 ||
                std::from_chars(args[0].data(), args[0].data() + args[0].size(), step).ec != std::errc{} || step < 1 ||
                step > 9) {
                error = "dress-guide STEP NODE, a step from 1 to 9";
                return false;
            }
            if (args[1] == "-") {
                DressData& data = DressData::Instance();
                data.guideStep = static_cast<DressGuideStep>(step);
                data.SaveData();
                return true;
            }
            Engine* engine = CoreState::Current().GetEngine();
            Node* pointed = engine ? FindPath(engine->GetWorld(), args[1]) : nullptr;
            if (!pointed) {
                error = "no active node " + args[1];
                return false;
            }
            DressU::ShowDressGuide(static_cast<DressGuideStep>(step), pointed);
            return true;
        });
    return true;
}();

}  // namespace

}  // namespace vr

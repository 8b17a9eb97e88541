#include "engine/assets/TemplatePictures.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace vr {
namespace {

namespace fs = std::filesystem;

// A piece that swaps its picture by the hits it has left, from a list that only code reads.
class HitLooks : public Component {
    VR_COMPONENT(HitLooks, Component)
public:
    std::vector<std::string> looks;
    VR_FIELDS(looks)
};
VR_REGISTER_COMPONENT(HitLooks)

// Every way a tree names a picture loads it, on hidden nodes too; what it does not name stays unloaded.
TEST(TemplatePictures, EveryPictureATreeNamesIsLoadedAndNothingElse) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("vr-template-pictures-{}", ::getpid());
    fs::create_directories(folder / "art");
    for (const char* name : {"Body", "Badge", "Cracked", "Broken", "Lit", "Flash", "Unused"})
        std::ofstream(folder / "art" / fmt::format("{}.svg", name))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    PictureLibrary pictures({.root = folder});

    World world;
    Node& root = world.CreateNode("Piece");
    root.Add<SpriteRenderer>().picture = "art/Body";
    Node& hidden = root.AddChild("Badge");
    hidden.SetActive(false);
    hidden.Add<Image>().picture = "art/Badge";
    root.Add<HitLooks>().looks = {"art/Cracked", "art/Broken", "art/NoSuchPicture"};
    root.AddChild("Candle").Add<SkeletonSlot>().attachments = "lit:art/Lit";
    ClipTrack flash;
    std::string error;
    ASSERT_TRUE(ParseClipTrack("picture", "0:art/Flash 0.5:art/Body", flash, error)) << error;
    flash.node = "";
    auto clip = std::make_shared<Clip>();
    clip->name = "hit";
    clip->tracks.push_back(flash);
    root.Add<ClipPlayer>().AddClip(clip);

    EXPECT_EQ(PreloadPicturesOf(root, pictures), 7) << "the body is named twice";
    EXPECT_EQ(pictures.GetStats().rasterised, 6) << "all but the unused picture, each once";
    EXPECT_EQ(pictures.GetStats().failed, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vr

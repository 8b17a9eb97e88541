// The travel bottle has no kind in the level file of its own; built here in memory, it hops each time it is redrawn.
#include "board/BoardFixture.h"
#include "elements/main/TravelBottle.h"
#include "engine/anim/Clip.h"

namespace vr::test {
namespace {

class TravelBottleTest : public BoardTest {};

TEST_F(TravelBottleTest, ARedrawnBottleHops) {
    AddElementRow(ElementVo{.Id = "TestBottle", .Hp = 2});
    auto& bottle = Make<TravelBottle>("TestBottle");
    auto& clips = bottle.GetNode().Add<ClipPlayer>();
    for (const char* name : {"Idle", "Jump"})
        clips.AddClip(std::make_shared<Clip>(Clip{.name = name, .hash = ClipHash(name), .length = 1}));
    bottle.animator = &clips;
    clips.Play("Idle");
    bottle.UpdateElementSprite();
    EXPECT_EQ(clips.Current(), "Jump");
}

}  // namespace
}  // namespace vr::test

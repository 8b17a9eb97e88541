// The story: its table by chapter, the shipped story's shape, and the three windows telling it on the game's clock:
// the launch story's staged moments, the scene and the phone handing a story to each other without losing its
// place, the phone's timing, the chapter-1 skip, and the refusals when a chapter has no story.
#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "app/tables/ExcelFiles.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/StoryU.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "meta/dress/story/StorySceneAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// One row of a story table. The defaults let a test name just the fields it is about; a row with
// three values has no role, extra text or background.
struct Row {
    int32_t id;
    StoryEventType type;
    std::string textId;
    StoryRoleId role = StoryRoleId::None;
    std::string extStr = {};
    std::string bgId = {};
};

// Hears the story's end events as the dress-up does, as arrays.
class EndListener : public Component {
    VR_COMPONENT(EndListener, Component)
public:
    int starts = 0;
    int finishes = 0;
    void OnStart(const EventArgs&) { ++starts; }
    void OnFinish(const EventArgs&) { ++finishes; }
};
VR_REGISTER_COMPONENT(EndListener)

struct StoryTest : testing::Test {
    // Built first, since the lines below and the constructor use the running game.
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    EndListener* ends = nullptr;

    explicit StoryTest(glm::ivec2 screen = {1080, 1920}) : app(screen) {
        bool loaded = false;
        // Loading ends in a callback, so frames are run until it has come. The configs are made
        // from the loaded tables, which is why ConfigMgr::Init waits for this.
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        app.FramesUntil([&] { return loaded; });
        ConfigMgr::Init();
        FontMgr::Instance().Init();
        LangMgr::Init();
        // The windows write their lines with the language's texts and the default font, so both
        // must be ready before a story is played.
        app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; });
        // The node in the world owns the listener; ends just points to it and is good while the
        // world is.
        Node& node = app.GetEngine().GetWorld().CreateNode("Ends");
        ends = &node.Add<EndListener>();
        ObserverMgr::Add_WithArray(StoryLogic::kStartStoryEnd, ends, &EndListener::OnStart);
        ObserverMgr::Add_WithArray(StoryLogic::kFinishStoryEnd, ends, &EndListener::OnFinish);
    }

    // Replaces the story table with these rows.
    static void UseRows(const std::vector<Row>& rows) {
        // The table is shared by the whole game, so the shipped rows are cleared first; left in,
        // they would join the chapters under test.
        auto& items = StoryExcel::Instance().items;
        items.Clear();
        for (const Row& r : rows) {
            StoryVo vo;
            vo.EventId = r.id;
            vo.EventType = static_cast<int32_t>(r.type);
            vo.TextId = r.textId;
            vo.RoleId = static_cast<int32_t>(r.role);
            vo.ExtStr = r.extStr;
            vo.BgId = r.bgId;
            items.Set(std::to_string(r.id), std::make_shared<const StoryVo>(vo));
        }
        // The chapter lists are built from the table and not read from it each time. Without the
        // reload the windows would go on telling the old rows.
        StoryConfig::Instance().ReloadConfig();
    }
    template <typename T>
    T* Window() {
        // Gives null while the window is not open, which the tests use both to wait for a window
        // and to see that it has gone.
        return mgr.GetAlert<T>(std::string(T::kPath));
    }
    template <typename T>
    T& WaitFor() {
        // Runs frames until the window is there, then two more for it to set itself up. The
        // reference is good only until that window closes.
        EXPECT_TRUE(app.FramesUntil([&] { return Window<T>() != nullptr; }));
        app.Frames(2);
        return *Window<T>();
    }
    static StoryLogic& Logic() { return StoryLogic::Instance(); }
    // Looks at the parents too, so a button that is switched on inside a hidden panel counts as
    // not shown.
    static bool Shown(const Ref<ButtonEx>& button) { return button && button->GetNode().ActiveInHierarchy(); }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    // Clicks the button directly, with no pointer, so the click happens at this very point in the
    // test and needs no frame.
    void Tap(ButtonEx& button) { button.Click(); }
};

TEST_F(StoryTest, RowsJoinTheirChapterListsInTableOrderAndOthersJoinNone) {
    // The thousands of an id give the chapter and the hundreds the list: 2101 and 2102 are in
    // chapter 2's start list, 2201 is in its finish list, and 2301 is in neither. 3001 makes
    // chapter 3 without filling a list.
    UseRows({{2101, StoryEventType::SceneTalk, "a"},
             {2201, StoryEventType::SceneTalk, "f"},
             {3001, StoryEventType::SceneTalk, "none"},
             {2102, StoryEventType::PhoneTalk, "b"},
             {2301, StoryEventType::SceneTalk, "none"}});
    const StoryChapterConfig* two = StoryConfig::Instance().GetStoryConfig(2);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->dressStartEventList.size(), 2u);
    EXPECT_EQ(two->dressStartEventList[1].type, StoryEventType::PhoneTalk) << "rows apart still join, in order";
    EXPECT_EQ(two->dressFinishEventList.size(), 1u);
    const StoryChapterConfig* three = StoryConfig::Instance().GetStoryConfig(3);
    ASSERT_NE(three, nullptr) << "a row of no list still makes its chapter";
    EXPECT_TRUE(three->dressStartEventList.empty());
    EXPECT_EQ(StoryConfig::Instance().GetStoryConfig(4), nullptr);
}

// A picture the table names that the game lacks is told once as the table's, and the event shows none, so that no
// showing of it asks for the picture again.
TEST_F(StoryTest, APictureTheTableNamesAndTheGameLacksIsToldAsTheTablesAndNotShown) {
    test::ExpectLoggedErrors({"StoryExcel: event 2101 names the background picture Bg_Nowhere, which the game lacks"});
    Row lacking{2101, StoryEventType::SceneTalk, "a"};
    lacking.bgId = "Bg_Nowhere";
    Row shipped{2102, StoryEventType::SceneTalk, "b"};
    shipped.bgId = "StoryBg001";
    UseRows({lacking, shipped});
    const StoryChapterConfig* two = StoryConfig::Instance().GetStoryConfig(2);
    ASSERT_NE(two, nullptr);
    // The event with the lacking picture stays in the list and loses just its background id, so
    // the story keeps its line and its length.
    ASSERT_EQ(two->dressStartEventList.size(), 2u);
    EXPECT_EQ(two->dressStartEventList[0].bgId, "");
    EXPECT_EQ(two->dressStartEventList[1].bgId, "StoryBg001");
}

// The shipped story: every chapter starts and (but the last) ends with one, each start story hands over to the
// dress-up on its last scene line, every phone run ends on its continue, and every text and picture it names is
// there in every language.
TEST_F(StoryTest, TheShippedStoryIsWholeAndEveryLineAndPictureIsThere) {
    const StoryConfig& config = StoryConfig::Instance();
    ASSERT_NE(config.GetStoryConfig(0), nullptr);
    // Chapter 0 holds the launch story, whose rows have ids such as 101.
    EXPECT_EQ(config.GetStoryConfig(0)->dressStartEventList.size(), 9u);
    for (int32_t chapter = 1; chapter <= 9; ++chapter) {
        SCOPED_TRACE(chapter);
        const StoryChapterConfig* stories = config.GetStoryConfig(chapter);
        ASSERT_NE(stories, nullptr);
        ASSERT_GE(stories->dressStartEventList.size(), 2u);
        // Chapter 9 alone must have an empty finish list; each of chapters 1 to 8 must have
        // something in it.
        EXPECT_EQ(stories->dressFinishEventList.empty(), chapter == 9);
        const auto& start = stories->dressStartEventList;
        EXPECT_NE(start.back().type, StoryEventType::PhoneTalk);
        EXPECT_TRUE(StoryU::HasButtonMark(start.back())) << "the start story leads into the dress-up";
        if (chapter == 1) {
            EXPECT_NE(start.front().type, StoryEventType::PhoneTalk);
        }
        for (const auto* list : {&stories->dressStartEventList, &stories->dressFinishEventList}) {
            for (size_t i = 0; i < list->size(); ++i) {
                const StoryEventConfig& event = (*list)[i];
                SCOPED_TRACE(event.id);
                const bool phone = event.type == StoryEventType::PhoneTalk;
                // A phone run ends at the end of the list or before an event of another kind. In
                // phone, phone, scene the second message is the last of its run and has to carry
                // the mark, and the first must not.
                const bool lastOfRun =
                    phone && (i + 1 == list->size() || (*list)[i + 1].type != StoryEventType::PhoneTalk);
                if (phone) {
                    EXPECT_EQ(StoryU::HasButtonMark(event), lastOfRun) << "a phone run ends on its button";
                    EXPECT_FALSE(event.textId.empty());
                } else if (i + 1 < list->size()) {
                    // A scene line before the end may not carry the mark. The last line of a start
                    // story is required to have it above; a scene line that ends a finish story is
                    // left unchecked.
                    EXPECT_FALSE(StoryU::HasButtonMark(event));
                }
                if (event.type != StoryEventType::Photo) {
                    // A text that is not found comes back as its own id, so getting the id back
                    // means that the line is missing. Photo events are let off this check.
                    EXPECT_NE(TextU::GetText(event.textId), event.textId);
                }
            }
        }
    }
    // Goes through the whole dictionary, so the launch story in chapter 0 has its pictures checked
    // too. An empty id means the event names no picture.
    for (const auto& [chapter, stories] : config.storyConfigDic)
        for (const auto* list : {&stories.dressStartEventList, &stories.dressFinishEventList})
            for (const StoryEventConfig& event : *list) {
                if (!event.rolePicId.empty()) {
                    EXPECT_TRUE(AssetU::IsAssetExist("Textures/NotAtlas/Story_Role_high/" + event.rolePicId))
                        << event.rolePicId;
                }
                if (!event.bgId.empty()) {
                    EXPECT_TRUE(AssetU::IsAssetExist("Textures/NotAtlas/Story_Bg_high/" + event.bgId)) << event.bgId;
                }
            }
}

TEST_F(StoryTest, TheLaunchStoryHugsForTwoAndAHalfSecondsAndShowsEachCloseUpForOne) {
    PlayerData::Instance().SetDressChapterId(1);
    Logic().PlayGameLaunchStory();
    auto& window = WaitFor<StoryLaunchAlert>();
    // Taps through the story until the given number of lines has been shown: nowEventIndex is the
    // count of lines begun, not the place of the current one. The 0.6 s after a tap lets the next
    // line start before the count is read again.
    auto advanceTo = [&](int32_t index) {
        while (Logic().nowEventIndex < index) {
            ASSERT_TRUE(app.FramesUntil([&] { return Shown(window.continueBtn); }));
            Tap(*window.continueBtn);
            app.Seconds(0.6);
        }
    };
    advanceTo(3);
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(window.continueBtn); }));
    Tap(*window.continueBtn);
    ASSERT_TRUE(app.FramesUntil([&] { return window.hugImg->GetNode().ActiveSelf(); }));
    // The hug takes 2.5 s and its picture goes 0.3 s earlier, at 2.2 s. It is therefore up at 2.1
    // s and gone at 2.3 s with the line still waiting, and by 2.6 s the fifth step has not begun
    // but the fourth line has.
    app.Seconds(2.1);
    EXPECT_TRUE(window.hugImg->GetNode().ActiveSelf());
    app.Seconds(0.2);
    EXPECT_FALSE(window.hugImg->GetNode().ActiveSelf()) << "the hug goes 0.3 s before its line";
    EXPECT_EQ(Logic().nowEventIndex, 3) << "the line waits for the hug";
    app.Seconds(0.3);
    EXPECT_EQ(Logic().nowEventIndex, 4);
    advanceTo(5);
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(window.continueBtn); }));
    Tap(*window.continueBtn);
    ASSERT_TRUE(app.FramesUntil([&] { return window.beat201Img->GetNode().ActiveSelf(); }));
    // The close-up is looked at on both sides of its one second, at 0.9 s and 1.1 s. By then the
    // next line has begun as well.
    app.Seconds(0.9);
    EXPECT_TRUE(window.beat201Img->GetNode().ActiveSelf());
    app.Seconds(0.2);
    EXPECT_FALSE(window.beat201Img->GetNode().ActiveSelf()) << "a close-up holds for a second";
    EXPECT_EQ(Logic().nowEventIndex, 6);
    // The launch story has nine events, so a count of 9 means that the last one is on the screen.
    advanceTo(9);
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(window.continueBtn); }));
    EXPECT_TRUE(window.sceneAsideUI->GetNode().ActiveSelf()) << "the last line is the rainy aside";
    EXPECT_FALSE(StoryData::Instance().hasShowLaunchStory);
    Tap(*window.continueBtn);
    EXPECT_TRUE(StoryData::Instance().hasShowLaunchStory) << "seen before the chapter's story opens";
    // The handler is called directly, in the same frame as the last tap and before the launch
    // window has gone. The skip flag must stay off, since it would cut the chapter's story short.
    window.OnClickSkip();
    EXPECT_FALSE(Shown(window.skipBtn)) << "handed over once: a late skip asks for no second story";
    EXPECT_FALSE(Logic().skipInStoryLaunch);
    WaitFor<StorySceneAlert>();
    app.Seconds(0.5);
    EXPECT_EQ(Window<StoryLaunchAlert>(), nullptr) << "the chapter's window closes the launch story";
}

TEST_F(StoryTest, SceneToPhoneToSceneKeepsItsPlaceAndThePhoneTimesItsBubbles) {
    PlayerData::Instance().SetDressChapterId(2);
    UseRows({{2101, StoryEventType::SceneTalk, "t1", StoryRoleId::Emily},
             {2102, StoryEventType::PhoneTalk, "p1", StoryRoleId::Emily, "4"},
             {2103, StoryEventType::PhoneTalk, "p2", StoryRoleId::Lucy},
             {2104, StoryEventType::PhoneTalk, "p3", StoryRoleId::Emily, "2026"},
             {2105, StoryEventType::SceneTalk, "t2", StoryRoleId::Lucy, "2026"}});
    Logic().PlayDressStartStory();
    auto& scene = WaitFor<StorySceneAlert>();
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(scene.continueBtn); }));
    Tap(*scene.continueBtn);
    auto& phone = WaitFor<StoryPhoneAlert>();
    EXPECT_TRUE(phone.softwareRoot->ActiveSelf()) << "Emily writes first: the chat opens at once";
    EXPECT_EQ(Logic().nowEventIndex, 2) << "the phone shows the line the scene left";
    app.Seconds(0.4);
    EXPECT_EQ(Window<StorySceneAlert>(), nullptr) << "the scene window goes once the phone is in";
    EXPECT_EQ(ends->starts, 0) << "and it ends nothing";
    // With the 0.4 s before it this makes 2.1 s, just past the first bubble's 2 s, and the next
    // 2.0 s bring it to 4.1 s, just past the second.
    app.Seconds(1.7);
    EXPECT_EQ(Logic().nowEventIndex, 3) << "a bubble every 2 s";
    app.Seconds(2.0);
    EXPECT_EQ(Logic().nowEventIndex, 4);
    EXPECT_FALSE(Shown(phone.continueBtn));
    // The marked message came at about 4 s, so its button is due at about 5.2 s. It was still
    // hidden at 4.1 s and must be there at 5.4 s.
    app.Seconds(1.3);
    EXPECT_TRUE(Shown(phone.continueBtn)) << "1.2 s after the marked message";
    // ChildCount takes in the two bubble templates, which stay switched off under the same parent.
    // The loop below leaves them out by their state.
    EXPECT_EQ(phone.softwareDialogRoot->ChildCount(), 2u + 3u) << "two templates and three bubbles";
    std::vector<std::string> lines;
    for (const auto& child : phone.softwareDialogRoot->Children()) {
        if (!child->ActiveSelf()) continue;
        Node* text = child->Find("TextRoot/Text");
        // A bubble without a label adds an empty line, so it makes the comparison fail instead of
        // dropping out of it. The ids themselves are expected, as these texts are not in the
        // language table.
        lines.push_back(text && text->Get<Label>() ? text->Get<Label>()->text : std::string());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"p1", "p2", "p3"})) << "each bubble holds its own line, hers too";
    Tap(*phone.continueBtn);
    auto& back = WaitFor<StorySceneAlert>();
    app.Seconds(0.4);
    EXPECT_EQ(Window<StoryPhoneAlert>(), nullptr);
    EXPECT_EQ(back.nowEventConfig.id, 2105) << "the scene goes on at the next line";
    // The last line is marked, so the scene offers the button into the dress-up. Tapping it ends
    // the story once and leaves no story type set.
    EXPECT_TRUE(Shown(back.dressBtn));
    Tap(*back.dressBtn);
    app.Seconds(0.4);
    EXPECT_EQ(ends->starts, 1);
    EXPECT_EQ(Logic().storyType, StoryType::None);
}

TEST(StoryPhoneWallpaper, TheSkyFollowsTheHomeScreensClockAndIsDuskWithoutOne) {
    // Day runs from 06:00 to 17:59, and both of its edges are tested, with 05:59 and 18:40
    // outside. The low flag adds _low to either name. Text that is not a full clock, such as 4,
    // gets the dusk picture.
    const std::tuple<const char*, bool, const char*> cases[] = {{"08:15", false, "PhoneWallpaperDay"},
                                                                {"06:00", false, "PhoneWallpaperDay"},
                                                                {"17:59", true, "PhoneWallpaperDay_low"},
                                                                {"18:40", false, "PhoneWallpaper"},
                                                                {"05:59", false, "PhoneWallpaper"},
                                                                {"00:30", true, "PhoneWallpaper_low"},
                                                                {"", false, "PhoneWallpaper"},
                                                                {"4", false, "PhoneWallpaper"}};
    for (auto [clock, low, name] : cases) EXPECT_EQ(StoryPhoneAlert::WallpaperName(clock, low), name) << clock;
}

// A tablet's screen is shorter than the phone: the phone is drawn smaller, below the skip button and clear of the
// screen's foot, where it ran off both edges.
struct StoryOnATabletTest : StoryTest {
    // At 3:4 this screen is much wider for its height than the 9:16 one the other story tests use.
    StoryOnATabletTest() : StoryTest({1536, 2048}) {}
};

TEST_F(StoryOnATabletTest, ThePhoneStandsWholeOnTheScreenBelowTheSkipButton) {
    PlayerData::Instance().SetDressChapterId(3);
    UseRows({{3101, StoryEventType::PhoneTalk, "p1", StoryRoleId::Lucy, "08:15"},
             {3102, StoryEventType::PhoneTalk, "p2", StoryRoleId::Emily, "2026"}});
    Logic().PlayDressStartStory();
    auto& window = WaitFor<StoryPhoneAlert>();
    Node& phone = *window.rootObj->Find("Phone");
    const float screenHeight = RectTransform::Of(*window.rootObj).Height();
    // Height does not include the node's scale, so it is multiplied in. A phone 1000 high at scale
    // 0.8 reaches 400 above and below its middle.
    const float half = RectTransform::Of(phone).Height() * phone.LocalScale().y / 2;
    const float top = phone.LocalPosition().y + half;
    const float foot = phone.LocalPosition().y - half;
    EXPECT_LT(phone.LocalScale().y, 1.0f);
    // Heights here are counted from the middle of the root, so the screen's foot is at minus half
    // its height. On a root 2000 high the phone may reach down to -960, which leaves 40 free.
    EXPECT_GE(foot, -screenHeight / 2 + 40) << "the phone's foot stays on the screen";
    Node& skip = window.skipBtn->GetNode();
    // The button's position is brought into the root's own space, where the phone's edges were
    // worked out. Without this the two heights could not be compared.
    const float skipFoot = window.rootObj->WorldToLocal(skip.WorldPosition()).y - RectTransform::Of(skip).Height() / 2;
    EXPECT_LT(top, skipFoot) << "and its top below the skip button";
}

TEST_F(StoryTest, APhoneTapHurriesABubbleUnlessTheMessageIsMarkedAndAFriendWaitsToBeRead) {
    PlayerData::Instance().SetDressChapterId(3);
    UseRows({{3101, StoryEventType::PhoneTalk, "p1", StoryRoleId::Lucy, "08:15"},
             {3102, StoryEventType::PhoneTalk, "p2", StoryRoleId::Emily},
             {3103, StoryEventType::PhoneTalk, "p3", StoryRoleId::Lucy, "2026"}});
    Logic().PlayDressStartStory();
    auto& phone = WaitFor<StoryPhoneAlert>();
    EXPECT_TRUE(phone.desktopRoot->ActiveSelf()) << "a friend's message waits on the home screen";
    EXPECT_EQ(phone.phoneWallpaper->picture, "Textures/NotAtlas/Story_UI/PhoneChat/PhoneWallpaperDay")
        << "a morning clock has a morning sky";
    // More than twice the 2 s between bubbles, so a chat running behind the home screen would have
    // moved the count on.
    app.Seconds(5);
    EXPECT_EQ(Logic().nowEventIndex, 0) << "nothing goes on until it is read";
    Tap(*phone.checkBtn);
    EXPECT_EQ(Logic().nowEventIndex, 1);
    ButtonEx* speed = phone.softwareRoot->Find("SpeedBtn")->Get<ButtonEx>();
    Tap(*speed);
    // The tap brings the next message at once in place of the 2 s wait, and the phone stays the
    // same window.
    EXPECT_EQ(Logic().nowEventIndex, 2) << "a line with no extra text is hurried, not skipped";
    EXPECT_EQ(Window<StoryPhoneAlert>(), &phone);
    Tap(*speed);
    EXPECT_EQ(Logic().nowEventIndex, 3);
    // The third message is the marked one and its button is still waiting for its delay. One more
    // tap must bring the button, not end the story or begin another line.
    EXPECT_FALSE(Shown(phone.continueBtn));
    Tap(*speed);
    EXPECT_TRUE(Shown(phone.continueBtn)) << "on the marked message the tap brings the button at once";
    Tap(*phone.continueBtn);
    app.Seconds(0.4);
    EXPECT_EQ(ends->starts, 1) << "the last line on the phone ends the story";
}

TEST_F(StoryTest, SkippingTheFirstChapterStoryEndsItWholeAndLeavesNoStoryPlaying) {
    PlayerData::Instance().SetDressChapterId(1);
    // Ids 101 and 102 belong to the launch story and 1101 and 1102 to chapter 1's start story, so
    // both stories can be played from this table.
    UseRows({{101, StoryEventType::SceneTalk, "l1", StoryRoleId::Emily},
             {102, StoryEventType::SceneTalk, "l2", StoryRoleId::James},
             {1101, StoryEventType::SceneTalk, "s1", StoryRoleId::Lucy},
             {1102, StoryEventType::SceneTalk, "s2", StoryRoleId::Emily, "2026"}});
    Logic().PlayGameLaunchStory();
    WaitFor<StoryLaunchAlert>();
    // The launch story hands over, and the player skips at once, before the launch window has gone.
    Logic().PlayDressStartStory();
    auto& scene = WaitFor<StorySceneAlert>();
    // The test needs both windows up together. Had the launch window gone already, the skip would
    // not be tried during the hand-over.
    ASSERT_NE(Window<StoryLaunchAlert>(), nullptr);
    Tap(*scene.skipBtn);
    app.Frames(2);
    // A skipped story still sends its end, and sends it once, because that is how the dress-up
    // learns that it can go on.
    EXPECT_EQ(ends->starts, 1);
    EXPECT_EQ(Logic().storyType, StoryType::None) << "no story is left playing";
    EXPECT_EQ(Window<StoryLaunchAlert>(), nullptr) << "the launch window goes with it";
    EXPECT_EQ(Window<StorySceneAlert>(), nullptr);
}

TEST_F(StoryTest, AfterTheLaunchStoryIsSkippedTheChapterStoryEndsOnItsFirstTap) {
    PlayerData::Instance().SetDressChapterId(1);
    UseRows({{101, StoryEventType::SceneTalk, "l1", StoryRoleId::Emily},
             {1101, StoryEventType::SceneTalk, "s1", StoryRoleId::Lucy},
             {1102, StoryEventType::SceneTalk, "s2", StoryRoleId::Lucy},
             {1103, StoryEventType::SceneTalk, "s3", StoryRoleId::Emily, "2026"}});
    Logic().PlayGameLaunchStory();
    auto& launch = WaitFor<StoryLaunchAlert>();
    Tap(*launch.skipBtn);
    // Skipping counts as having seen the launch story, just as tapping through to its end does.
    EXPECT_TRUE(StoryData::Instance().hasShowLaunchStory);
    auto& scene = WaitFor<StorySceneAlert>();
    EXPECT_FALSE(Shown(scene.skipBtn));
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(scene.continueBtn); }));
    // Lines s2 and s3 are still to come, yet this one tap ends the story, because the launch story
    // was skipped. The skip flag is cleared with it, so it does not carry over to a later story.
    Tap(*scene.continueBtn);
    app.Seconds(0.4);
    EXPECT_EQ(ends->starts, 1);
    EXPECT_FALSE(Logic().skipInStoryLaunch);
    EXPECT_EQ(Window<StorySceneAlert>(), nullptr);
}

TEST_F(StoryTest, AnAutomaticContinueIsCancelledByATapSoTheStoryMovesOnOnce) {
    PlayerData::Instance().SetDressChapterId(9);
    UseRows({{9106, StoryEventType::SceneTalk, "a", StoryRoleId::Lucy},
             {9107, StoryEventType::SceneAside, "fly"},
             {9108, StoryEventType::SceneTalk, "b", StoryRoleId::Emily},
             {9109, StoryEventType::SceneTalk, "c", StoryRoleId::Lucy, "2026"}});
    Logic().PlayDressStartStory();
    auto& scene = WaitFor<StorySceneAlert>();
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(scene.continueBtn); }));
    Tap(*scene.continueBtn);
    app.Seconds(0.6);
    EXPECT_EQ(scene.nowEventConfig.id, 9107);
    EXPECT_TRUE(Shown(scene.avatarAnimRoot)) << "the flight to Fashion Week";
    // The flight goes on by itself after a while, but its continue button can be tapped before
    // that.
    ASSERT_TRUE(app.FramesUntil([&] { return Shown(scene.continueBtn); }));
    Tap(*scene.continueBtn);
    // Waits long enough for the flight's own continue to come due. Had the tap not cancelled it,
    // the story would have moved past 9108 to 9109.
    app.Seconds(2.5);
    EXPECT_EQ(scene.nowEventConfig.id, 9108) << "the flight's own continue did not run after the tap";
}

TEST_F(StoryTest, AChapterWithoutAStoryIsLoggedAndGoesOnAndTheLastChapterHasNoFinishStory) {
    PlayerData::Instance().SetDressChapterId(4);
    // The table has rows for chapter 1 alone, so chapter 4 has no story config at all.
    UseRows({{1101, StoryEventType::SceneTalk, "a", StoryRoleId::Emily, "2026"}});
    test::ExpectLoggedErrors({"dress chapter 4 has no start story"});
    Logic().PlayDressStartStory();
    app.Frames(3);
    // The end is sent although no window was opened, so whoever waits for the start story gets its
    // answer in this case too.
    EXPECT_EQ(ends->starts, 1) << "the chapter is not left waiting for a story it has not got";
    EXPECT_EQ(Logic().storyType, StoryType::None);
    EXPECT_EQ(Window<StorySceneAlert>(), nullptr);

    PlayerData::Instance().SetDressChapterId(9);
    // A missing finish story is treated differently from a missing start story: no end is sent, no
    // story type is left set and no window opens.
    Logic().PlayDressFinishStory();
    app.Frames(3);
    EXPECT_EQ(ends->finishes, 0);
    EXPECT_EQ(Logic().storyType, StoryType::None);
    EXPECT_EQ(Window<StorySceneAlert>(), nullptr);
}

TEST_F(StoryTest, TheStoryHoldsTheMusicAndTheBannerWhileItIsUnseen) {
    StoryData& data = StoryData::Instance();
    PlayerData::Instance().SetDressChapterId(2);
    data.hasShowLaunchStory = false;
    EXPECT_TRUE(StoryU::IsPlayingStoryBGM());
    // An unseen launch story holds both the music and the banner, even with the player in chapter
    // 2.
    EXPECT_TRUE(StoryU::IsShowingStroyAlert());
    data.hasShowLaunchStory = true;
    data.hasShowStartStory = false;
    // In chapter 2 an unseen start story still holds back the banner but no longer the music, so
    // the two questions have different answers here.
    EXPECT_FALSE(StoryU::IsPlayingStoryBGM()) << "only chapter 1's start story keeps the story music";
    EXPECT_TRUE(StoryU::IsShowingStroyAlert());
    data.hasShowStartStory = true;
    data.hasShowFinishStory = true;
    EXPECT_FALSE(StoryU::IsPlayingStoryBGM());
    EXPECT_FALSE(StoryU::IsShowingStroyAlert());
    EXPECT_EQ(StoryU::GetRoleNameTextId(StoryRoleId::Vanessa), "2025003");
    EXPECT_EQ(StoryU::GetRoleGender(StoryRoleId::Drunk), StoryRoleGender::Male);
    // A line with no role is given the female gender as its fallback.
    EXPECT_EQ(StoryU::GetRoleGender(StoryRoleId::None), StoryRoleGender::Female);
}

}  // namespace
}  // namespace vr

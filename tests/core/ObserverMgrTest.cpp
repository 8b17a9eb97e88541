/*
 * Raises named events through ObserverMgr and compares what the listeners heard, in order, with an
 * expected list. Handlers are kept by event name and payload kind in the EventBus of the installed
 * state, so a notification reaches only the table of its kind. The listeners append short texts to
 * one shared list, which makes both the order of calls and the arguments visible. Some tests
 * change the handlers during a raise, let one throw, or destroy an owner that is still registered.
 */
#include "core/ObserverMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace vr {
namespace {

// Outlives the single test, so SetUp empties it; otherwise a test would also see what the one
// before it heard.
std::vector<std::string> gHeard;

struct Listener : Object {
    std::string name;
    explicit Listener(std::string n) : name(std::move(n)) {}
    void OnPing() { gHeard.push_back(name); }
    void OnOther() { gHeard.push_back(name + "-other"); }
    void OnBool(bool v) { gHeard.push_back(name + (v ? ":true" : ":false")); }
    void OnInt(int32_t v) { gHeard.push_back(name + ":" + std::to_string(v)); }
    // EventArg gives null for an argument that was not sent, shown as a dash: a single argument 2
    // reads a[1,2,-], with size, goal and flag in that order.
    void OnArray(const EventArgs& args) {
        const int32_t* goal = EventArg<int32_t>(args, 0);
        const bool* animate = EventArg<bool>(args, 1);
        gHeard.push_back(name + "[" + std::to_string(args.size()) + "," + (goal ? std::to_string(*goal) : "-") + "," +
                         (animate ? (*animate ? "t" : "f") : "-") + "]");
    }
    void OnObject(const std::any& object) { gHeard.push_back(name + (object.has_value() ? ":obj" : ":none")); }
};

// Removes itself and the listener after it while the event is being raised.
struct SelfRemover : Listener {
    Listener* next = nullptr;
    using Listener::Listener;
    void OnPingRemove() {
        gHeard.push_back(name);
        ObserverMgr::Remove("Ping", this, &SelfRemover::OnPingRemove);
        ObserverMgr::Remove("Ping", next, &Listener::OnPing);
    }
};

class ObserverMgrTest : public ::testing::Test {
protected:
    ManualClock clock;
    // A new state for each test brings its own bus. It is declared before the installer that
    // refers to it, so it is destroyed after it.
    CoreState state{clock, clock, 1};
    ScopedCoreState installed{state};
    void SetUp() override { gHeard.clear(); }
};

TEST_F(ObserverMgrTest, DeliversInRegistrationOrderAndRemovesTheLastMatch) {
    Listener a("a"), b("b");
    ObserverMgr::Add("Ping", &a, &Listener::OnPing);
    ObserverMgr::Add("Ping", &b, &Listener::OnPing);
    // The same owner and method may be registered twice and are then called twice.
    ObserverMgr::Add("Ping", &a, &Listener::OnPing);
    ObserverMgr::Add("Ping", &a, &Listener::OnOther);
    ObserverMgr::Notify("Ping");
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a", "b", "a", "a-other"}));

    gHeard.clear();
    // A handler built anew from the same owner and method removes the last equal one; another method stays.
    ObserverMgr::Remove("Ping", &a, &Listener::OnPing);
    ObserverMgr::Notify("Ping");
    // Had the first of the equal entries been removed, b would now come before a.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a", "b", "a-other"}));

    ObserverMgr::Remove("Ping", &a, &Listener::OnPing);
    ObserverMgr::Remove("Ping", &b, &Listener::OnPing);
    ObserverMgr::Remove("Ping", &a, &Listener::OnOther);
    ObserverMgr::Remove("Nobody", &a, &Listener::OnOther);
    EXPECT_EQ(state.Store<EventBus>().CountHandlers<EventBus::NoPayload>("Ping"), 0u);
}

TEST_F(ObserverMgrTest, EachPayloadKindHasItsOwnTable) {
    Listener a("a");
    ObserverMgr::Add_Int("Dress_SelectDressId", &a, &Listener::OnInt);
    // Only the int table has a handler under this name, so the plain and the bool notification
    // find nobody, and 3001 arrives once through Notify_Int.
    ObserverMgr::Notify("Dress_SelectDressId");
    ObserverMgr::Notify_Bool("Dress_SelectDressId", true);
    EXPECT_TRUE(gHeard.empty());
    ObserverMgr::Notify_Int("Dress_SelectDressId", 3001);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:3001"}));
    ObserverMgr::Remove_Int("Dress_SelectDressId", &a, &Listener::OnInt);

    gHeard.clear();
    ObserverMgr::Add_Bool("AD_Banner_LoadResult", &a, &Listener::OnBool);
    ObserverMgr::Notify_Bool("AD_Banner_LoadResult", false);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:false"}));
    ObserverMgr::Remove_Bool("AD_Banner_LoadResult", &a, &Listener::OnBool);
}

TEST_F(ObserverMgrTest, ArraysAndObjectsShareATable) {
    Listener a("a"), b("b");
    ObserverMgr::Add_WithArray("LevelUI_RefreshTarget", &a, &Listener::OnArray);
    ObserverMgr::Add_Object("LevelUI_RefreshTarget", &b, &Listener::OnObject);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget");
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", 2);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", 2, false);
    // An object payload reaches array handlers as an empty array.
    ObserverMgr::Notify_Object("LevelUI_RefreshTarget", std::any());
    // Four raises reach two listeners each. Notify_WithArray passes a filled object even when it
    // has no arguments, hence b:obj; only the empty std::any gives b:none.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a[0,-,-]", "b:obj", "a[1,2,-]", "b:obj", "a[2,2,f]", "b:obj",
                                                "a[0,-,-]", "b:none"}));
    // Nothing matches here, as the first listener was added with OnArray; its handler goes with
    // the next call.
    ObserverMgr::Remove_Object("LevelUI_RefreshTarget", &a, &Listener::OnObject);
    ObserverMgr::Remove_WithArray("LevelUI_RefreshTarget", &a, &Listener::OnArray);
    ObserverMgr::Remove_Object("LevelUI_RefreshTarget", &b, &Listener::OnObject);
    EXPECT_EQ(state.Store<EventBus>().CountHandlers<std::any>("LevelUI_RefreshTarget"), 0u);
}

TEST_F(ObserverMgrTest, ChangesDuringARaiseTakeEffectNextTime) {
    SelfRemover first("first");
    Listener second("second"), late("late");
    first.next = &second;
    ObserverMgr::Add("Ping", &first, &SelfRemover::OnPingRemove);
    ObserverMgr::Add("Ping", &second, &Listener::OnPing);
    ObserverMgr::Notify("Ping");
    // Removed meanwhile, the second is still called in the running raise.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"first", "second"}));
    gHeard.clear();
    // Both handlers were removed during the first raise, so this one finds none.
    ObserverMgr::Notify("Ping");
    EXPECT_TRUE(gHeard.empty());
    (void)late;
}

TEST_F(ObserverMgrTest, HandlersOfDeadOwnersAreDropped) {
    auto gone = std::make_unique<Listener>("gone");
    Listener stays("stays");
    ObserverMgr::Add("Ping", gone.get(), &Listener::OnPing);
    ObserverMgr::Add("Ping", &stays, &Listener::OnPing);
    gone.reset();
    ObserverMgr::Notify("Ping");
    EXPECT_EQ(gHeard, (std::vector<std::string>{"stays"}));
    // The dead owner's handler was not removed by hand, and the count of one shows that the bus no
    // longer holds it.
    EXPECT_EQ(state.Store<EventBus>().CountHandlers<EventBus::NoPayload>("Ping"), 1u);
    ObserverMgr::Remove("Ping", &stays, &Listener::OnPing);
}

TEST_F(ObserverMgrTest, AThrowingHandlerEndsTheRaise) {
    struct Thrower : Listener {
        using Listener::Listener;
        void OnPingThrow() { throw std::runtime_error("boom"); }
    };
    Thrower t("t");
    Listener after("after");
    ObserverMgr::Add("Ping", &t, &Thrower::OnPingThrow);
    ObserverMgr::Add("Ping", &after, &Listener::OnPing);
    EXPECT_THROW(ObserverMgr::Notify("Ping"), std::runtime_error);
    // The thrower adds nothing to the list, so an empty list proves that the second handler was
    // not reached.
    EXPECT_TRUE(gHeard.empty());
    ObserverMgr::Remove("Ping", &t, &Thrower::OnPingThrow);
    ObserverMgr::Remove("Ping", &after, &Listener::OnPing);
}

}  // namespace
}  // namespace vr

/*
 * Checks that the game clock follows a time server's answer in a release build and the device
 * clock otherwise. A small HTTP server on its own thread plays the remote side, and each test
 * passes one of its addresses to a TestApp as the "timeServer" setting. TimeU::RequestServerTime
 * starts the request, frames are run while the reply arrives, and TimeU::Now shows which clock
 * won. The server must be running before its address is used.
 */
#include "core/CoreState.h"
#include "core/TimeU.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// A loopback time server: a good answer, rubbish, a failure and a stall.
class TimeServer {
public:
    TimeServer() {
        server_.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"time\": 1742198400000}", "application/json");
        });
        server_.Get("/spaced", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"time\" :  1742198400000 }\n", "application/json");
        });
        server_.Get("/rubbish",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
        server_.Get("/words", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"time\": \"soon\"}", "application/json");
        });
        // The largest 64-bit integer is still a valid number, so this reply tests the range check
        // and not the parsing.
        server_.Get("/far", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"time\": 9223372036854775807}", "application/json");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Binding happens before the thread starts, so port_ is already set when a test asks for
        // an address.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to about five seconds for the listener, so that tests do not send requests to a
        // server that is not yet running.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TimeServer() {
        // The thread sits in listen_after_bind until the server is stopped, so joining first would
        // never return.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Below 1 means that no answer has been accepted yet.
bool HasServerTime() { return CoreState::Current().ServerClock().serverTime >= 1; }

// A release build follows the server's answer and no longer the device clock; a developer build keeps the device
// clock, which a tester moves to reach the next day.
TEST(ServerTime, AnAnswerSetsTheClockOfAReleaseBuildAndADeveloperBuildKeepsTheDevices) {
    TimeServer server;
    for (bool developer : {false, true}) {
        test::TestApp app({540, 960}, {{"timeServer", server.Url("/good")}});
        // The flag is set before the request, so the build kind is settled by the time the answer
        // arrives.
        CoreState::Current().ServerClock().deviceClockOnly = developer;
        TimeU::RequestServerTime();
        ASSERT_TRUE(app.FramesUntil(HasServerTime)) << developer;
        // Read before the device clock is moved, so that the release branch can measure from it.
        int64_t start = TimeU::Now();
        // After 2.5 seconds the developer build must read 1,000,000 + 2,500 ms. The release build
        // must show only the 2,500 ms that passed, without the jump.
        app.GetEngine().VirtualClock()->SetEpochMs(1'000'000);  // the player moves the device clock
        app.Seconds(2.5);
        if (developer) {
            EXPECT_GT(std::abs(start - 1742198400000), 60'000) << "the device clock, not the answer";
            EXPECT_NEAR(static_cast<double>(TimeU::Now()), 1'002'500.0, 20.0);
        } else {
            EXPECT_NEAR(static_cast<double>(start), 1742198400000.0, 1000.0);
            EXPECT_NEAR(static_cast<double>(TimeU::Now() - start), 2500.0, 20.0);
        }
    }
}

TEST(ServerTime, BlanksAroundTheNumberReadTheSameTime) {
    TimeServer server;
    test::TestApp app({540, 960}, {{"timeServer", server.Url("/spaced")}});
    CoreState::Current().ServerClock().deviceClockOnly = false;
    TimeU::RequestServerTime();
    ASSERT_TRUE(app.FramesUntil(HasServerTime));
    EXPECT_NEAR(static_cast<double>(TimeU::Now()), 1742198400000.0, 1000.0);
}

TEST(ServerTime, FailuresAndRubbishKeepTheDeviceClockAndSayWhy) {
    TimeServer server;
    struct Case {
        const char* path;
        const char* error;
    };
    test::ExpectLoggedErrors({"Get ServerTime Fail", "GetServerTime Error"});
    // A failed request, a reply with no time field, one whose time is no number, and one past any calendar.
    for (auto [path, error] : {Case{"/broken", "Get ServerTime Fail"}, Case{"/rubbish", "GetServerTime Error"},
                               Case{"/words", "GetServerTime Error"}, Case{"/far", "after the year 9999"}}) {
        // Remembers where this case's messages begin. Several cases expect the same "GetServerTime
        // Error", so an earlier one's line could otherwise pass for this one's.
        size_t seen = test::LoggedMessages().size();
        test::TestApp app({540, 960}, {{"timeServer", server.Url(path)}});
        TimeU::RequestServerTime();
        auto device = app.GetEngine().Wall().NowEpochMs();
        // The condition never holds, so frames run for the full 300 ms. A time that must not
        // arrive cannot be waited for in any other way.
        app.FramesUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_FALSE(HasServerTime()) << path;
        // One minute of slack covers the waiting, yet is far too little to let a wrong time
        // through.
        EXPECT_NEAR(static_cast<double>(TimeU::Now()), static_cast<double>(device), 60000.0) << path;
        bool logged = false, success = false;
        auto messages = test::LoggedMessages();
        for (size_t i = seen; i < messages.size(); ++i) {
            const std::string& m = messages[i];
            logged = logged || m.find(error) != std::string::npos;
            success = success || m.find("Get ServerTime Success") != std::string::npos;
        }
        EXPECT_TRUE(logged) << path;
        EXPECT_FALSE(success) << path;
    }
}

TEST(ServerTime, NoServerSetMeansTheDeviceClock) {
    // No "timeServer" setting is given, so the request has nowhere to go and must leave the server
    // time unset.
    test::TestApp app({540, 960});
    TimeU::RequestServerTime();
    app.Frames(3);
    EXPECT_FALSE(HasServerTime());
}

}  // namespace
}  // namespace vr

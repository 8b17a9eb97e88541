#include "backends/Backends.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "services/NetMgr.h"
#include "services/OnlineConfigMgr.h"
#include "services/OpenMgr.h"
#include "services/SeasonRecord.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

constexpr int64_t kStart = 1'742'198'400'000;
constexpr const char* kQuery = "QueryServerConfig";
constexpr const char* kBody = R"(jsonStr={"msgId":90001,"data":{"gameId":"6","platform":"0"}})";

bool Answered() { return !NetMgr::IsRequesting(kQuery); }

void SetNow(test::TestApp& app, int64_t epochMs) { app.GetEngine().VirtualClock()->SetEpochMs(epochMs); }

// A loopback configuration server that answers every POST to "/" with what the test set, and keeps what it got.
class ConfigServer {
public:
    ConfigServer() {
        server_.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++posts_;
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return !holding_; });
            body_ = req.body;
            contentType_ = req.get_header_value("Content-Type");
            res.status = status_;
            res.set_content(answer_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Answer(int status, std::string text) {
        std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(text);
    }
    // While held, a request is taken and its answer kept back (at most 10 s), as a slow server does.
    void Hold(bool holding) {
        {
            std::lock_guard lock(mutex_);
            holding_ = holding;
        }
        released_.notify_all();
    }
    int Posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::string Body() {
        std::lock_guard lock(mutex_);
        return body_;
    }
    std::string ContentType() {
        std::lock_guard lock(mutex_);
        return contentType_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    int status_ = 200;
    std::string answer_ = "{}";
    int posts_ = 0;
    std::string body_;
    std::string contentType_;
};

// With no server in the settings the shipped answer is served: once an hour, across restarts too.
TEST(OnlineConfig, TheShippedAnswerIsAskedForOnceAnHourAndKeptAcrossRestarts) {
    test::TempFolder folder;
    {
        test::TestApp app({270, 480}, {}, folder.path());
        LocalConfigServer& server = app.Get().Services().ConfigServer();
        SetNow(app, kStart);
        EXPECT_EQ(OnlineConfigMgr::Instance().CollectOpenNo, 0) << "a new record has no seasons";
        OnlineConfigMgr::RequestServerConfig();
        OnlineConfigMgr::RequestServerConfig();  // in flight: dropped
        ASSERT_TRUE(app.FramesUntil(Answered));
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.LastBody(), kBody);
        const OnlineConfigMgr& record = OnlineConfigMgr::Instance();
        EXPECT_EQ(record.CollectOpenNo, 1);
        EXPECT_EQ(record.CupRankOpenNo, 1);
        EXPECT_EQ(record.CupRankOpenEndTime, kStart + 7 * TimeU::kDayMs) << "the first week's cup season";
        EXPECT_EQ(record.DemoOpenNo, 0);
        EXPECT_TRUE(OpenMgr::IsCupRankOpen());

        SetNow(app, kStart + OnlineConfigMgr::kQueryIntervalMs);
        OnlineConfigMgr::RequestServerConfig();
        app.Frames(30);
        EXPECT_EQ(server.Requests(), 1) << "an hour has not yet passed";
        SetNow(app, kStart + OnlineConfigMgr::kQueryIntervalMs + 1);
        OnlineConfigMgr::RequestServerConfig();
        ASSERT_TRUE(app.FramesUntil(Answered));
        EXPECT_EQ(server.Requests(), 2);
    }
    test::TestApp again({270, 480}, {}, folder.path());
    SetNow(again, kStart + OnlineConfigMgr::kQueryIntervalMs + 1000);
    EXPECT_EQ(OnlineConfigMgr::Instance().CupRankOpenNo, 1) << "the last answer holds offline";
    OnlineConfigMgr::RequestServerConfig();
    again.Frames(30);
    EXPECT_EQ(again.Get().Services().ConfigServer().Requests(), 0);
    // A stamp far ahead of the clock (made while the device's clock ran ahead) is no reason to wait until then; a
    // little ahead, as a corrected clock leaves it, it still holds.
    SetNow(again, kStart + OnlineConfigMgr::kQueryIntervalMs + 1 - 1000);
    OnlineConfigMgr::RequestServerConfig();
    again.Frames(30);
    EXPECT_EQ(again.Get().Services().ConfigServer().Requests(), 0);
    SetNow(again, kStart - 30 * TimeU::kDayMs);
    OnlineConfigMgr::RequestServerConfig();
    ASSERT_TRUE(again.FramesUntil(Answered));
    EXPECT_EQ(again.Get().Services().ConfigServer().Requests(), 1);
}

// The seasonal activities whose seasons the shipped answer renews, and the length of each season.
struct RenewingActivity {
    ModuleType module;
    const char* activity;
    int64_t days;
};
constexpr RenewingActivity kRenewing[] = {{ModuleType::BattlePass, "BattlePass", 14},
                                          {ModuleType::CupRank, "CupRank", 7},
                                          {ModuleType::WaterChallenge, "WaterChallenge", 7},
                                          {ModuleType::Merge, "Merge", 14},
                                          {ModuleType::StageReward, "Collect", 7}};

// The record after the configuration was asked at `now`, whether or not a query was due.
void AskAt(test::TestApp& app, int64_t now) {
    SetNow(app, now);
    OnlineConfigMgr::Instance().lastRequestOnlineConfigTime = 0;
    OnlineConfigMgr::RequestServerConfig();
    ASSERT_TRUE(app.FramesUntil(Answered));
}

// Every machine asking at one time gets one season of each activity: the one that holds the time, of the activity's
// own length, starting on a Monday at the game's midnight, and followed where it ends by the next, numbered one on.
TEST(OnlineConfig, TheShippedSeasonsRenewOnTheClockAndARestartFindsTheSameSeason) {
    test::TempFolder folder;
    const int64_t kDriverStart = 1'767'225'600'000;  // a Thursday, in the middle of its week's seasons
    const int64_t times[] = {kStart, kStart + 1, kDriverStart, kDriverStart + 4 * TimeU::kDayMs + 123'456,
                             2'000'000'000'000};
    std::vector<SeasonWindow> midSeason;
    {
        test::TestApp app({270, 480}, {}, folder.path());
        for (const int64_t now : times) {
            AskAt(app, now);
            for (const RenewingActivity& a : kRenewing) {
                const SeasonWindow season = SeasonWindow::Online(a.module);
                EXPECT_TRUE(season.Fault().empty()) << a.activity << " at " << now << ": " << season.Fault();
                EXPECT_LE(season.startTime, now) << a.activity << " at " << now;
                EXPECT_LT(now, season.endTime) << a.activity << " at " << now;
                EXPECT_EQ(season.endTime - season.startTime, a.days * TimeU::kDayMs) << a.activity;
                EXPECT_EQ(TimeU::GetWeekStartTime(season.startTime, TimeU::kDayZone), season.startTime) << a.activity;
                EXPECT_EQ(season.openNo, (season.startTime - kStart) / (a.days * TimeU::kDayMs) + 1) << a.activity;
            }
            // Each season's end is where the next one starts.
            for (const RenewingActivity& a : kRenewing) {
                const SeasonWindow season = SeasonWindow::Online(a.module);
                AskAt(app, season.endTime);
                const SeasonWindow next = SeasonWindow::Online(a.module);
                EXPECT_EQ(next.openNo, season.openNo + 1) << a.activity << " after " << now;
                EXPECT_EQ(next.startTime, season.endTime) << a.activity << " after " << now;
                AskAt(app, season.endTime - 1);
                EXPECT_EQ(SeasonWindow::Online(a.module).openNo, season.openNo) << a.activity << " just before its end";
            }
        }
        AskAt(app, kDriverStart);
        for (const RenewingActivity& a : kRenewing) midSeason.push_back(SeasonWindow::Online(a.module));
    }
    // Started again two hours on, the game asks again and is told the same seasons.
    test::TestApp again({270, 480}, {}, folder.path());
    AskAt(again, kDriverStart + 2 * OnlineConfigMgr::kQueryIntervalMs);
    for (size_t i = 0; i < std::size(kRenewing); ++i) {
        const SeasonWindow season = SeasonWindow::Online(kRenewing[i].module);
        EXPECT_EQ(season.openNo, midSeason[i].openNo) << kRenewing[i].activity;
        EXPECT_EQ(season.startTime, midSeason[i].startTime) << kRenewing[i].activity;
        EXPECT_EQ(season.endTime, midSeason[i].endTime) << kRenewing[i].activity;
    }
}

// A season a tester sets (the driver's `season` step) is held by the server: asked again, after its hour and after a
// restart past the renewing season's end, the server answers it, and the other activities' seasons go on renewing.
TEST(OnlineConfig, AHeldSeasonStaysInTheAnswerOverReQueriesAndRestarts) {
    test::TempFolder folder;
    const int64_t now = 1'767'225'600'000;
    const ServedSeason ended{2, now - 7'200'000, now - 3'600'000};
    {
        test::TestApp app({270, 480}, {}, folder.path());
        LocalConfigServer& server = app.Get().Services().ConfigServer();
        EXPECT_FALSE(server.HoldSeason("Nothing", ended)) << "no renewing season is named so";
        ASSERT_TRUE(server.HoldSeason("CupRank", ended));
        AskAt(app, now + 2 * OnlineConfigMgr::kQueryIntervalMs);
        const SeasonWindow cup = SeasonWindow::Online(ModuleType::CupRank);
        EXPECT_EQ(cup.openNo, 2);
        EXPECT_EQ(cup.startTime, ended.start);
        EXPECT_EQ(cup.endTime, ended.end);
        EXPECT_GT(SeasonWindow::Online(ModuleType::WaterChallenge).endTime, now) << "the others still renew";
    }
    test::TestApp again({270, 480}, {}, folder.path());
    const int64_t later = now + 9 * TimeU::kDayMs;
    AskAt(again, later);
    EXPECT_EQ(SeasonWindow::Online(ModuleType::CupRank).openNo, 2);
    EXPECT_EQ(SeasonWindow::Online(ModuleType::CupRank).endTime, ended.end);
    const SeasonWindow water = SeasonWindow::Online(ModuleType::WaterChallenge);
    EXPECT_TRUE(water.startTime <= later && later < water.endTime);
}

TEST(OnlineConfig, UnreadableHeldSeasonsAreLoggedAndNoneIsHeld) {
    test::TempFolder folder;
    const int64_t now = 1'767'225'600'000;
    {
        std::ofstream damaged(std::filesystem::path(folder.path()) / "online-seasons.json");
        damaged << R"({"CupRank": {"number": 2, "start": 1)";
    }
    test::ExpectLoggedErrors({"the held online seasons cannot be read"});
    test::TestApp app({270, 480}, {}, folder.path());
    AskAt(app, now);
    const SeasonWindow cup = SeasonWindow::Online(ModuleType::CupRank);
    EXPECT_TRUE(cup.startTime <= now && now < cup.endTime) << "the renewing season is answered";
}

TEST(OnlineConfig, EveryAnswerRewritesTheRecordAndMissingKeysTakeTheirDefaults) {
    test::TestApp app({270, 480});
    OnlineConfigMgr& record = OnlineConfigMgr::Instance();
    record.CupRankForceClose = true;
    record.EndlessGiftOpenEndTime = 99;
    OnlineConfigMgr::ParseConfig(true, R"({"data": {"configs": {"MergeOpenNo202501": 7}}})");
    EXPECT_EQ(record.MergeOpenNo, 7);
    EXPECT_EQ(record.MergeOpenEndTime, 3'000'000'000'000);
    EXPECT_EQ(record.AD_Native_Open, 1);
    EXPECT_EQ(record.CollectOpenNo, 1);
    EXPECT_EQ(record.WinningStreakOpenNo, 1);
    EXPECT_EQ(record.BattlePassOpenNo, 0);
    EXPECT_EQ(record.EndlessGiftOpenEndTime, 0);
    EXPECT_FALSE(record.CupRankForceClose);
    EXPECT_EQ(record.LevelStepsInfo, "");

    // Numbers may come as numbers or as numeric text; anything else reads as 0, and so as a switch left off.
    const struct {
        const char* value;
        bool closed;
    } cases[] = {{"1", true},     {R"("1")", true},    {R"(" 2")", true}, {"0", false},
                 {"true", false}, {R"("yes")", false}, {"1.5", false},    {"{}", false}};
    for (const auto& c : cases) {
        OnlineConfigMgr::ParseConfig(
            true,
            fmt::format(R"({{"data": {{"configs": {{"CupRankForceClose202501": {}, "MergeOpenNo202501": "x"}}}}}})",
                        c.value));
        EXPECT_EQ(record.CupRankForceClose, c.closed) << c.value;
        EXPECT_EQ(OpenMgr::IsCupRankOpen(), !c.closed) << c.value;
        EXPECT_EQ(record.MergeOpenNo, 0) << "an unparsable value is 0 and touches no other key";
        EXPECT_EQ(record.CollectOpenNo, 1);
    }

    OnlineConfigMgr::ParseConfig(true, R"({"data": {"configs": {"LevelStepsInfo202501": "11102_5_3^11102_5_-2"}}})");
    EXPECT_EQ(record.LevelStepsInfo, "11102_5_3^11102_5_-2");
    // A failure, and an answer without "configs", change nothing.
    OnlineConfigMgr::ParseConfig(false, "");
    OnlineConfigMgr::ParseConfig(true, R"({"data": {}})");
    EXPECT_EQ(record.LevelStepsInfo, "11102_5_3^11102_5_-2");
    EXPECT_THROW(OnlineConfigMgr::ParseConfig(true, "<html>"), std::runtime_error);
    EXPECT_THROW(OnlineConfigMgr::ParseConfig(true, R"({"code": 1})"), std::runtime_error);
    EXPECT_EQ(record.LevelStepsInfo, "11102_5_3^11102_5_-2");
}

// A server in the settings is asked with a real POST; what it answers, or fails to, decides the record.
TEST(OnlineConfig, AServerInTheSettingsIsAskedByPostAndItsFailuresChangeNothing) {
    ConfigServer server;
    test::TestApp app({270, 480}, {{"onlineConfigServer", server.Url()}});
    SetNow(app, kStart);
    server.Answer(200,
                  R"({"code": 0, "data": {"configs": {"CupRankForceClose202501": "1", "CupRankOpenNo202501": 4}}})");
    OnlineConfigMgr::RequestServerConfig();
    ASSERT_TRUE(app.FramesUntilInRealTime(Answered));
    EXPECT_EQ(server.Posts(), 1);
    EXPECT_EQ(server.Body(), kBody);
    EXPECT_EQ(server.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(OnlineConfigMgr::Instance().CupRankOpenNo, 4);
    EXPECT_FALSE(OpenMgr::IsCupRankOpen());
    EXPECT_EQ(app.Get().Services().ConfigServer().Requests(), 0) << "the stand-in is not asked";

    // A server that fails is no fault of ours and is only warned of; a damaged answer is an error that names the
    // online configuration and the server's address.
    test::ExpectLoggedErrors({"online configuration"});
    const struct {
        int status;
        const char* answer;
        bool damaged;
    } failures[] = {{500, "{}", false}, {200, "<html>nonsense</html>", true}, {200, R"({"code": 1})", true}};
    int64_t now = kStart;
    for (const auto& failure : failures) {
        now += OnlineConfigMgr::kQueryIntervalMs + 1;
        SetNow(app, now);
        server.Answer(failure.status, failure.answer);
        const size_t errorsBefore = test::LoggedErrors().size();
        OnlineConfigMgr::RequestServerConfig();
        ASSERT_TRUE(app.FramesUntilInRealTime(Answered)) << failure.answer;
        EXPECT_EQ(OnlineConfigMgr::Instance().CupRankOpenNo, 4) << failure.answer;
        EXPECT_TRUE(OnlineConfigMgr::Instance().CupRankForceClose) << failure.answer;
        const std::vector<std::string> errors = test::LoggedErrors();
        ASSERT_EQ(errors.size() - errorsBefore, failure.damaged ? 1u : 0u) << failure.answer;
        if (failure.damaged) {
            EXPECT_NE(errors.back().find(server.Url()), std::string::npos) << errors.back();
        }
        // The stamp was set when the request began: the next one waits its hour.
        OnlineConfigMgr::RequestServerConfig();
        EXPECT_TRUE(Answered());
    }
    EXPECT_EQ(server.Posts(), 4);
}

// A server that keeps its answer back is given up on by the client's own time-out: the record stays, and the next
// request, an hour on, is sent and heard.
TEST(OnlineConfig, ASlowServerTimesOutAndTheNextHourAsksAgain) {
    ConfigServer server;
    test::TestApp app({270, 480}, {{"onlineConfigServer", server.Url()}});
    SetNow(app, kStart);
    OnlineConfigMgr::Instance().MergeOpenNo = 3;
    server.Hold(true);
    server.Answer(200, R"({"data": {"configs": {"MergeOpenNo202501": 9}}})");
    OnlineConfigMgr::RequestServerConfig();
    // The client's time-out runs on game time, which the frames below pass in a moment: the request is on the
    // server first, however slow the machine.
    for (int i = 0; i < 5000 && server.Posts() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(server.Posts(), 1);
    app.Seconds(9);
    EXPECT_FALSE(Answered()) << "still waiting";
    app.Seconds(1.5);
    ASSERT_TRUE(app.FramesUntil(Answered));
    EXPECT_EQ(OnlineConfigMgr::Instance().MergeOpenNo, 3);
    server.Hold(false);
    SetNow(app, kStart + OnlineConfigMgr::kQueryIntervalMs + 1);
    OnlineConfigMgr::RequestServerConfig();
    ASSERT_TRUE(app.FramesUntilInRealTime(Answered));
    EXPECT_EQ(OnlineConfigMgr::Instance().MergeOpenNo, 9);
    EXPECT_EQ(server.Posts(), 2);
}

TEST(OnlineConfig, NoServerToBeReachedLeavesTheLastAnswer) {
    test::TestApp app({270, 480}, {{"onlineConfigServer", "http://127.0.0.1:9/"}});
    SetNow(app, kStart);
    OnlineConfigMgr::Instance().MergeOpenNo = 3;
    OnlineConfigMgr::RequestServerConfig();
    ASSERT_TRUE(app.FramesUntilInRealTime(Answered, std::chrono::seconds(15)));
    EXPECT_EQ(OnlineConfigMgr::Instance().MergeOpenNo, 3);
}

}  // namespace
}  // namespace vr

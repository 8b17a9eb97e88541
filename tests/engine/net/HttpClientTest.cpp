/*
 * Runs the HTTP client against real loopback servers and checks what reaches the caller. A request
 * goes out on the client's worker, its answer is posted to the main-thread queue, and the callback
 * runs when the test drains that queue, so a test that never drains sees no answer. Time-outs
 * follow a clock moved by hand, while the waits in the tests use real time with a limit of 5 s.
 * Downloads are saved to an in-memory file system.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/storage/MemoryFileSystem.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace vr {
namespace {

using namespace std::chrono_literals;

// A monotonic clock the test moves by hand and the worker thread may read.
class SharedClock final : public MonotonicClock {
public:
    int64_t NowMs() const override { return ms_.load(); }
    void Advance(int64_t ms) { ms_ += ms; }

private:
    // Moves only through Advance, so a slow machine cannot bring on a time-out by itself.
    std::atomic<int64_t> ms_{0};
};

// A loopback server with one route per way an answer can go wrong.
class TestServer {
public:
    TestServer() {
        // The one route that counts its hits, so tests can show that a refused request was never
        // sent. Without an X-Player header the answer is "hi ".
        server_.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits_;
            res.set_content("hi " + req.get_header_value("X-Player"), "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("note"), "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Holds the answer back until Release, or for 5 s at most so that a failed test still
        // ends. The count goes up under the lock and wakes WaitForStall, and the wait gives the
        // lock up so that Release can take it.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++stalled_;
            stallChanged_.notify_all();
            stallChanged_.wait_for(lock, 5s, [&] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Promises 100 bytes and sends 5.
        server_.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("short", 5);
                // Returning false breaks the answer off with 95 of the promised bytes unsent.
                return false;
            });
        });
        // Sends as many bytes as "bytes" asks, in chunks, with no length said beforehand.
        server_.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoull(req.get_param_value("bytes"));
            res.set_chunked_content_provider("application/octet-stream",
                                             [total, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                 // Chunks are at most 1 MiB, and the last one is what
                                                 // remains: 2.5 MiB goes out as 1, 1 and 0.5.
                                                 const std::string chunk(std::min<size_t>(total - sent, 1 << 20), 'x');
                                                 if (!sink.write(chunk.data(), chunk.size())) return false;
                                                 sent += chunk.size();
                                                 if (sent == total) sink.done();
                                                 return true;
                                             });
        });
        // Announces four gigabytes and sends them for as long as anyone listens.
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // The value is a size_t before it is shifted, since 4 << 30 does not fit in a 32-bit
            // int.
            res.set_content_provider(size_t{4} << 30, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         const std::string chunk(1 << 20, 'x');
                                         // The write fails once the client has hung up, and the
                                         // false it returns ends the sending.
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        // The system picks a free port, so test runs side by side do not collide. Binding comes
        // before the thread starts, so the port is known by the time Url is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the accept loop has started is lost, and the join would then wait forever.
        for (int wait = 0; wait < 5000 && !server_.is_running(); ++wait) std::this_thread::sleep_for(1ms);
        if (!server_.is_running()) throw std::runtime_error("the test server did not start");
    }
    // Release comes first because a handler still held in the stalling route could delay the
    // shutdown by up to 5 s. The join then waits for the accept loop that stop() ends.
    ~TestServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Hits() const { return hits_; }
    // Waits (at most 5 s) until a request has reached the stalling route.
    bool WaitForStall() {
        // The count is tested before waiting, so a request that arrived earlier is noticed too.
        std::unique_lock lock(mutex_);
        return stallChanged_.wait_for(lock, 5s, [&] { return stalled_ > 0; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        // Stays set: later requests to the stalling route are answered at once.
        released_ = true;
        stallChanged_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Atomic because handlers count on the server's threads while the test reads.
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable stallChanged_;
    // This count and the flag below are guarded by mutex_.
    int stalled_ = 0;
    bool released_ = false;
};

// Answers any connection with bytes that are not HTTP, once.
class RubbishServer {
public:
    RubbishServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0, so bind picks a free one; getsockname then writes it back into
        // this same struct for Url to use.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            const char rubbish[] = "\x01\x02 certainly not HTTP \xff\xfe\r\n\r\n";
            // The size less one leaves out the string's closing zero. MSG_NOSIGNAL makes a send to
            // a closed connection return an error instead of raising a signal that would end the
            // test program.
            [[maybe_unused]] auto sent = ::send(client, rubbish, sizeof rubbish - 1, MSG_NOSIGNAL);
            ::close(client);
        });
    }
    // The shutdown wakes a thread still waiting in accept when nobody has connected. The
    // descriptor is closed after the join, so the thread never uses a number that may already
    // belong to something else.
    ~RubbishServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class HttpClientTest : public testing::Test {
protected:
    // Drains the queue until `done` holds, for at most 5 s of real time.
    template <typename Done>
    bool PumpUntil(Done done) {
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            queue_.Drain();
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Sends a request and waits for its answer.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client_.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        // ASSERT cannot be used in a function that returns a value. A request that gets no answer
        // is noted as a failure here, and the caller receives an empty response.
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }
    HttpResponse Fetch(const std::string& url) {
        HttpRequest request;
        request.url = url;
        return Fetch(std::move(request));
    }

    TestServer server_;
    MainThreadQueue queue_;
    SharedClock clock_;
    // Declared last and so destroyed first, while the queue and clock it was given still exist.
    // The server goes last of all.
    HttpClient client_{queue_, clock_};
};

TEST_F(HttpClientTest, GetsAndPostsWithHeadersFormsAndBodies) {
    HttpRequest get;
    get.url = server_.Url("/hello");
    get.headers = {{"X-Player", "Ada"}};
    HttpResponse hello = Fetch(get);
    EXPECT_TRUE(hello.Ok()) << hello.error;
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hi Ada");

    std::optional<HttpResponse> form;
    // The values hold '&', '=', '+', a space and a letter outside ASCII. Sent unescaped, '&' would
    // split the name in two and '+' would be read as a space.
    client_.PostForm(server_.Url("/form"), {{"name", "Zoë & co"}, {"note", "a=b c+d"}},
                     [&](const HttpResponse& r) { form = r; });
    ASSERT_TRUE(PumpUntil([&] { return form.has_value(); }));
    EXPECT_EQ(form->body, "Zoë & co|a=b c+d");

    HttpRequest raw;
    raw.method = HttpRequest::Method::Post;
    raw.url = server_.Url("/echo");
    raw.headers = {{"Content-Type", "application/json"}};
    raw.body = R"({"season":3})";
    EXPECT_EQ(Fetch(raw).body, R"(application/json|{"season":3})");

    // The redirect is followed to /hello, which greets nobody because no X-Player header was set.
    EXPECT_EQ(Fetch(server_.Url("/moved")).body, "hi ");
    HttpResponse missing = Fetch(server_.Url("/missing"));
    EXPECT_EQ(missing.status, 404);
    // A 404 is a complete answer from the server: the status tells of it and the error stays
    // empty, yet Ok() is false.
    EXPECT_TRUE(missing.error.empty());
    EXPECT_FALSE(missing.Ok());
}

TEST_F(HttpClientTest, AnswersComeOnlyThroughTheQueueOnTheDrainingThread) {
    std::optional<std::thread::id> calledOn;
    client_.Get(server_.Url("/hello"), [&](const HttpResponse&) { calledOn = std::this_thread::get_id(); });
    // The worker counts an answer in once it is in the queue.
    for (auto end = std::chrono::steady_clock::now() + 5s;
         client_.AnswersQueued() == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(client_.AnswersQueued(), 1u) << "the answer is in and waits for the next drain";
    ASSERT_EQ(queue_.Pending(), 1u);
    EXPECT_FALSE(calledOn);
    // A request counts as in flight until its callback has been run by a drain, not just until its
    // answer has come in.
    EXPECT_EQ(client_.InFlight(), 1u);
    queue_.Drain();
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(client_.InFlight(), 0u);
    EXPECT_EQ(client_.AnswersQueued(), 0u);
}

TEST_F(HttpClientTest, TimesOutOnItsMonotonicClock) {
    std::optional<HttpResponse> answer;
    client_.Get(
        server_.Url("/stall"), [&](const HttpResponse& r) { answer = r; }, 1000);
    // The request must be under way before the clock moves. If it began after the advance, its
    // limit would be counted from 999 and the last millisecond would not end it.
    ASSERT_TRUE(server_.WaitForStall());
    clock_.Advance(999);
    // Real time for the worker to end the request too early, if it were going to: 999 of the 1000
    // ms have passed on its clock.
    std::this_thread::sleep_for(50ms);
    queue_.Drain();
    EXPECT_FALSE(answer);
    clock_.Advance(1);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->Ok());
    EXPECT_NE(answer->error.find("timed out after 1000 ms"), std::string::npos) << answer->error;
    EXPECT_TRUE(answer->body.empty());
}

TEST_F(HttpClientTest, ACancelledRequestNeverAnswers) {
    int answers = 0;
    HttpHandle stalled = client_.Get(server_.Url("/stall"), [&](const HttpResponse&) { ++answers; });
    ASSERT_TRUE(server_.WaitForStall());
    // Cancelled while the server still holds the request. Releasing the route afterwards lets a
    // late answer set out for a request that nobody wants.
    client_.Cancel(stalled);
    server_.Release();

    // This one's answer is already waiting in the queue when it is cancelled.
    HttpHandle queued = client_.Get(server_.Url("/hello"), [&](const HttpResponse&) { ++answers; });
    for (auto end = std::chrono::steady_clock::now() + 5s;
         queue_.Pending() == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    // The queue is not drained before this, so the callback posted for the answer is still in it
    // and must do nothing when it runs.
    client_.Cancel(queued);
    client_.Cancel(queued);  // twice is harmless

    bool after = false;
    // Posted behind the cancelled answer, so by the time this one has run the queue has gone past
    // the other. The pause and last drain below catch a straggler from the stalled request.
    client_.Get(server_.Url("/hello"), [&](const HttpResponse&) { after = true; });
    ASSERT_TRUE(PumpUntil([&] { return after; }));
    std::this_thread::sleep_for(100ms);
    queue_.Drain();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(HttpClientTest, BrokenAnswersAreErrorsWithoutABody) {
    RubbishServer rubbish;
    // In order: an answer cut off in its body, bytes that are not HTTP, a port where no listener
    // is expected, a scheme that is not HTTP, and text that is no URL. The rubbish server takes
    // one connection, so its address can be listed just once.
    const std::string urls[] = {server_.Url("/truncated"), rubbish.Url(), "http://127.0.0.1:1/closed-port",
                                "file:///etc/hostname", "not a url"};
    for (const auto& url : urls) {
        HttpResponse answer = Fetch(url);
        EXPECT_FALSE(answer.Ok()) << url;
        EXPECT_FALSE(answer.error.empty()) << url;
        // For the truncated answer this means that the five bytes which did arrive are not handed
        // on.
        EXPECT_TRUE(answer.body.empty()) << url << ": " << answer.body;
    }
}

// However the answer comes, it may fill the bound and no more: past it the request fails with a logged error, as a
// broken answer does, and keeps nothing of what came.
TEST_F(HttpClientTest, AnAnswerPastTheSizeBoundFailsWithAnError) {
    test::ExpectLoggedErrors({"bytes; it is refused"});
    constexpr size_t kMax = HttpClient::kMaxAnswerBytes;
    // Exactly the bound is still accepted; one byte more, below, is not.
    HttpResponse full = Fetch(server_.Url("/sized?bytes=" + std::to_string(kMax)));
    EXPECT_TRUE(full.Ok()) << full.error;
    EXPECT_EQ(full.body.size(), kMax);

    // Counts the refusals logged so far. Messages add up over the test, so the loop compares the
    // count before and after each fetch and expects one more.
    auto refusals = [] {
        auto messages = test::LoggedMessages();
        return std::ranges::count_if(messages, [](const std::string& m) { return m.find("it is refused") != m.npos; });
    };
    // The first answer comes in chunks with no length given, so its size shows only as the bytes
    // arrive. The second announces 4 GiB in its header.
    for (const std::string& path : {"/sized?bytes=" + std::to_string(kMax + 1), std::string("/huge")}) {
        const auto before = refusals();
        HttpResponse answer = Fetch(server_.Url(path));
        EXPECT_FALSE(answer.Ok()) << path;
        EXPECT_NE(answer.error.find("the answer is larger than " + std::to_string(kMax) + " bytes"), std::string::npos)
            << path << ": " << answer.error;
        EXPECT_TRUE(answer.body.empty()) << path;
        EXPECT_EQ(refusals() - before, 1) << path;
    }
    // The client goes on serving.
    EXPECT_EQ(Fetch(server_.Url("/hello")).body, "hi ");
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldSmuggleLines) {
    HttpRequest request;
    request.url = server_.Url("/hello");
    // Written out as it stands, the line break would end X-Player and start a second header,
    // X-Admin. The hit count of 0 shows that the request is refused before it is sent.
    request.headers = {{"X-Player", "Ada\r\nX-Admin: 1"}};
    HttpResponse answer = Fetch(request);
    EXPECT_NE(answer.error.find("refused header"), std::string::npos);
    EXPECT_EQ(server_.Hits(), 0);
}

TEST_F(HttpClientTest, DownloadsSaveWholeAnswersOnlyAndUnderTheirFolder) {
    MemoryFileSystem fs;
    // Subfolders are refused unless a call allows them, and the refusals at the end of this test
    // rely on that default.
    auto download = [&](const std::string& path, const std::string& name, SubFolders sub = SubFolders::Refused) {
        HttpRequest request;
        request.url = server_.Url(path);
        std::optional<HttpResponse> answer;
        client_.Download(
            request, fs, "/data/modules", name, [&](const HttpResponse& r) { answer = r; }, sub);
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    };

    HttpResponse saved = download("/hello", "ui/hello.txt", SubFolders::Allowed);
    EXPECT_TRUE(saved.Ok()) << saved.error;
    EXPECT_EQ(saved.file, "/data/modules/ui/hello.txt");
    // The content went to the file, so the response carries the path and leaves the body empty.
    EXPECT_TRUE(saved.body.empty());
    EXPECT_EQ(fs.ReadFile("/data/modules/ui/hello.txt").data, "hi ");

    // Failures leave the saved file as it was.
    EXPECT_FALSE(download("/truncated", "ui/hello.txt", SubFolders::Allowed).Ok());
    EXPECT_FALSE(download("/missing", "ui/hello.txt", SubFolders::Allowed).Ok());
    // The download itself succeeds and the rename during the save fails. The error must be
    // reported, no file named, and the earlier content still be there.
    fs.FailNext(FsCall::Rename);
    HttpResponse unsaved = download("/hello", "ui/hello.txt", SubFolders::Allowed);
    EXPECT_NE(unsaved.error.find("cannot save the download"), std::string::npos) << unsaved.error;
    EXPECT_TRUE(unsaved.file.empty());
    EXPECT_EQ(fs.ReadFile("/data/modules/ui/hello.txt").data, "hi ");

    int hits = server_.Hits();
    // The first name climbs out of the folder and the second is absolute. The third was accepted
    // above and is refused here only because subfolders are not allowed in this call.
    for (const char* name : {"../escape.txt", "/etc/passwd", "ui/hello.txt"}) {
        HttpResponse refused = download("/hello", name);
        EXPECT_NE(refused.error.find("refused file name"), std::string::npos) << name;
    }
    // The names are turned down before a request goes out, so the server sees no new hits.
    EXPECT_EQ(server_.Hits(), hits);
    EXPECT_FALSE(fs.Exists("/data/escape.txt"));
}

TEST(HttpClient, DestroyingItDropsRequestsAndQueuedAnswers) {
    TestServer server;
    MainThreadQueue queue;
    SharedClock clock;
    // Declared outside the block, so the callbacks could still count here after the client is
    // gone.
    int answers = 0;
    {
        HttpClient client(queue, clock);
        client.Get(server.Url("/stall"), [&](const HttpResponse&) { ++answers; });
        client.Get(server.Url("/hello"), [&](const HttpResponse&) { ++answers; });
        ASSERT_TRUE(server.WaitForStall());
        for (auto end = std::chrono::steady_clock::now() + 5s;
             queue.Pending() == 0 && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        // One request is held at the server and the other's answer waits in the queue. The client
        // is destroyed at the end of this block in just that state.
        EXPECT_EQ(queue.Pending(), 1u);
    }
    server.Release();
    // The queue outlives the client and may still hold the posted answer. Draining it must neither
    // call the callback nor touch the destroyed client.
    queue.Drain();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace vr

// HTTP requests on a worker thread of their own, started with the first request. Answers come back on the main thread,
// through the MainThreadQueue, in a later frame; a cancelled request never answers. Send, Cancel and the destructor
// are for the main thread.
#pragma once
#include "engine/storage/DataFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vr {

class MainThreadQueue;
class MonotonicClock;
class FileSystem;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method : int32_t { Get, Post };
    static constexpr int64_t kDefaultTimeoutMs = 10'000;

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    // A POST sends these form fields, url-encoded, when there are any; otherwise `body` as it stands (name its type
    // in a Content-Type header).
    HttpFields form;
    std::string body;
    // From the moment the request is handed over, on the client's monotonic clock.
    int64_t timeoutMs = kDefaultTimeoutMs;
};

struct HttpResponse {
    int32_t status = 0;  // the HTTP status; 0 when no answer came
    std::string body;    // empty for a download, whose body went to `file`
    std::string error;   // empty when an answer came whole (and, for a download, was saved)
    std::string file;    // a download's saved path

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpHandle = uint64_t;  // 0 is no request

class HttpClient {
public:
    // The most an answer's body may hold, after decompression. The game's largest answers are files of a few
    // megabytes at most; a server that sends more is broken or hostile, and its answer fails before it can fill the
    // memory. A download is held whole before it is saved, so it is bounded alike.
    static constexpr size_t kMaxAnswerBytes = 32u << 20;

    // `clock` measures time-outs and is read on the worker thread, so it must be safe to read from any thread.
    HttpClient(MainThreadQueue& mainThread, const MonotonicClock& clock);
    // Drops every request and every answer not yet delivered.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Send(HttpRequest request, HttpCallback done);
    HttpHandle Get(std::string url, HttpCallback done, int64_t timeoutMs = HttpRequest::kDefaultTimeoutMs);
    HttpHandle PostForm(std::string url, HttpFields form, HttpCallback done,
                        int64_t timeoutMs = HttpRequest::kDefaultTimeoutMs);
    // Saves a successful (2xx) answer's body as `folder/name` with WriteFileAtomically, making missing sub-folders.
    // A name that SafeJoin refuses is answered with an error and nothing is fetched; a failed or partial answer
    // leaves any existing file as it was.
    HttpHandle Download(HttpRequest request, FileSystem& fs, const std::string& folder, const std::string& name,
                        HttpCallback done, SubFolders subFolders = SubFolders::Refused);

    // The request ends and its callback is dropped, even when its answer is already waiting in the queue.
    void Cancel(HttpHandle handle);
    // Requests whose callback has not yet run nor been cancelled.
    size_t InFlight() const;
    // Answers that have come in and wait in the main thread's queue for the next frame to deliver them. Safe to
    // read on the main thread while the worker adds to it.
    size_t AnswersQueued() const;

    struct Worker;
    struct Deliveries;

private:
    HttpHandle Start(HttpRequest request, HttpCallback done, FileSystem* fs, std::string path);
    // Answers with an error in a later frame, having sent nothing.
    HttpHandle Refuse(HttpCallback done, std::string error);

    MainThreadQueue& mainThread_;
    const MonotonicClock& clock_;
    std::shared_ptr<Deliveries> deliveries_;
    std::unique_ptr<Worker> worker_;  // made with the first request, which opens the HTTP library
    HttpHandle nextHandle_ = 1;
};

}  // namespace vr

#include "engine/net/HttpClient.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/SharedLibrary.h"
#include "engine/storage/FileSystem.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace vr {
namespace {

// How long the worker sleeps between looks at its clock while requests run (a time-out is noticed this late at
// most), and while there is nothing to do (a new request or a cancel wakes it at once).
constexpr int kBusyPollMs = 10;
constexpr int kIdlePollMs = 1000;
constexpr long kMaxRedirects = 5;

// libcurl, opened when the first request is sent: a game that is given no server's address never sends one, and its
// start-up need not load the library and the dozen network and security libraries it brings (some 5 ms of a
// launch's main thread), nor start the worker. The members are libcurl's functions without their prefix.
// clang-format off
#define VR_CURL_FUNCTIONS(X) \
    X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_escape) X(easy_strerror) \
    X(free) X(slist_append) X(slist_free_all) X(multi_init) X(multi_cleanup) X(multi_add_handle) \
    X(multi_remove_handle) X(multi_perform) X(multi_info_read) X(multi_poll) X(multi_wakeup)
// clang-format on

struct CurlLibrary {
#define VR_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    VR_CURL_FUNCTIONS(VR_CURL_POINTER)
#undef VR_CURL_POINTER
};

// The library under its run-time name (the package's soname), opened and started once; null, with the reason logged
// once, when that fails.
const CurlLibrary* OpenCurl() {
    static const CurlLibrary* const opened = []() -> const CurlLibrary* {
        static CurlLibrary library;
        const SharedLibrary opened("libcurl.so.4", "HTTP: the HTTP library cannot be opened");
        if (!opened.IsOpen()) return nullptr;
        bool found = true;
#define VR_CURL_FIND(name) found = opened.Find("curl_" #name, library.name) && found;
        VR_CURL_FUNCTIONS(VR_CURL_FIND)
#undef VR_CURL_FIND
        if (!found || library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("HTTP: the HTTP library cannot be started");
            return nullptr;
        }
        return &library;
    }();
    return opened;
}

// The library, for code that runs only once OpenCurl has opened it.
const CurlLibrary& Curl() { return *OpenCurl(); }

// A header that carries a line break would smuggle in headers of its own.
bool SafeHeader(const std::pair<std::string, std::string>& header) {
    auto clean = [](const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; };
    return !header.first.empty() && header.first.find(':') == std::string::npos && clean(header.first) &&
           clean(header.second);
}

struct Job {
    HttpHandle handle = 0;
    HttpRequest request;
    FileSystem* fs = nullptr;  // set for a download
    std::string path;
    int64_t deadlineMs = 0;
};

struct Transfer {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        Curl().slist_free_all(headers);
        Curl().easy_cleanup(easy);
    }
};

// An answer larger than the bound is stopped here, whether or not it said its length beforehand.
size_t AppendBody(char* data, size_t size, size_t count, void* transfer) {
    Transfer& t = *static_cast<Transfer*>(transfer);
    const size_t bytes = size * count;
    if (bytes > HttpClient::kMaxAnswerBytes - t.body.size()) {
        t.tooLarge = true;
        return 0;  // anything short of `bytes` ends the transfer
    }
    t.body.append(data, bytes);
    return bytes;
}

std::string FormText(CURL* easy, const HttpFields& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        char* n = Curl().easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = Curl().easy_escape(easy, value.data(), static_cast<int>(value.size()));
        if (!text.empty()) text += '&';
        text += fmt::format("{}={}", n ? n : "", v ? v : "");
        Curl().free(n);
        Curl().free(v);
    }
    return text;
}

}  // namespace

// The main thread's side: who waits for which answer. An answer whose request was cancelled finds nobody here.
struct HttpClient::Deliveries {
    std::unordered_map<HttpHandle, HttpCallback> waiting;
    // Answers handed to the main thread's queue and not yet delivered. The worker counts one in once it is in the
    // queue, so a count above 0 means that the next drain delivers it; a drain between the two may take it to -1.
    std::atomic<int64_t> queued{0};

    void Deliver(HttpHandle handle, const HttpResponse& response) {
        auto it = waiting.find(handle);
        if (it == waiting.end()) return;
        HttpCallback done = std::move(it->second);
        waiting.erase(it);
        done(response);
    }
};

void PostAnswer(MainThreadQueue& queue, std::weak_ptr<HttpClient::Deliveries> deliveries, HttpHandle handle,
                HttpResponse response) {
    std::weak_ptr<HttpClient::Deliveries> counted = deliveries;
    queue.Post([deliveries = std::move(deliveries), handle, response = std::move(response)] {
        if (auto live = deliveries.lock()) {
            --live->queued;
            live->Deliver(handle, response);
        }
    });
    if (auto live = counted.lock()) ++live->queued;
}

// The worker's side: runs the transfers with one multi handle, times them out and hands answers to the main thread.
struct HttpClient::Worker {
    Worker(MainThreadQueue& mainThread, const MonotonicClock& clock, std::weak_ptr<Deliveries> deliveries)
        : mainThread_(mainThread), clock_(clock), deliveries_(std::move(deliveries)), multi_(Curl().multi_init()) {
        if (!multi_) throw std::runtime_error("the HTTP library cannot make a transfer set");
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        Curl().multi_wakeup(multi_);
        thread_.join();
        Curl().multi_cleanup(multi_);
    }

    void Add(Job job) {
        job.deadlineMs = clock_.NowMs() + job.request.timeoutMs;
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(job));
        }
        Curl().multi_wakeup(multi_);
    }

    void Cancel(HttpHandle handle) {
        {
            std::lock_guard lock(mutex_);
            cancelled_.push_back(handle);
        }
        Curl().multi_wakeup(multi_);
    }

private:
    void Run() {
        while (true) {
            std::vector<Job> jobs;
            std::vector<HttpHandle> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                jobs.swap(incoming_);
                cancels.swap(cancelled_);
            }
            for (HttpHandle handle : cancels) Drop(handle);
            for (Job& job : jobs) Begin(std::move(job));
            int running = 0;
            Curl().multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = Curl().multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* transfer = nullptr;
                Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                Finish(transfer->job.handle, message->data.result, {});
            }
            TimeOut();
            Curl().multi_poll(multi_, nullptr, 0, active_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
        }
        while (!active_.empty()) Drop(active_.begin()->first);
    }

    void Begin(Job job) {
        auto transfer = std::make_unique<Transfer>();
        transfer->easy = Curl().easy_init();
        transfer->job = std::move(job);
        Transfer& t = *transfer;
        const HttpRequest& request = t.job.request;
        CURL* easy = t.easy;
        if (!easy) {
            Answer(t.job, HttpResponse{0, {}, "the HTTP library is out of memory", {}});
            return;
        }
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        // Refuses at once an answer that announces a length past the bound.
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxAnswerBytes));
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, &t);
        for (const auto& header : request.headers)
            t.headers = Curl().slist_append(t.headers, fmt::format("{}: {}", header.first, header.second).c_str());
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
        if (request.method == HttpRequest::Method::Post) {
            std::string body = request.form.empty() ? request.body : FormText(easy, request.form);
            Curl().easy_setopt(easy, CURLOPT_POST, 1L);
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
        if (Curl().multi_add_handle(multi_, easy) != CURLM_OK) {
            Answer(t.job, HttpResponse{0, {}, "the HTTP library cannot start the request", {}});
            return;
        }
        HttpHandle handle = t.job.handle;
        active_[handle] = std::move(transfer);
    }

    void TimeOut() {
        int64_t now = clock_.NowMs();
        std::vector<HttpHandle> late;
        for (const auto& [handle, transfer] : active_)
            if (now >= transfer->job.deadlineMs) late.push_back(handle);
        for (HttpHandle handle : late)
            Finish(handle, CURLE_OPERATION_TIMEDOUT,
                   fmt::format("timed out after {} ms", active_[handle]->job.request.timeoutMs));
    }

    // Ends a transfer without an answer.
    void Drop(HttpHandle handle) {
        auto it = active_.find(handle);
        if (it == active_.end()) return;
        Curl().multi_remove_handle(multi_, it->second->easy);
        active_.erase(it);
    }

    void Finish(HttpHandle handle, CURLcode code, std::string error) {
        auto it = active_.find(handle);
        if (it == active_.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        active_.erase(it);
        Curl().multi_remove_handle(multi_, transfer->easy);

        HttpResponse response;
        long status = 0;
        Curl().easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int32_t>(status);
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error = fmt::format("the answer is larger than {} bytes", HttpClient::kMaxAnswerBytes);
            Log::Error("HTTP {}: {}; it is refused", transfer->job.request.url, error);
        }
        if (code != CURLE_OK && error.empty())
            error = transfer->error[0] ? transfer->error : Curl().easy_strerror(code);
        response.error = std::move(error);
        // A partial body is no answer: nobody should mistake it for one.
        if (response.error.empty()) response.body = std::move(transfer->body);
        if (transfer->job.fs && response.Ok()) Save(*transfer->job.fs, transfer->job.path, response);
        Answer(transfer->job, std::move(response));
    }

    static void Save(FileSystem& fs, const std::string& path, HttpResponse& response) {
        FsStatus saved = fs.MakeFolders(ParentFolder(path));
        if (saved) saved = WriteFileAtomically(fs, path, response.body);
        response.body.clear();
        if (!saved) {
            response.error = "cannot save the download: " + saved.error();
            return;
        }
        response.file = path;
    }

    void Answer(const Job& job, HttpResponse response) {
        if (!response.error.empty()) Log::Debug("HTTP {}: {}", job.request.url, response.error);
        PostAnswer(mainThread_, deliveries_, job.handle, std::move(response));
    }

    MainThreadQueue& mainThread_;
    const MonotonicClock& clock_;
    std::weak_ptr<Deliveries> deliveries_;
    CURLM* multi_;
    std::mutex mutex_;
    std::vector<Job> incoming_;
    std::vector<HttpHandle> cancelled_;
    bool stop_ = false;
    std::map<HttpHandle, std::unique_ptr<Transfer>> active_;  // worker thread only
    std::thread thread_;
};

HttpClient::HttpClient(MainThreadQueue& mainThread, const MonotonicClock& clock)
    : mainThread_(mainThread), clock_(clock), deliveries_(std::make_shared<Deliveries>()) {}

HttpClient::~HttpClient() {
    deliveries_->waiting.clear();
    worker_.reset();
}

HttpHandle HttpClient::Start(HttpRequest request, HttpCallback done, FileSystem* fs, std::string path) {
    for (const auto& header : request.headers)
        if (!SafeHeader(header)) return Refuse(std::move(done), "refused header \"" + header.first + "\"");
    if (!worker_) {
        if (!OpenCurl()) return Refuse(std::move(done), "the HTTP library cannot be opened");
        worker_ = std::make_unique<Worker>(mainThread_, clock_, deliveries_);
    }
    HttpHandle handle = nextHandle_++;
    deliveries_->waiting[handle] = std::move(done);
    worker_->Add(Job{handle, std::move(request), fs, std::move(path)});
    return handle;
}

HttpHandle HttpClient::Refuse(HttpCallback done, std::string error) {
    HttpHandle handle = nextHandle_++;
    deliveries_->waiting[handle] = std::move(done);
    PostAnswer(mainThread_, deliveries_, handle, HttpResponse{0, {}, std::move(error), {}});
    return handle;
}

HttpHandle HttpClient::Send(HttpRequest request, HttpCallback done) {
    return Start(std::move(request), std::move(done), nullptr, {});
}

HttpHandle HttpClient::Get(std::string url, HttpCallback done, int64_t timeoutMs) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutMs = timeoutMs;
    return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::PostForm(std::string url, HttpFields form, HttpCallback done, int64_t timeoutMs) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    request.timeoutMs = timeoutMs;
    return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::Download(HttpRequest request, FileSystem& fs, const std::string& folder, const std::string& name,
                                HttpCallback done, SubFolders subFolders) {
    std::optional<std::string> path = SafeJoin(folder, name, subFolders);
    if (path) return Start(std::move(request), std::move(done), &fs, std::move(*path));
    return Refuse(std::move(done), "refused file name \"" + name + "\"");
}

void HttpClient::Cancel(HttpHandle handle) {
    if (deliveries_->waiting.erase(handle) == 0 || !worker_) return;
    worker_->Cancel(handle);
}

size_t HttpClient::InFlight() const { return deliveries_->waiting.size(); }

size_t HttpClient::AnswersQueued() const {
    return static_cast<size_t>(std::max<int64_t>(0, deliveries_->queued.load()));
}

}  // namespace vr

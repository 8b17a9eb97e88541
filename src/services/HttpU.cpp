/*
 * Sends a form-encoded request through the engine's HTTP client and turns each outcome into a
 * callback of a success flag and a text. The text is the response body on success and a reason on
 * failure. Failures go straight to the callback, while a good answer passes through Deliver, which
 * also catches what the callback throws while reading it.
 */
#include "services/HttpU.h"

#include "core/CoreState.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

#include <exception>
#include <map>

namespace vr {

namespace {

// A server that cannot be reached is warned of: the game plays on without it, as it must offline.
void LogException(const std::string& message, const std::string& url, const std::string& body) {
    Log::Warn("Request Exception. Error: {}. URL: {}{}", message, url, body);
}

}  // namespace

void HttpU::SendRequest(const std::string& url, const std::string& body, Answered callback, const std::string& method) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) {
        LogException("no network client", url, body);
        return callback(false, "no network client");
    }
    HttpRequest request;
    // The comparison is exact: anything but "GET", "get" included, goes out as a POST.
    request.method = method == "GET" ? HttpRequest::Method::Get : HttpRequest::Method::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = body;
    if constexpr (DebugMgr::IsDevMode()) Log::Info("Request: {} {}", url, body);
    // The handler holds its own copies of the address and body, since the caller's references may
    // be gone when the answer comes.
    engine->Http().Send(std::move(request), [url, body, callback = std::move(callback)](const HttpResponse& response) {
        if (!response.error.empty()) {
            LogException(response.error, url, body);
            return callback(false, response.error);
        }
        // Only 200 to 299 succeeds: 204 passes, while 304 fails and, having no entry in ReasonOf,
        // is reported as "Status 304".
        if (response.status < 200 || response.status >= 300) {
            Log::Warn("Request Failed. Status Code: {}. URL: {}{}", response.status, url, body);
            return callback(false, ReasonOf(response.status));
        }
        if constexpr (DebugMgr::IsDevMode()) Log::Info("Response: {} {}", url, response.body);
        Deliver(url, body, callback, true, response.body);
    });
}

void HttpU::Deliver(const std::string& url, const std::string& body, const Answered& callback, bool success,
                    const std::string& text) {
    try {
        // A callback that throws here is run a second time with false, so it must bear being
        // called twice for one request. An exception from that second call is not caught here.
        callback(success, text);
    } catch (const std::exception& failure) {
        // The answer came but could not be read: a damaged answer, which is an error, named by its server.
        Log::Error("Request Exception. Error: {}. URL: {}{}", failure.what(), url, body);
        callback(false, failure.what());
    }
}

std::string HttpU::ReasonOf(int status) {
    static const std::map<int, std::string> kReasons = {
        {400, "Bad Request"},         {401, "Unauthorized"},          {403, "Forbidden"},
        {404, "Not Found"},           {405, "Method Not Allowed"},    {408, "Request Timeout"},
        {429, "Too Many Requests"},   {500, "Internal Server Error"}, {502, "Bad Gateway"},
        {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
    auto found = kReasons.find(status);
    return found != kReasons.end() ? found->second : "Status " + std::to_string(status);
}

}  // namespace vr

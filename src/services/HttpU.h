// One request to a server with a text body, answered on the main thread with a success flag and a text: the
// answer's body, or why there is none. A failure inside the answer's own handling is reported to it as a failure.
#pragma once
#include <functional>
#include <string>

namespace vr {

struct HttpU {
    using Answered = std::function<void(bool success, const std::string& text)>;

    // Sends `body` as UTF-8 form text ("application/x-www-form-urlencoded") with `method` ("POST" or "GET").
    static void SendRequest(const std::string& url, const std::string& body, Answered callback,
                            const std::string& method);
    // Hands an answer to `callback`; should the callback fail (an answer it cannot read), logs the error and calls it
    // again with (false, why).
    static void Deliver(const std::string& url, const std::string& body, const Answered& callback, bool success,
                        const std::string& text);
    // The reason phrase of an HTTP status, as servers send it.
    static std::string ReasonOf(int status);
};

}  // namespace vr

#include "backends/ConfigServer.h"

#include "backends/ServiceThread.h"

namespace vr {

void LocalConfigServer::Post(const std::string& body, Answered answered) {
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        lastBody_ = body;
    }
    thread_.After(latencyMs_, [this, answered = std::move(answered)] {
        bool ok = false;
        std::string text;
        {
            std::lock_guard lock(mutex_);
            ok = !failing_;
            text = ok ? answer_ : "the configuration server cannot be reached";
        }
        thread_.Answer([answered, ok, text] { answered(ok, text); });
    });
}

void LocalConfigServer::SetAnswer(std::string text) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(text);
}

void LocalConfigServer::SetFailing(bool failing) {
    std::lock_guard lock(mutex_);
    failing_ = failing;
}

int LocalConfigServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalConfigServer::LastBody() const {
    std::lock_guard lock(mutex_);
    return lastBody_;
}

}  // namespace vr

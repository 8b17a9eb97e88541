// A question that a foundation class asks of a folder built on it, without naming that folder. The folder that knows
// the answer registers a function for it from its own .cpp, at static initialisation (VR_ANSWER), so that core/
// depends on no feature and adding a feature edits only its own folder. While nothing is registered the asker's
// fallback stands. Answers are registered before main and never change after, so they are read without a lock.
#pragma once
#include <utility>
#include <vector>

namespace vr {

template <typename Signature>
class Answer;

template <typename R, typename... Args>
class Answer<R(Args...)> {
public:
    using Function = R (*)(Args...);

    bool Register(Function function) {
        function_ = function;
        return true;
    }
    bool IsRegistered() const { return function_ != nullptr; }
    // The registered answer, or fallback while there is none.
    R Ask(R fallback, Args... args) const {
        return function_ ? function_(std::forward<Args>(args)...) : std::move(fallback);
    }

private:
    Function function_ = nullptr;
};

// News that a foundation class passes on to whoever registered to hear it; nothing happens while no one has.
template <typename... Args>
class Answer<void(Args...)> {
public:
    using Function = void (*)(Args...);

    bool Register(Function function) {
        function_ = function;
        return true;
    }
    bool IsRegistered() const { return function_ != nullptr; }
    void Tell(Args... args) const {
        if (function_) function_(std::forward<Args>(args)...);
    }

private:
    Function function_ = nullptr;
};

// The same question asked about one of several keys (a module, an activity), each key answered by its own folder.
template <typename Key, typename Signature>
class AnswerBy;

template <typename Key, typename R, typename... Args>
class AnswerBy<Key, R(Args...)> {
public:
    using Function = R (*)(Args...);

    // A second registration for a key replaces the first.
    bool Register(Key key, Function function) {
        for (auto& [known, answer] : entries_) {
            if (known != key) continue;
            answer = function;
            return true;
        }
        entries_.emplace_back(key, function);
        return true;
    }
    bool IsRegistered(Key key) const { return Find(key) != nullptr; }

    R Ask(Key key, R fallback, Args... args) const {
        Function function = Find(key);
        return function ? function(std::forward<Args>(args)...) : std::move(fallback);
    }

private:
    Function Find(Key key) const {
        for (const auto& [known, answer] : entries_)
            if (known == key) return answer;
        return nullptr;
    }

    std::vector<std::pair<Key, Function>> entries_;
};

}  // namespace vr

// Registers an answer at static initialisation: VR_ANSWER(ScreenU::BannerLayout(), &ADU::IsMatchAdShowEnv_Banner), or
// with a key first for an AnswerBy.
#define VR_ANSWER(question, ...)                                                                           \
    namespace {                                                                                            \
    [[maybe_unused]] const bool VR_ANSWER_NAME(kAnswered, __COUNTER__) = (question).Register(__VA_ARGS__); \
    }
#define VR_ANSWER_NAME(prefix, counter) VR_ANSWER_NAME_IMPL(prefix, counter)
#define VR_ANSWER_NAME_IMPL(prefix, counter) prefix##counter

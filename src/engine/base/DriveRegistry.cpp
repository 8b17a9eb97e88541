/*
 * Keeps what features register in one process-wide set of maps, keyed by name, and answers the
 * driver's questions by looking up or walking them. Steps and commands are handed back as pointers
 * to the stored functions for the caller to run, while state providers, busy checks and showcase
 * callbacks are called here. Nothing here takes a lock, so registration and queries belong on one
 * thread.
 */
#include "engine/base/DriveRegistry.h"

#include "engine/base/OrderedMap.h"

namespace vr {
namespace {

struct Registry {
    struct Step {
        std::string usage;
        DriveRegistry::Step run;
        DriveRegistry::StepReady ready;
    };
    OrderedMap<std::string, Step> steps;
    OrderedMap<std::string, std::function<void(JsonValue)>> state;
    OrderedMap<std::string, std::function<bool()>> busy;
    OrderedMap<std::string, std::pair<std::string, DriveRegistry::Command>> commands;
    OrderedMap<std::string, DriveRegistry::Showcase> showcases;
};

Registry& R() {
    // Built on the first call, so a registration made during another file's static initialization
    // finds the maps ready, whatever order the files initialize in.
    static Registry registry;
    return registry;
}

}  // namespace

void DriveRegistry::RegisterStep(const std::string& name, std::string usage, Step step, StepReady ready) {
    R().steps.Set(name, {std::move(usage), std::move(step), std::move(ready)});
}

const DriveRegistry::Step* DriveRegistry::FindStep(std::string_view name) {
    auto* entry = R().steps.Find(std::string(name));
    return entry ? &entry->run : nullptr;
}

const DriveRegistry::StepReady* DriveRegistry::ReadyOf(std::string_view name) {
    auto* entry = R().steps.Find(std::string(name));
    // An empty function counts as no condition, so a caller that gets a pointer can call it
    // without testing it.
    return entry && entry->ready ? &entry->ready : nullptr;
}

std::vector<std::pair<std::string, std::string>> DriveRegistry::Steps() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, entry] : R().steps) out.emplace_back(name, entry.usage);
    return out;
}

void DriveRegistry::RegisterState(const std::string& name, std::function<void(JsonValue)> provider) {
    R().state.Set(name, std::move(provider));
}

Json DriveRegistry::State() {
    Json state = Json::Object();
    // Providers share one object, so two of them should not write the same member name. A provider
    // must not be empty: it is called untested, unlike the busy checks.
    for (const auto& [name, provider] : R().state) provider(state);
    return state;
}

Json DriveRegistry::State(std::initializer_list<std::string_view> pieces) {
    Json state = Json::Object();
    for (std::string_view piece : pieces)
        if (const auto* provider = R().state.Find(std::string(piece))) (*provider)(state);
    return state;
}

void DriveRegistry::RegisterBusy(const std::string& name, std::function<bool()> busy) {
    R().busy.Set(name, std::move(busy));
}

std::vector<std::string> DriveRegistry::Busy() {
    std::vector<std::string> out;
    for (const auto& [name, busy] : R().busy)
        if (busy && busy()) out.push_back(name);
    return out;
}

bool DriveRegistry::AnyBusy() {
    for (const auto& [name, busy] : R().busy)
        if (busy && busy()) return true;
    return false;
}

void DriveRegistry::RegisterShowcase(const std::string& name, Showcase showcase) {
    R().showcases.Set(name, std::move(showcase));
}

const DriveRegistry::Showcase* DriveRegistry::OpenShowcase(const std::string& address, double& wait) {
    // The first pass asks the ordinary showcases and the second the fallbacks, so a fallback
    // registered first still cannot take a template that an ordinary one wants.
    for (const bool fallbacks : {false, true})
        for (const auto& [name, showcase] : R().showcases) {
            if (!showcase.open || showcase.fallback != fallbacks) continue;
            // The optional is tested, not the number in it: an answer of 0.0 seconds still takes
            // the template. wait is written just in that case, so it keeps the caller's value when
            // null is returned.
            if (auto seconds = showcase.open(address)) {
                wait = *seconds;
                return &showcase;
            }
        }
    return nullptr;
}

std::string DriveRegistry::ShowcaseLevel(const std::string& address) {
    // Fallbacks are not held back here as they are in OpenShowcase; the first non-empty level
    // wins.
    for (const auto& [name, showcase] : R().showcases)
        if (showcase.level)
            if (std::string level = showcase.level(address); !level.empty()) return level;
    return {};
}

void DriveRegistry::RegisterCommand(const std::string& name, std::string usage, Command command) {
    R().commands.Set(name, {std::move(usage), std::move(command)});
}

const DriveRegistry::Command* DriveRegistry::FindCommand(std::string_view name) {
    auto* entry = R().commands.Find(std::string(name));
    return entry ? &entry->second : nullptr;
}

std::vector<std::pair<std::string, std::string>> DriveRegistry::Commands() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, entry] : R().commands) out.emplace_back(name, entry.first);
    return out;
}

}  // namespace vr

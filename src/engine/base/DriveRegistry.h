// What the test driver can ask of the game beyond the engine: script steps, pieces of the `state` line, and the
// conditions that keep `settle` waiting. Features register their own at start-up, so the driver lists nothing.
#pragma once
#include "engine/base/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class DriveRegistry {
public:
    // A step gets the words after its name; it returns false with a message on failure.
    using Step = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // Frames the step needs before the next one runs (0: none). Queried after the step ran.
    using StepWait = std::function<bool()>;

    static void RegisterStep(std::string name, std::string usage, Step step);
    static const Step* FindStep(std::string_view name);
    static std::vector<std::pair<std::string, std::string>> Steps();  // name, usage

    // Adds members to the `state` line: the provider writes into the object it is given.
    static void RegisterState(std::string name, std::function<void(JsonValue state)> provider);
    static Json State();

    // `settle` runs frames until none of these answers true.
    static void RegisterBusy(std::string name, std::function<bool()> busy);
    // The names of what is busy now.
    static std::vector<std::string> Busy();

    // Long commands besides `script` (soak, monkey, bench...): they get the command line after their name and
    // return the process's exit code.
    using Command = std::function<int(const std::vector<std::string>& args)>;
    static void RegisterCommand(std::string name, std::string usage, Command command);
    static const Command* FindCommand(std::string_view name);
    static std::vector<std::pair<std::string, std::string>> Commands();  // name, usage
};

}  // namespace vr

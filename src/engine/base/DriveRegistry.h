// What the test driver can ask of the game beyond the engine: script steps, pieces of the `state` line, and the
// conditions that keep `settle` waiting. Features register their own at start-up, so the driver lists nothing.
#pragma once
#include "engine/base/Json.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class DriveRegistry {
public:
    // A step gets the words after its name; it returns false with a message on failure.
    using Step = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // What a step waits for before it runs (the launch being over, say): the driver plays frames until it holds.
    using StepReady = std::function<bool()>;

    static void RegisterStep(const std::string& name, std::string usage, Step step, StepReady ready = {});
    static const Step* FindStep(std::string_view name);
    // What the step waits for; null when it runs at once.
    static const StepReady* ReadyOf(std::string_view name);
    static std::vector<std::pair<std::string, std::string>> Steps();  // name, usage

    // Adds members to the `state` line: the provider writes into the object it is given.
    static void RegisterState(const std::string& name, std::function<void(JsonValue state)> provider);
    static Json State();
    // Only the named pieces of the line, for a caller that waits on one of them every frame: the rest (the board,
    // the save) are not made.
    static Json State(std::initializer_list<std::string_view> pieces);

    // `settle` runs frames until none of these answers true.
    static void RegisterBusy(const std::string& name, std::function<bool()> busy);
    // The names of what is busy now.
    static std::vector<std::string> Busy();
    // Whether anything is busy now: what `settle` asks every frame, answered at the first that is.
    static bool AnyBusy();

    // How the gallery pictures a template the way the game shows it (a window opened by its manager over its dim,
    // say). `open` answers the seconds to wait before the picture when it took the template, nothing otherwise;
    // `close` puts away what it opened. Templates that no showcase takes are pictured alone.
    // With settlesAlone the wait is ignored: the picture is taken as that of a template alone, after the same
    // settling frames and with none after it, so that the gallery's clock reads the same for every later picture.
    // A fallback (the plain opening of every window, say) is asked only when no other showcase takes the template.
    // `level` names the level that a template is only ever seen in (a level's windows over its board, a piece that
    // its level builds): a level number or a level file's address, which the gallery plays before `open` is asked
    // and leaves for the main screen once a template wants none; empty for a template seen anywhere.
    struct Showcase {
        std::function<std::optional<double>(const std::string& address)> open;
        std::function<void()> close;
        bool settlesAlone = false;
        bool fallback = false;
        std::function<std::string(const std::string& address)> level;
    };
    static void RegisterShowcase(const std::string& name, Showcase showcase);
    // For a showcase's table of templates shown in a level, each row with an `address` and a `level`: the row of
    // a template, or null, and the level it names (empty when the table does not hold the template).
    template <typename Row, size_t N>
    static const Row* RowOf(const std::array<Row, N>& rows, std::string_view address) {
        for (const Row& row : rows)
            if (row.address == address) return &row;
        return nullptr;
    }
    template <typename Row, size_t N>
    static std::string LevelOfRow(const std::array<Row, N>& rows, std::string_view address) {
        const Row* row = RowOf(rows, address);
        return row ? std::string(row->level) : std::string();
    }
    // The level that the first showcase naming one wants the template shown in; empty when none does.
    static std::string ShowcaseLevel(const std::string& address);
    // The first showcase that takes the template, the fallbacks last, with its wait; null when none does.
    static const Showcase* OpenShowcase(const std::string& address, double& wait);

    // Long commands besides `script` (soak, monkey...): they get the command line after their name and
    // return the process's exit code.
    using Command = std::function<int(const std::vector<std::string>& args)>;
    static void RegisterCommand(const std::string& name, std::string usage, Command command);
    static const Command* FindCommand(std::string_view name);
    static std::vector<std::pair<std::string, std::string>> Commands();  // name, usage
};

}  // namespace vr

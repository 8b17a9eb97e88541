// velvetrow-cloud-load: many players on one PostgreSQL cloud server, each saving and listening as the game does (its
// document merged at the end of every level, a sign-in now and then that finds the account by its sign-in id and
// listens to it again), with the server killed once on the way. It fails when a save that the store answered as done
// is missing from the server, when a document or a listener goes back to an older save, or when a listener has not
// heard its player's last save once the players stop; it prints the saves a second and the spread of a save's time.
//
//   velvetrow-cloud-load --players 2000 --minutes 10
//
// Without --connection it starts a server of its own on loopback in a scratch folder, as the store's tests do.
#include "backends/PostgresCloudStore.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/PostgresServer.h"

namespace vr {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kCollection = "/UserData";
// A JSON pointer into the saved document. It must match the names that Document writes, or a
// sign-in finds nobody.
constexpr const char* kSocialPointer = "/Player/A_AccountSocialTypeId";

// Defaults of the command line. Times are in seconds except the run's length, and levelSeconds and
// signInEvery are means of random draws, not fixed steps.
struct Options {
    int players = 2000;
    int installs = 0;  // 0: one an install, as the game has
    double minutes = 10;
    double levelSeconds = 60;
    double signInEvery = 10;  // levels between sign-ins, on average
    int docBytes = 3000;
    double killAt = 0.5;  // of the run's length; below 0, no kill
    double downSeconds = 5;
    double settleSeconds = 30;
    std::string connection;
    uint32_t seed = 1;
};

// What one player has sent, what the store said was done, and what its listener heard, by save number.
struct Player {
    std::string id;
    std::string social;
    size_t install = 0;
    Clock::time_point nextAction{};
    bool busy = false;  // a save or a sign-in is under way: the game does one at a time
    // Number of the last save started, whether it succeeded or not. A failed save uses up its
    // number, so the numbers that were done can have gaps.
    int64_t sent = 0;
    // Highest save the store answered as done. The server may hold a later one, since a save
    // reported as failed can still have been written; the checks therefore fault only on a lower
    // number.
    int64_t acked = 0;
    // Copy of acked taken just before the kill, to tell a loss across the kill from a later one.
    int64_t ackedBeforeKill = 0;
    // Highest save any of this player's listeners reported. It starts below 0 because a document
    // without a save number counts as 0, and a first report of 0 is no step back.
    int64_t heard = -1;
    // Handle of the current listener; 0 means none.
    int64_t listener = 0;
    std::optional<Clock::time_point> caughtUp;  // first save done after the server came back
};

struct Figures {
    std::vector<double> saveMs;
    std::vector<double> signInMs;
    int64_t saves = 0;
    int64_t failedSaves = 0;
    int64_t signIns = 0;
    int64_t failedSignIns = 0;
    int64_t heardReports = 0;
    std::vector<std::string> faults;
    // Prints only the first 50 faults but keeps them all, so the count in the report and the exit
    // status are still right when a run goes badly wrong.
    void Fault(std::string what) {
        if (faults.size() < 50) std::fprintf(stderr, "fault: %s\n", what.c_str());
        faults.push_back(std::move(what));
    }
};

// A document without the field counts as save 0, below the first real save, which is 1.
int64_t SaveNumber(JsonValue document) { return document["Player"]["saveNo"].Int().value_or(0); }

// Takes a copy, because sorting must not reorder the caller's samples. The position is cut down to
// a whole index with no interpolation: for 200 samples a share of 0.99 gives 197.01, so the value
// at index 197. No samples give 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Drives all players from one loop. Each store is given the same queue, and the loops that wait
// for answers drain it, so a loop that stopped draining would wait for nothing. A player that is
// not busy and is due either saves or signs in; the answer clears busy and sets its next time. One
// extra thread stops and restarts the server meanwhile. After the loop come Settle, Check and
// Report, in that order, since each relies on what the one before has gathered.
class LoadRun {
public:
    explicit LoadRun(const Options& options) : options_(options), random_(options.seed) {}

    int Run() {
        std::unique_ptr<test::PostgresServer> server;
        std::string connection = options_.connection;
        if (connection.empty()) {
            // Two connections an install, and room for the checks.
            const int installs = Installs();
            // The limit follows the number of stores: 2000 installs ask for 4020 connections.
            server = std::make_unique<test::PostgresServer>(
                fmt::format("-c max_connections={} -c shared_buffers=128MB", 2 * installs + 20));
            if (!server->Available()) {
                std::fprintf(stderr, "no PostgreSQL server can be had here: %s\n", server->Why().c_str());
                return 2;
            }
            connection = server->Connection();
        }
        // The stores say each lost connection and failed call; the run counts them itself.
        Log::SetMinimumLevel(LogLevel::Error);
        for (int i = 0; i < Installs(); ++i)
            stores_.push_back(std::make_unique<PostgresCloudStore>(connection, queue_));
        MakePlayers();
        const auto length =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.minutes * 60));
        start_ = Clock::now();
        const Clock::time_point end = start_ + length;
        // Stays empty for a server named by --connection: only one that this run started is ever
        // stopped. With the defaults the kill falls at 0.5 * 600 s = 300 s.
        std::optional<Clock::time_point> killAt;
        if (server && options_.killAt >= 0)
            killAt = start_ + std::chrono::duration_cast<Clock::duration>(length * options_.killAt);
        std::thread killer;
        Clock::time_point nextReport = start_ + 10s;
        while (Clock::now() < end) {
            const Clock::time_point now = Clock::now();
            if (killAt && now >= *killAt) {
                // Cleared so that the kill happens once. The copies of acked are made before the
                // thread starts, so they hold only saves that were answered before the server went
                // down.
                killAt.reset();
                for (Player& player : players_) player.ackedBeforeKill = player.acked;
                // Runs beside the loop because it sleeps while the server is down, and the players
                // must go on trying to save during that time.
                killer = std::thread([this, &server] { KillServer(*server); });
            }
            for (Player& player : players_)
                if (!player.busy && now >= player.nextAction) Act(player);
            queue_.Drain();
            if (now >= nextReport) {
                Progress();
                // Steps from the planned time and not from now, so a slow pass does not push later
                // reports back.
                nextReport += 10s;
            }
            std::this_thread::sleep_for(1ms);
        }
        // The run may end while the server is still down. Waiting here lets Settle's time start
        // only once the restart is over, and the thread uses the local server, so it must finish
        // before Run returns.
        if (killer.joinable()) killer.join();
        Settle();
        Check();
        return Report();
    }

private:
    // Empty until the restarted server is up, and for good when there was no kill or the restart
    // failed. The atomic is read once, so the test and the result use the same value.
    std::optional<Clock::time_point> RestartedAt() const {
        const int64_t ns = restartedNs_;
        if (ns < 0) return std::nullopt;
        return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns));
    }

    // More installs than players would leave stores idle, so the number is capped: 50 installs for
    // 2000 players gives 50, and 0 gives 2000.
    int Installs() const {
        return options_.installs > 0 ? std::min(options_.installs, options_.players) : options_.players;
    }

    void MakePlayers() {
        std::uniform_real_distribution<double> first(0, options_.levelSeconds);
        for (int i = 0; i < options_.players; ++i) {
            Player player;
            player.id = fmt::format("load-{:05}", i);
            player.social = fmt::format("social-{:05}", i);
            // Players are dealt out in turn: with 50 installs, player 53 shares store 3 with
            // player 3.
            player.install = static_cast<size_t>(i) % stores_.size();
            player.nextAction = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(first(random_)));
            players_.push_back(std::move(player));
        }
        // Every player signs in first, finding nothing, and listens to the document that its first save makes.
        for (Player& player : players_) SignIn(player);
    }

    PostgresCloudStore& StoreOf(const Player& player) { return *stores_[player.install]; }
    // Works from the element's address, so it needs a reference into players_ itself; a copy of a
    // player would give a meaningless index.
    size_t IndexOf(const Player& player) const { return static_cast<size_t>(&player - players_.data()); }

    // Exponential waits make the players act independently and not in step. With 2000 players and
    // a mean of 60 s that is about 33 actions a second, of which one in ten is a sign-in by
    // default, leaving roughly 30 saves.
    Clock::duration NextLevel() {
        std::exponential_distribution<double> wait(1.0 / options_.levelSeconds);
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait(random_)));
    }

    void Act(Player& player) {
        // The floor of 1 keeps the chance within 0 to 1: 10 levels give 0.1, while 0 gives 1 and
        // so a sign-in at each turn after the first save.
        std::bernoulli_distribution signIn(1.0 / std::max(1.0, options_.signInEvery));
        // The first action is a save, so that a later sign-in has a document to find. A sign-in
        // takes the place of that turn's save.
        if (player.sent > 0 && signIn(random_))
            SignIn(player);
        else
            Save(player);
    }

    // The document a won level merges: the player's fields and the developer fields, padded to a real save's size.
    Json Document(const Player& player, int64_t number) const {
        Json fields = Json::Object();
        // The number that all the checks rest on: SaveNumber reads it back from sign-ins,
        // listeners and the final read.
        fields.Set("saveNo", Json(number));
        fields.Set("A_AccountSocialTypeId", Json(player.social));
        fields.Set("MaxLevel", Json(number + 1));
        fields.Set("Coins", Json(number * 37 % 5000));
        fields.Set("SavedAt", Json(static_cast<int64_t>(Ms(Clock::now() - start_))));
        // About 200 bytes are allowed for the other fields, so the default of 3000 gives 2800
        // letters of padding; sizes below 200 give none. The letter changes with the save number,
        // so consecutive saves differ in the bulk of their bytes too.
        const int pad = std::max(0, options_.docBytes - 200);
        fields.Set("Records", Json(std::string(static_cast<size_t>(pad), static_cast<char>('a' + number % 26))));
        Json gm = Json::Object();
        gm.Set("Z_LastDevice", Json(fmt::format("install-{}", player.install)));
        Json document = Json::Object();
        document.Set("Player", fields);
        document.Set("Z_GM", gm);
        return document;
    }

    // Sends the next numbered document and leaves the player busy until the answer comes. The next
    // action is timed from that answer, so a slow server lowers the rate and does not pile up
    // saves.
    void Save(Player& player) {
        player.busy = true;
        const int64_t number = ++player.sent;
        const Clock::time_point began = Clock::now();
        const size_t index = IndexOf(player);
        StoreOf(player).Merge(kCollection, player.id, Document(player, number), [this, index, number, began](bool ok) {
            Player& saved = players_[index];
            saved.busy = false;
            saved.nextAction = Clock::now() + NextLevel();
            // A failed save is not sent again. The next one carries a higher number and takes its
            // place, and acked stays where it was.
            if (!ok) {
                ++figures_.failedSaves;
                return;
            }
            ++figures_.saves;
            figures_.saveMs.push_back(Ms(Clock::now() - began));
            saved.acked = std::max(saved.acked, number);
            const auto restarted = RestartedAt();
            // Only a save begun after the restart shows that the store works again; one begun
            // earlier may have been waiting through the outage. The time kept is that of the
            // answer, and only the first counts.
            if (restarted && !saved.caughtUp && began >= *restarted) saved.caughtUp = Clock::now();
        });
    }

    // As a launch on a new device does: the account found by its sign-in id, then listened to.
    void SignIn(Player& player) {
        player.busy = true;
        const Clock::time_point began = Clock::now();
        const size_t index = IndexOf(player);
        // The old listener is dropped before its handle is overwritten; afterwards nothing could
        // name it. The zero lasts until the answer, and Settle does not count the player as quiet
        // meanwhile.
        if (player.listener != 0) StoreOf(player).Unlisten(player.listener);
        player.listener = 0;
        StoreOf(player).FindEqual(
            kCollection, kSocialPointer, Json(player.social),
            [this, index, began](bool ok, const std::vector<std::pair<std::string, Json>>& found) {
                Player& signing = players_[index];
                signing.busy = false;
                signing.nextAction = Clock::now() + NextLevel();
                // Done before looking at ok, so that a failed search does not leave the player
                // without a listener for the rest of the run.
                Listen(signing);
                if (!ok) {
                    ++figures_.failedSignIns;
                    return;
                }
                ++figures_.signIns;
                figures_.signInMs.push_back(Ms(Clock::now() - began));
                // Finding nothing is no fault here, as it is the normal result before the first
                // save. Two documents, or one that belongs to somebody else, is.
                if (found.size() > 1 || (!found.empty() && found.front().first != signing.id))
                    figures_.Fault(fmt::format("{}: its sign-in id finds {} documents", signing.id, found.size()));
                // Nothing found counts as save 0, so an account that vanished after a save was
                // done is caught below. With save 7 done, finding 6 is a fault and finding 8 is
                // not, because a save reported as failed may have been written.
                const int64_t held = found.empty() ? 0 : SaveNumber(found.front().second);
                if (held < signing.acked)
                    figures_.Fault(fmt::format("{}: the sign-in found save {} after save {} was done", signing.id, held,
                                               signing.acked));
            });
    }

    void Listen(Player& player) {
        const size_t index = IndexOf(player);
        player.listener = StoreOf(player).Listen(kCollection, player.id, [this, index](const Json& document) {
            Player& listening = players_[index];
            ++figures_.heardReports;
            const int64_t number = SaveNumber(document);
            // heard carries over from one listener to the next, so a new listener that starts with
            // an older document is caught as well. The same number twice is accepted.
            if (number < listening.heard)
                figures_.Fault(
                    fmt::format("{}: the listener heard save {} after save {}", listening.id, number, listening.heard));
            // Keeps the highest number even after a fault, so one old report does not lower the
            // bar for those that follow.
            listening.heard = std::max(listening.heard, number);
        });
    }

    // Runs on its own thread: stops the server, leaves it down for the chosen time and starts it
    // again. If it does not start, restartedNs_ keeps its -1 and the report says the server was
    // not killed and restarted.
    void KillServer(test::PostgresServer& server) {
        std::fprintf(stderr, "killing the server at %.0f s\n", Ms(Clock::now() - start_) / 1000);
        server.Stop();
        std::this_thread::sleep_for(std::chrono::duration<double>(options_.downSeconds));
        if (!server.Start()) {
            figures_.Fault("the server did not start again");
            return;
        }
        const Clock::time_point back = Clock::now();
        // Stored as one whole number so that it fits an atomic; RestartedAt turns it back into a
        // time point. start_ is set before this thread begins and does not change afterwards.
        restartedNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(back - start_).count();
        std::fprintf(stderr, "the server is back at %.0f s\n", Ms(back - start_) / 1000);
    }

    // The players stop; their last answers and change reports arrive.
    void Settle() {
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(options_.settleSeconds));
        while (Clock::now() < until) {
            queue_.Drain();
            // A listener need only reach the last save that was done, not the last one sent, since
            // a failed save may never reach the server.
            const bool quiet = std::all_of(players_.begin(), players_.end(), [](const Player& player) {
                return !player.busy && player.listener != 0 && player.heard >= player.acked;
            });
            if (quiet) break;
            std::this_thread::sleep_for(5ms);
        }
        settledIn_ = Clock::now();
    }

    // Every document read back: each holds at least its player's last save that was done, and its listener heard it.
    void Check() {
        // An empty entry means that the read failed, while 0 means that it worked and there was no
        // document or no save number.
        std::vector<std::optional<int64_t>> held(players_.size());
        std::atomic<size_t> answered = 0;
        for (Player& player : players_) {
            const size_t index = IndexOf(player);
            // The callbacks write to this function's local variables, so the loop below has to
            // wait for all the answers before going on. It has no time limit and relies on each
            // read being answered, whether well or badly.
            StoreOf(player).Get(kCollection, player.id, [&held, &answered, index](bool ok, std::optional<Json> doc) {
                if (ok) held[index] = doc ? SaveNumber(*doc) : 0;
                ++answered;
            });
        }
        while (answered < players_.size()) {
            queue_.Drain();
            std::this_thread::sleep_for(1ms);
        }
        for (size_t i = 0; i < players_.size(); ++i) {
            const Player& player = players_[i];
            if (!held[i]) {
                figures_.Fault(player.id + ": its document could not be read back");
                continue;
            }
            if (*held[i] < player.acked)
                figures_.Fault(
                    fmt::format("{}: the server holds save {}, save {} was done", player.id, *held[i], player.acked));
            // ackedBeforeKill is never above acked, so this comes on top of the fault before it
            // and marks the loss as one across the kill. With 12 done at the kill and 15 done in
            // all, holding 13 gives one fault and holding 11 gives two.
            if (*held[i] < player.ackedBeforeKill)
                figures_.Fault(
                    fmt::format("{}: save {} done before the kill is gone", player.id, player.ackedBeforeKill));
            // Compared with what the server really holds, which can be later than the last save
            // answered as done.
            if (player.heard < *held[i])
                figures_.Fault(fmt::format("{}: the listener heard save {} of {}", player.id, player.heard, *held[i]));
        }
    }

    // Goes to stderr, so stdout carries only the final JSON. The p99 covers all saves since the
    // start, not just the last ten seconds, so a short slowdown late in a run moves it little.
    void Progress() {
        const double seconds = Ms(Clock::now() - start_) / 1000;
        std::fprintf(stderr, "%4.0f s: %lld saves (%lld failed), p99 %.1f ms, %lld sign-ins\n", seconds,
                     static_cast<long long>(figures_.saves), static_cast<long long>(figures_.failedSaves),
                     Percentile(figures_.saveMs, 0.99), static_cast<long long>(figures_.signIns));
    }

    // Prints one JSON object and gives the exit status. The rate is taken over the planned length
    // and not the time spent settling: 18000 saves in 10 minutes are 30.0 a second.
    int Report() {
        const double seconds = options_.minutes * 60;
        double catchUpMax = 0;
        int caughtUp = 0;
        const auto restarted = RestartedAt();
        if (restarted)
            for (const Player& player : players_)
                if (player.caughtUp) {
                    ++caughtUp;
                    // The slowest player's time from the restart to the end of its first save
                    // begun after it. This includes the wait for its next level, so it is no pure
                    // measure of reconnecting.
                    catchUpMax = std::max(catchUpMax, Ms(*player.caughtUp - *restarted) / 1000);
                }
        std::printf(
            "{\"players\": %d, \"installs\": %d, \"seconds\": %.0f, \"saves\": %lld, \"saves_per_s\": %.1f, "
            "\"failed_saves\": %lld, \"save_p50_ms\": %.2f, \"save_p99_ms\": %.2f, \"save_max_ms\": %.1f, "
            "\"sign_ins\": %lld, \"failed_sign_ins\": %lld, \"sign_in_p99_ms\": %.2f, \"reports_heard\": %lld, "
            "\"killed\": %s, \"caught_up_after_restart\": %d, \"catch_up_max_s\": %.1f, \"settle_s\": %.1f, "
            "\"faults\": %zu}\n",
            options_.players, Installs(), seconds, static_cast<long long>(figures_.saves),
            static_cast<double>(figures_.saves) / seconds, static_cast<long long>(figures_.failedSaves),
            Percentile(figures_.saveMs, 0.5), Percentile(figures_.saveMs, 0.99),
            figures_.saveMs.empty() ? 0.0 : *std::max_element(figures_.saveMs.begin(), figures_.saveMs.end()),
            static_cast<long long>(figures_.signIns), static_cast<long long>(figures_.failedSignIns),
            Percentile(figures_.signInMs, 0.99), static_cast<long long>(figures_.heardReports),
            restarted ? "true" : "false", caughtUp, catchUpMax,
            Ms(settledIn_ -
               (start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)))) /
                1000,
            figures_.faults.size());
        // A run without a single finished save fails too, as it has shown nothing even with no
        // faults.
        return figures_.faults.empty() && figures_.saves > 0 ? 0 : 1;
    }

    Options options_;
    // Waits are drawn as answers arrive, so the same seed does not repeat a run exactly: the order
    // of the answers decides which player gets which draw.
    std::mt19937 random_;
    // Declared before the stores that are given it, and so destroyed after them.
    MainThreadQueue queue_;
    std::vector<std::unique_ptr<PostgresCloudStore>> stores_;
    std::vector<Player> players_;
    Figures figures_;
    Clock::time_point start_{};
    Clock::time_point settledIn_{};
    // When the killed server was back, in nanoseconds from the start; set by the thread that restarts it.
    std::atomic<int64_t> restartedNs_ = -1;
};

}  // namespace
}  // namespace vr

namespace {

// The parse macro returns from here by itself on --help or a bad option, so no server is started
// in those cases. The status is then 0 after a good run, 1 after faults or no saves, and 2 when no
// server could be had.
int Main(int argc, char** argv) {
    vr::Options options;
    CLI::App app{"Many players saving to and listening on one PostgreSQL cloud server, the server killed once"};
    app.add_option("--players", options.players, "simulated players");
    app.add_option("--installs", options.installs, "installs the players share (0: one each, as the game has)");
    app.add_option("--minutes", options.minutes, "length of the run");
    app.add_option("--level-seconds", options.levelSeconds, "mean time between a player's saves");
    app.add_option("--sign-in-every", options.signInEvery, "mean levels between a player's sign-ins");
    app.add_option("--doc-bytes", options.docBytes, "size of a saved document");
    app.add_option("--kill-at", options.killAt, "when the server is killed, as a share of the run (below 0: never)");
    app.add_option("--down-seconds", options.downSeconds, "how long the killed server stays down");
    app.add_option("--settle-seconds", options.settleSeconds, "how long the last answers may take after the run");
    app.add_option("--connection", options.connection, "a server's libpq connection string, in place of one of ours");
    app.add_option("--seed", options.seed, "seed of the players' timings");
    CLI11_PARSE(app, argc, argv);
    return vr::LoadRun(options).Run();
}

}  // namespace

int main(int argc, char** argv) {
    // Turns an exception that stops the run into a message and status 1.
    try {
        return Main(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "the load run stopped: %s\n", failure.what());
        return 1;
    }
}

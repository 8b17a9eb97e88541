// A PostgreSQL server of a test's own: made in a scratch folder with Debian's programs, listening on loopback only,
// stopped and removed when the object goes. The server refuses to run as root, so a root test runs it as the
// "postgres" user that the package makes. Available() is false, and Why() says why, where none can be had.
// `settings` are more of the server's own options ("-c max_connections=500"), given at every start.
#pragma once
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace vr::test {

class PostgresServer {
public:
    explicit PostgresServer(std::string settings = {}) : settings_(std::move(settings)) {
        bin_ = FindPrograms();
        if (bin_.empty()) {
            why_ = "Debian's postgresql package is not installed";
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "velvetrow-pg-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            why_ = "no scratch folder";
            return;
        }
        folder_ = pattern;
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user) {
                why_ = "running as root, and there is no postgres user to run the server as";
                return;
            }
            if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
                why_ = "the scratch folder cannot be handed to the postgres user";
                return;
            }
            as_ = "runuser -u postgres -- ";
        }
        port_ = ClaimPort();
        if (port_ == 0) {
            why_ = "no free port below the system's own";
            return;
        }
        if (!Run(bin_ + "/initdb -D " + Data() + " -A trust -U velvetrow -E UTF8 --locale=C --no-sync")) {
            why_ = "initdb failed: " + LastLog();
            return;
        }
        if (!Start()) why_ = "the server did not start: " + LastLog();
    }

    ~PostgresServer() {
        if (started_) Stop();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
        if (claim_ >= 0) close(claim_);
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool Available() const { return why_.empty(); }
    const std::string& Why() const { return why_; }
    int Port() const { return port_; }
    std::string Connection() const {
        return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=postgres user=velvetrow connect_timeout=5";
    }

    bool Start() {
        started_ = Run(bin_ + "/pg_ctl -D " + Data() + " -l " + folder_ + "/server.log -w -t 60 -o \"-h 127.0.0.1 -p " +
                       std::to_string(port_) + " -k " + folder_ + " -F " + settings_ + "\" start");
        return started_;
    }
    // At once, as a crash or a cut cable would; the next Start finds the data as it was.
    void Stop() {
        Run(bin_ + "/pg_ctl -D " + Data() + " -m immediate -w stop");
        started_ = false;
    }

private:
    static std::string FindPrograms() {
        std::string best;
        std::error_code error;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
            const auto bin = version.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
                bin.string() > best)
                best = bin.string();
        }
        return best;
    }

    // A port of this server's own for as long as the object lives, stopped or not. A stopped server's port must stay
    // free: a test that stops its server counts what its clients say while nothing answers, and another test's server
    // starting on that port would answer them. So the port is taken below the range the system hands out to bind(0)
    // and connect(), where no other test's socket lands by chance, and claimed by a lock on a file named after it,
    // which every server of every test process asks for and which goes with the process however it ends.
    int ClaimPort() {
        int low = 32768;
        if (std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range"); !(range >> low)) low = 32768;
        constexpr int kLowest = 10000;
        if (low <= kLowest + 100) return 0;
        const auto folder = std::filesystem::temp_directory_path() / "velvetrow-pg-ports";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        chmod(folder.c_str(), 01777);
        const int span = low - kLowest;
        const auto seed = static_cast<unsigned>(getpid()) * 7919u +
                          static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (int i = 0; i < span; ++i) {
            const int port =
                kLowest + static_cast<int>((seed + static_cast<unsigned>(i)) % static_cast<unsigned>(span));
            const int fd = open((folder / std::to_string(port)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0) continue;
            if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !Unused(port)) {
                close(fd);
                continue;
            }
            claim_ = fd;
            return port;
        }
        return 0;
    }

    // Whether nothing holds the port on loopback now.
    static bool Unused(int port) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return bound;
    }

    std::string Data() const { return folder_ + "/data"; }
    std::string Log() const { return folder_ + "/commands.log"; }
    bool Run(const std::string& command) { return std::system((as_ + command + " >>" + Log() + " 2>&1").c_str()) == 0; }
    std::string LastLog() const {
        std::ifstream in(Log());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.size() > 400 ? text.substr(text.size() - 400) : text;
    }

    std::string settings_;
    std::string bin_;
    std::string folder_;
    std::string as_;
    std::string why_;
    int port_ = 0;
    int claim_ = -1;
    bool started_ = false;
};

}  // namespace vr::test

// A content server on loopback for tests of module downloads: it serves a catalogue and its files below a base
// path, and can instead stall, cut files short, answer rubbish, name a file outside the download folder or be down
// (503 to everything).
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace vr::test {

// Requests are answered on the server's own threads while the test runs on another. The mode and
// the counters are atomic and may be used at any time; the two maps have no lock, so finish every
// Add before the first request.
class ContentServer {
public:
    // Stall and Down act on every request, Rubbish and EscapingName on the catalogue alone,
    // Truncate and WrongSize on files alone.
    enum class Mode { Good, Stall, Truncate, Rubbish, EscapingName, WrongSize, Down };

    explicit ContentServer(std::string path) : path_(std::move(path)) {
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        // Bound before the thread starts, so Host() has its port as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits about five seconds at least before giving up, so a server that never starts can't
        // hang the test here.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ContentServer() {
        // Must come before the join: a stalled handler leaves its loop only on this flag or a mode
        // change.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetMode(Mode mode) { mode_ = mode; }
    // An address and the one file it needs.
    void Add(const std::string& address, const std::string& file, const std::string& body) {
        files_[file] = body;
        addresses_[address] = file;
    }
    int Hits() const { return hits_; }
    // Requests for anything but the catalogue.
    int FileHits() const { return fileHits_; }

private:
    // With path "a" needing file "f.txt" of body "hello", gives {"files": {"f.txt": 5},
    // "addresses": {"a": ["f.txt"]}}. Names go in unescaped, so they must hold no quotes or
    // backslashes.
    std::string Catalog() const {
        std::string files, addresses;
        for (const auto& [file, body] : files_) {
            std::string name = mode_ == Mode::EscapingName ? "../" + file : file;
            files += (files.empty() ? "" : ",") + ("\"" + name + "\": " + std::to_string(body.size()));
        }
        for (const auto& [address, file] : addresses_) {
            std::string name = mode_ == Mode::EscapingName ? "../" + file : file;
            addresses += (addresses.empty() ? "" : ",") + ("\"" + address + "\": [\"" + name + "\"]");
        }
        return "{\"files\": {" + files + "}, \"addresses\": {" + addresses + "}}";
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        ++hits_;
        if (mode_ == Mode::Stall) {
            // Until the server closes or is told to answer again.
            while (!stopping_ && mode_ == Mode::Stall) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // A request released by a mode change ends with no content; the new mode serves later
            // ones.
            return;
        }
        if (mode_ == Mode::Down) {
            res.status = 503;
            return;
        }
        std::string prefix = path_ + "/";
        if (!req.path.starts_with(prefix)) {
            res.status = 404;
            return;
        }
        std::string name = req.path.substr(prefix.size());
        if (name == "catalog.json") {
            if (mode_ == Mode::Rubbish)
                res.set_content("<html>busy</html>", "text/html");
            else
                res.set_content(Catalog(), "application/json");
            return;
        }
        // Unknown names count too, but stalled and 503 requests never get here.
        ++fileHits_;
        auto file = files_.find(name);
        if (file == files_.end()) {
            res.status = 404;
            return;
        }
        if (mode_ == Mode::Truncate) {
            // Promises 50 bytes more than the body, sends three and breaks off, so the transfer
            // itself fails.
            res.set_content_provider(file->second.size() + 50, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("cut", 3);
                                         return false;
                                     });
        } else if (mode_ == Mode::WrongSize) {
            // A complete transfer, eight bytes too long: "hello" arrives as 13 bytes against the
            // catalogue's 5, so only a size check notices.
            res.set_content(file->second + "and more", "text/plain");
        } else {
            res.set_content(file->second, "text/plain");
        }
    }

    std::string path_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<Mode> mode_{Mode::Good};
    std::atomic<bool> stopping_{false};
    std::atomic<int> hits_{0};
    std::atomic<int> fileHits_{0};
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> addresses_;
};

}  // namespace vr::test

#pragma once
// A loopback HTTP server the test starts itself (cpp-httplib): it serves
// bundles and the ways a server fails, and counts the requests of each path.
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace dw::bundles::test {

class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Server& server() { return server_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }

    // Serves these bytes at `path` from now on (a later call replaces them).
    void serve(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        bool first = !files_.count(path);
        files_[path] = std::move(bytes);
        if (!first) return;
        server_.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_content(files_[path], "application/octet-stream");
        });
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::string> files_;
};

} // namespace dw::bundles::test

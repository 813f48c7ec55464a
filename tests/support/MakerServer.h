#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/server/MorphletServer.h"

namespace test_support {

// The maker's server on a free loopback port over a fresh folder, removed with it. Link server_lib.
class MakerServer {
public:
    // `o` as given but for the port (a free one) and the folder (a fresh one).
    explicit MakerServer(server::ServerOptions o = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-maker-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error_ = "no temporary folder";
            return;
        }
        root_ = pattern;
        o.port = 0;
        o.root = root_.string();
        server_ = std::make_unique<server::MorphletServer>(o);
        if (server_->Bind(&error_))
            server_->Start();
        else
            server_.reset();
    }
    ~MakerServer() {
        Stop();
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    bool running() const { return server_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& root() const { return root_; }
    std::string Url() const { return url_.empty() && server_ ? server_->Url() : url_; }
    int port() const { return server_ ? server_->port() : -1; }
    // Nothing answers any more; the folder stays.
    void Stop() {
        if (server_) url_ = server_->Url();
        server_.reset();
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<server::MorphletServer> server_;
    std::string error_;
    std::string url_;
};

}  // namespace test_support

#include "platform/sdk/JsonLinesFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/core/Debug.h"

namespace platform {

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    std::ofstream out(path_, std::ios::app);
    if (out) out << line.dump() << '\n';
    out.flush();
    if (out) return true;
    if (!warned_) {
        warned_ = true;
        engine::Debug::LogWarning(fmt::format("cannot append to {}; its events are lost", path_));
    }
    return false;
}

std::string JsonLinesFile::Now() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto ms = now.time_since_epoch().count() % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", time_point_cast<seconds>(now), ms);
}

std::string StoredIdentifier(const std::string& path) {
    {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && id.size() == 32) return id;
    }
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", device());
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    if (!out)
        engine::Debug::LogWarning(fmt::format("cannot keep an identifier in {}; a new one each run", path));
    return id;
}

}  // namespace platform

#include "app/RunReport.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Debug.h"

namespace app {

void RunReport::SetTotals(int frames, double simSeconds, double wallMs) {
    frames_ = frames;
    simSeconds_ = simSeconds;
    wallMs_ = wallMs;
}

nlohmann::json RunReport::ToJson() const {
    nlohmann::json j = extra_;
    j["levels"] = levels_;
    j["frames"] = frames_;
    j["sim_seconds"] = simSeconds_;
    j["wall_ms"] = wallMs_;
    return j;
}

bool RunReport::Write(const std::string& path) const {
    std::string text = ToJson().dump(2) + "\n";
    if (path == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(path);
    if (!out) {
        engine::Debug::LogError(fmt::format("cannot write the report to {}", path));
        return false;
    }
    out << text;
    return bool(out);
}

}  // namespace app

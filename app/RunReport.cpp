/*
 * Gathers level entries, run totals and extra keys into one indented JSON object.
 */
#include "app/RunReport.h"

#include "engine/core/FileOutput.h"

namespace app {

void RunReport::SetTotals(int frames, double simSeconds, double wallMs) {
    frames_ = frames;
    simSeconds_ = simSeconds;
    wallMs_ = wallMs;
}

nlohmann::json RunReport::ToJson() const {
    // The extras go in first, so the fixed keys win: an extra named "frames" is overwritten by the
    // total.
    nlohmann::json j = extra_;
    j["levels"] = levels_;
    j["frames"] = frames_;
    j["sim_seconds"] = simSeconds_;
    j["wall_ms"] = wallMs_;
    return j;
}

bool RunReport::Write(const std::string& path, std::string* error) const {
    const std::string text = ToJson().dump(2) + "\n";
    return path == "-" ? engine::FileOutput::WriteStdout(text, error)
                       : engine::FileOutput::Write(path, text, error);
}

}  // namespace app

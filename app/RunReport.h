#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The JSON object written by --report: one entry per finished level and run totals.
class RunReport {
public:
    void AddLevel(nlohmann::json level) { levels_.push_back(std::move(level)); }
    int levelCount() const { return int(levels_.size()); }
    const std::vector<nlohmann::json>& levels() const { return levels_; }
    void SetTotals(int frames, double simSeconds, double wallMs);
    void Set(const std::string& key, nlohmann::json value) { extra_[key] = std::move(value); }
    nlohmann::json ToJson() const;
    // "-" writes to standard output. False with the reason in `error` when it cannot be written whole.
    bool Write(const std::string& path, std::string* error = nullptr) const;

private:
    std::vector<nlohmann::json> levels_;
    nlohmann::json extra_ = nlohmann::json::object();
    int frames_ = 0;
    double simSeconds_ = 0.0;
    double wallMs_ = 0.0;
};

}  // namespace app

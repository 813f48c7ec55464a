#include "app/balance/AutoplayRun.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "app/balance/ReportReader.h"

namespace balance {
namespace fs = std::filesystem;

namespace {

std::string ShellWord(const std::string& word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("/._-+,:=@%").find(c) != std::string_view::npos;
    });
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

AutoplayRun::AutoplayRun(const BalanceOptions& options, uint64_t seed, size_t skill)
    : options_(options),
      seed_(seed),
      skill_(skill),
      budget_(FirstBudget(options.MaxLevel(), options.maxAttempts)) {}

AutoplayRun::~AutoplayRun() {
    child_.reset();
    RemoveFolder();
}

std::string AutoplayRun::Name() const {
    return fmt::format("seed {} skill {}", seed_, skillText());
}

std::string AutoplayRun::ReplayCommand(const std::string& morphlet, const std::string& skill, uint64_t seed,
                                       int levels) {
    return fmt::format(
        "{} --headless --autoplay --skill {} --seed {} --levels {} --data-dir \"$(mktemp -d)\" "
        "--report -",
        ShellWord(morphlet), skill, seed, levels);
}

int AutoplayRun::FirstBudget(int maxLevel, int cap) {
    // A strong pilot loses a level now and then: a little room spares it a whole second round.
    return std::min(maxLevel + maxLevel / 10 + 2, cap);
}

int AutoplayRun::NextBudget(int budget, int maxLevel, int highestWin, int cap) {
    // Later levels take more tries than early ones, so the further the pilot is from the last level,
    // the more the plays per level so far fall short of what is left.
    const double perLevel = double(budget) / std::max(highestWin, 1);
    const double shortBy = 1.0 - double(std::min(highestWin, maxLevel)) / maxLevel;
    const int wanted = int(std::ceil(perLevel * maxLevel * (1.1 + 1.2 * shortBy * shortBy))) + 2;
    return std::min(std::max(wanted, budget + 1), cap);
}

std::vector<std::string> AutoplayRun::Arguments(const fs::path& dir) const {
    return {options_.morphlet,
            "--headless",
            "--autoplay",
            "--skill",
            skillText(),
            "--seed",
            std::to_string(seed_),
            "--levels",
            std::to_string(budget_),
            "--data-dir",
            (dir / "data").string(),
            "--report",
            (dir / "report.json").string()};
}

bool AutoplayRun::Start(Clock::time_point now) {
    ++rounds_;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "morphlet-balance-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        Fail("cannot make a temporary data folder");
        return false;
    }
    dir_ = pattern;
    child_ = std::make_unique<ChildProcess>();
    std::string why;
    if (!child_->Start(Arguments(dir_), (dir_ / "stdout.log").string(), (dir_ / "stderr.log").string(),
                       &why)) {
        child_.reset();
        Fail(why);
        return false;
    }
    started_ = now;
    return true;
}

AutoplayRun::Step AutoplayRun::Poll(Clock::time_point now) {
    if (!child_) return Step::Done;
    if (const auto status = child_->Poll()) return Finish(*status);
    if (now - started_ > std::chrono::seconds(options_.timeoutSeconds)) {
        child_->Kill();
        child_.reset();
        Fail(fmt::format("timed out after {} s playing {} levels", options_.timeoutSeconds, budget_));
        return Step::Done;
    }
    return Step::Running;
}

AutoplayRun::Step AutoplayRun::Finish(int status) {
    child_.reset();
    if (const std::string failure = ChildProcess::DescribeFailure(status); !failure.empty()) {
        const std::string said = LastErrorLine();
        Fail(said.empty() ? failure : fmt::format("{}: {}", failure, said));
        return Step::Done;
    }
    ReportLevels report = ReportReader::Read((dir_ / "report.json").string());
    RemoveFolder();
    if (!report.error.empty()) {
        Fail("unreadable report: " + report.error);
        return Step::Done;
    }
    const int maxLevel = options_.MaxLevel();
    int highestWin = 0;
    bool past = false;
    for (const BalanceRow& row : report.rows) {
        if (row.result == "win") highestWin = std::max(highestWin, row.level);
        past = past || row.level > maxLevel;
    }
    if (!past && highestWin < maxLevel && int(report.rows.size()) < budget_) {
        Fail(fmt::format("the game stopped after {} of {} levels", report.rows.size(), budget_));
        return Step::Done;
    }
    highestWin_ = std::min(highestWin, maxLevel);
    command_ = ReplayCommand(options_.morphlet, skillText(), seed_, budget_);
    levelsPlayed_ = budget_;
    rows_.clear();
    for (BalanceRow& row : report.rows) {
        if (!std::binary_search(options_.levels.begin(), options_.levels.end(), row.level)) continue;
        row.seed = seed_;
        row.skill = skill();
        row.command = command_;
        rows_.push_back(std::move(row));
    }
    complete_ = past || highestWin >= maxLevel;
    if (complete_ || budget_ >= options_.maxAttempts) return Step::Done;
    budget_ = NextBudget(budget_, maxLevel, highestWin, options_.maxAttempts);
    return Step::Again;
}

void AutoplayRun::Abandon(const std::string& why) {
    if (child_) child_->Kill();
    child_.reset();
    RemoveFolder();
    Fail(why);
}

void AutoplayRun::Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    RemoveFolder();
}

void AutoplayRun::RemoveFolder() {
    if (dir_.empty()) return;
    std::error_code ec;
    fs::remove_all(dir_, ec);
    dir_.clear();
}

std::string AutoplayRun::LastErrorLine() const {
    std::ifstream in(dir_ / "stderr.log");
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.size() > 300 ? last.substr(0, 300) + "..." : last;
}

}  // namespace balance

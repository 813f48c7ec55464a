/*
 * Plays one combination of profile, seed and skill by running the game as a child process, then
 * turns its report into balance rows. Start makes a temporary folder for the child's data, logs
 * and report; Poll is then called repeatedly until it returns Done, and hands an ended child to
 * Finish. Failures go through Fail, which records the reason and deletes the folder. budget_ is
 * the number of levels the child is told to play.
 */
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

// Anything beyond letters, digits and the listed signs is put in single quotes, and a quote inside
// is closed, escaped and reopened: it's becomes 'it'\''s'. An empty word becomes '' so that it
// still counts as a word.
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

AutoplayRun::AutoplayRun(const BalanceOptions& options, size_t profile, uint64_t seed, size_t skill)
    : options_(options), profile_(profile), seed_(seed), skill_(skill), budget_(options.maxAttempts) {}

AutoplayRun::~AutoplayRun() {
    child_.reset();
    RemoveFolder();
}

std::string AutoplayRun::Name() const {
    return fmt::format("{} seed {} skill {}", profile(), seed_, skillText());
}

// A line to paste into a shell. The mktemp part is left for that shell to expand, so each replay
// gets a fresh data folder. The flags that shape play must stay in step with Arguments, or the
// replay would differ from the run.
std::string AutoplayRun::ReplayCommand() const {
    std::string line = fmt::format(
        "{} --headless --autoplay --profile {} --skill {} --seed {} --levels {} --until-level {}",
        ShellWord(options_.morphlet), profile(), skillText(), seed_, budget_, options_.MaxLevel());
    if (options_.restartEvery > 0) line += fmt::format(" --restart-every {}", options_.restartEvery);
    return line + " --data-dir \"$(mktemp -d)\" --report -";
}

std::vector<std::string> AutoplayRun::Arguments(const fs::path& dir) const {
    std::vector<std::string> args{options_.morphlet,
                                  "--headless",
                                  "--autoplay",
                                  "--profile",
                                  profile(),
                                  "--until-level",
                                  std::to_string(options_.MaxLevel()),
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
    if (options_.restartEvery > 0) {
        args.push_back("--restart-every");
        args.push_back(std::to_string(options_.restartEvery));
    }
    return args;
}

bool AutoplayRun::Start(Clock::time_point now) {
    ++rounds_;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "morphlet-balance-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable buffer; afterwards it
    // holds the real folder name.
    if (ec || !::mkdtemp(pattern.data())) {
        Fail("cannot make a temporary data folder");
        return false;
    }
    dir_ = pattern;
    child_ = std::make_unique<ChildProcess>();
    std::string why;
    if (!child_->Start(Arguments(dir_), (dir_ / "stdout.log").string(), (dir_ / "stderr.log").string(),
                       &why)) {
        // With no child left, a later Poll returns Done at once instead of waiting on a launch
        // that failed.
        child_.reset();
        Fail(why);
        return false;
    }
    started_ = now;
    return true;
}

AutoplayRun::Step AutoplayRun::Poll(Clock::time_point now) {
    if (!child_) return Step::Done;
    // The exit status is checked before the clock, so a child that has already ended is judged by
    // its report even if this poll comes after the time limit.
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
        // Read before Fail, which deletes the folder that holds the log.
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
    profileDescription_ = report.profileDescription;
    const int maxLevel = options_.MaxLevel();
    int highestWin = 0;
    bool past = false;
    for (const BalanceRow& row : report.rows) {
        if (row.result == "win") highestWin = std::max(highestWin, row.level);
        past = past || row.level > maxLevel;
    }
    // A run may end because it went past the highest wanted level, won it, or used up its budget.
    // Anything else means the game stopped early: with highest level 30 and budget 50, 20 rows
    // with wins up to 19 is a failure.
    if (!past && highestWin < maxLevel && int(report.rows.size()) < budget_) {
        Fail(fmt::format("the game stopped after {} of {} levels", report.rows.size(), budget_));
        return Step::Done;
    }
    highestWin_ = std::min(highestWin, maxLevel);
    command_ = ReplayCommand();
    levelsPlayed_ = budget_;
    rows_.clear();
    for (BalanceRow& row : report.rows) {
        // The binary search needs options_.levels in ascending order; otherwise wanted rows could
        // be dropped. Rows of levels not asked for are left out.
        if (!std::binary_search(options_.levels.begin(), options_.levels.end(), row.level)) continue;
        row.profile = profile();
        row.seed = seed_;
        row.skill = skill();
        row.command = command_;
        rows_.push_back(std::move(row));
    }
    // Using up the budget below the highest level is no error, but leaves the run incomplete: 50
    // rows with a best win of 28 out of 30 gives false.
    complete_ = past || highestWin >= maxLevel;
    return Step::Done;
}

void AutoplayRun::Abandon(const std::string& why) {
    if (child_) child_->Kill();
    child_.reset();
    RemoveFolder();
    Fail(why);
}

void AutoplayRun::Fail(const std::string& why) {
    // The first reason is kept, so a later failure or Abandon cannot hide the original cause.
    if (error_.empty()) error_ = why;
    RemoveFolder();
}

// Clearing dir_ makes repeated calls harmless. The error_code form keeps a failed deletion from
// throwing, which matters because the destructor calls this.
void AutoplayRun::RemoveFolder() {
    if (dir_.empty()) return;
    std::error_code ec;
    fs::remove_all(dir_, ec);
    dir_.clear();
}

// Blank lines are skipped so that trailing ones do not hide the message. A log that cannot be
// opened gives an empty string, and Finish then reports the exit failure alone.
std::string AutoplayRun::LastErrorLine() const {
    std::ifstream in(dir_ / "stderr.log");
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.size() > 300 ? last.substr(0, 300) + "..." : last;
}

}  // namespace balance

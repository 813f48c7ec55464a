/*
 * Runs a whole balance session: it reads the options, checks what can fail early, plays the games
 * and writes the results. The rows of the runs are aggregated once, and the JSON built from them
 * also feeds the HTML page, so both files show the same numbers. Messages and progress go to
 * stderr. A signal only sets a flag that the runner polls, so an interrupted session still goes on
 * to its reports and summary.
 */
#include <sched.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "app/balance/BalanceCommandLine.h"
#include "app/balance/BalanceHtml.h"
#include "app/balance/BalanceJson.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelAggregate.h"
#include "app/balance/OutputFile.h"

namespace {

namespace fs = std::filesystem;

// Written by the signal handler and read by the normal code; this is the type the language allows
// for that. 0 means no signal yet.
volatile std::sig_atomic_t gSignal = 0;

void OnSignal(int sig) {
    gSignal = sig;
}

// The game binary of the same build: beside this program.
std::string BesideMe() {
    std::error_code ec;
    // If the link cannot be read, the bare name is returned.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("morphlet") : (self.parent_path() / "morphlet").string();
}

// Cores this process may run on (taskset narrows them).
int Cores() {
    // Counts the cores in the process's own mask. The fallback may report 0 when the number is
    // unknown, so it is raised to 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void SaySkills(const balance::BalanceOptions& o, const std::vector<balance::LevelAggregate>& aggregates,
               const balance::BalanceResult& result) {
    for (size_t s = 0; s < o.skills.size(); ++s) {
        int attempts = 0, wins = 0, reached = 0, runs = 0;
        // Only the skill is compared, so the plays of all player profiles are summed together.
        for (const auto& a : aggregates)
            if (a.skill == o.skills[s]) attempts += a.attempts, wins += a.wins;
        for (const auto& run : result.runs)
            if (run->skill() == o.skills[s]) ++runs, reached += run->complete() ? 1 : 0;
        // The share is guarded against a skill without plays, as happens when the session is
        // interrupted early.
        std::fprintf(stderr, "  skill %s: %d level plays, %.1f%% won, %d of %d runs got past level %d\n",
                     o.skillTexts[s].c_str(), attempts, attempts ? 100.0 * wins / attempts : 0.0, reached,
                     runs, o.MaxLevel());
    }
}

}  // namespace

// morphlet-balance: the game's headless autoplay over levels, seeds and skills, as a report.
int main(int argc, char** argv) {
    const balance::BalanceCommandLine line =
        balance::BalanceCommandLine::Parse(std::vector<std::string>(argv, argv + argc), BesideMe(), Cores());
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    // No options means there is nothing to run, and the parser has already chosen the exit code.
    // Its texts are printed before this, so they appear either way.
    if (!line.options) return line.exitCode;
    balance::BalanceOptions o = *line.options;
    std::error_code ec;
    o.morphlet = fs::absolute(o.morphlet, ec).string();

    const fs::path out(o.outDir);
    fs::create_directories(out, ec);
    // The result of creating the folder is not looked at; what counts is that a writable folder is
    // there now, whether new or old.
    if (!fs::is_directory(out, ec) || ::access(out.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "morphlet-balance: cannot write into the folder %s\n", out.c_str());
        return 1;
    }

    // The earlier report is read first: a wrong file is found before the games are played.
    nlohmann::ordered_json before;
    if (!o.comparePath.empty()) {
        std::ifstream in(o.comparePath);
        // A file that cannot be opened gives no JSON either and ends in the same message. Without
        // a path to compare, `before` stays null.
        before = nlohmann::ordered_json::parse(in, nullptr, false);
        if (before.is_discarded() || !before.is_object() || !before.contains("aggregates")) {
            std::fprintf(stderr, "morphlet-balance: --compare: %s is not a balance.json\n",
                         o.comparePath.c_str());
            return 2;
        }
    }

    struct sigaction action {};
    // The flags stay zero, so a blocking call cut short by a signal can return early instead of
    // being restarted, and the flag is noticed sooner.
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    // One run for each combination: 2 profiles, 10 seeds and 3 skills make 60.
    const int total = int(o.profiles.size() * o.seeds.size() * o.skills.size());
    std::fprintf(
        stderr,
        "morphlet-balance: %d runs (%zu profiles x %zu seeds x %zu skills) of levels 1 to %d, %d at a "
        "time\n",
        total, o.profiles.size(), o.seeds.size(), o.skills.size(), o.MaxLevel(), o.jobs);
    balance::ProgressLine progress(stderr, ::isatty(2) != 0, total);
    // Returns after an interrupt too, with `interrupted` set, so the code below has to cope with
    // fewer runs than planned.
    const balance::BalanceResult result =
        balance::BalanceRunner::Run(o, progress, [] { return gSignal != 0; });

    const std::vector<balance::LevelAggregate> aggregates =
        balance::Aggregate(result.Rows(), o.skills, o.profiles);
    const nlohmann::ordered_json now = balance::BalanceJson::Build(o, result, aggregates);
    bool written = true;
    // A failed write does not end the loop, so the other file still gets its chance.
    for (const auto& [name, text] :
         {std::pair{"balance.json", now.dump(1) + "\n"},
          std::pair{"balance.html", balance::BalanceHtml::Build(o, result, now, before)}}) {
        std::string why;
        if (!balance::WriteWhole((out / name).string(), text, &why)) {
            std::fprintf(stderr, "morphlet-balance: cannot write %s: %s\n", (out / name).c_str(),
                         why.c_str());
            written = false;
        }
    }

    const int failed = result.Failed();
    // Runs without a single round are taken off the first number, so it counts those that really
    // played.
    std::fprintf(stderr,
                 "morphlet-balance: %zu of %d runs played in %s with %d jobs, %d failed%s; %zu level plays\n",
                 result.runs.size() - size_t(std::count_if(result.runs.begin(), result.runs.end(),
                                                           [](const auto& r) { return r->rounds() == 0; })),
                 total, balance::ProgressLine::Duration(result.wallSeconds).c_str(), o.jobs, failed,
                 result.interrupted ? ", interrupted" : "", result.Rows().size());
    SaySkills(o, aggregates, result);
    if (written)
        std::fprintf(stderr, "  wrote %s and %s\n", (out / "balance.json").c_str(),
                     (out / "balance.html").c_str());
    // The shell's convention for ending by a signal: SIGINT is 2 and gives 130, SIGTERM is 15 and
    // gives 143. It takes precedence over failed runs or writes, which give 1.
    if (result.interrupted) return 128 + int(gSignal);
    return failed == 0 && written ? 0 : 1;
}

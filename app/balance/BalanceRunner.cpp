/*
 * Plays each combination of profile, skill and seed, with at most options.jobs runs going at once,
 * all driven from one thread. The result owns the runs, while the scheduler moves plain pointers
 * between a waiting queue and a playing list. A pass of the loop asks whether to stop, fills free
 * places, polls the playing runs, redraws the progress and sleeps briefly.
 */
#include "app/balance/BalanceRunner.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <thread>

#include <fmt/format.h>

namespace balance {

// Follows the order of runs, not the order in which they ended, and includes the rows of failed
// runs.
std::vector<BalanceRow> BalanceResult::Rows() const {
    std::vector<BalanceRow> rows;
    for (const auto& run : runs)
        rows.insert(rows.end(), run->rows().begin(), run->rows().end());
    return rows;
}

int BalanceResult::Failed() const {
    return int(std::count_if(runs.begin(), runs.end(), [](const auto& r) { return r->failed(); }));
}

BalanceResult BalanceRunner::Run(const BalanceOptions& options, ProgressLine& progress,
                                 const std::function<bool()>& stopRequested) {
    using Clock = AutoplayRun::Clock;
    const auto start = Clock::now();
    BalanceResult result;
    // The nesting fixes the report's order before anything is played: 2 profiles, 3 skills and 5
    // seeds make 30 runs, with the seed changing fastest.
    for (size_t profile = 0; profile < options.profiles.size(); ++profile)
        for (size_t skill = 0; skill < options.skills.size(); ++skill)
            for (uint64_t seed : options.seeds)
                result.runs.push_back(std::make_unique<AutoplayRun>(options, profile, seed, skill));

    // The weakest pilots retry the most and take the longest: they start first, so no long run is
    // left to the end.
    std::deque<AutoplayRun*> waiting;
    for (const auto& run : result.runs)
        waiting.push_back(run.get());
    // Sorts the queue alone, so result.runs keeps its order; a stable sort leaves runs of equal
    // skill as they were given.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const AutoplayRun* a, const AutoplayRun* b) { return a->skill() < b->skill(); });

    std::vector<AutoplayRun*> playing;
    int done = 0, failed = 0;
    // Called when a run could not start or is done, but not for a run that goes back to the queue,
    // so done counts whole runs.
    auto finish = [&](AutoplayRun* run) {
        ++done;
        if (run->failed()) {
            ++failed;
            progress.Say(fmt::format("morphlet-balance: {} failed: {}", run->Name(), run->error()));
            if (!run->command().empty())
                progress.Say(
                    fmt::format("  (rows up to level {} kept from: {})", run->highestWin(), run->command()));
        }
    };
    auto lastDraw = Clock::time_point{};
    bool changed = true;
    while (!waiting.empty() || !playing.empty()) {
        // Asked before new starts, so a stop request launches nothing more. Runs still waiting are
        // left as they are.
        if (stopRequested()) {
            result.interrupted = true;
            for (AutoplayRun* run : playing)
                run->Abandon("interrupted");
            break;
        }
        // A run that fails to start takes no place, and the loop goes straight on to the next one.
        while (int(playing.size()) < options.jobs && !waiting.empty()) {
            AutoplayRun* run = waiting.front();
            waiting.pop_front();
            if (run->Start(Clock::now()))
                playing.push_back(run);
            else
                finish(run);
            changed = true;
        }
        const auto now = Clock::now();
        std::vector<AutoplayRun*> still;
        for (AutoplayRun* run : playing) {
            switch (run->Poll(now)) {
                case AutoplayRun::Step::Running:
                    still.push_back(run);
                    break;
                case AutoplayRun::Step::Again:
                    // Goes to the front, so a run already begun continues before fresh ones are
                    // started.
                    waiting.push_front(run);
                    changed = true;
                    break;
                case AutoplayRun::Step::Done:
                    finish(run);
                    changed = true;
                    break;
            }
        }
        playing = std::move(still);
        if (changed || now - lastDraw > std::chrono::milliseconds(250)) {
            progress.Update(done, int(playing.size()), failed, now);
            lastDraw = now;
            changed = false;
        }
        // Keeps the polling from using a whole core. With nothing playing the pause is skipped, so
        // a requeued run restarts at once.
        if (!playing.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    progress.Update(done, 0, failed, Clock::now());
    progress.Close();
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

}  // namespace balance

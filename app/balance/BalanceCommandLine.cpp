/*
 * Turns the argument list into one of three results: options to run with, the help text with exit
 * code 0, or a one-line refusal with kUsageExitCode. CLI11 splits the line, while the number and
 * list options are bound as plain text and checked here, so the ranges and their messages are this
 * code's own. The checks run in a fixed order and the first that fails returns at once. The levels
 * have to be read before the attempts, whose bounds come from the last level. The options are
 * handed over in the final return, so an empty options field means there is nothing to run.
 */
#include "app/balance/BalanceCommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/balance/NumberList.h"

namespace balance {
namespace {

constexpr const char* kProgram = "morphlet-balance";
// The game's kinds of player (its --profile); the game describes each in its report.
constexpr const char* kProfiles[] = {"no-ads-buyer", "video-watcher", "non-watcher"};

// Compares by content and by case, so Video-Watcher is not known, and neither is an empty name.
bool KnownProfile(const std::string& name) {
    return std::find(std::begin(kProfiles), std::end(kProfiles), name) != std::end(kProfiles);
}

// Leaves options empty and fills err with one line that starts with the program's name, so callers
// need to add neither the name nor the line break.
BalanceCommandLine Refuse(const std::string& reason) {
    BalanceCommandLine r;
    r.exitCode = kUsageExitCode;
    r.err = fmt::format("{}: {}\n", kProgram, reason);
    return r;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args)
        line += (line.empty() ? "" : " ") + a;
    return line;
}

}  // namespace

BalanceCommandLine BalanceCommandLine::Parse(const std::vector<std::string>& args,
                                             const std::string& defaultMorphlet, int cores) {
    BalanceOptions o;
    // These stay empty when their option is not given; cli.count tells below whether to parse the
    // text or to keep the default. Holding the text also lets a refusal quote what was typed.
    std::string levels, seeds, skills, jobs, maxAttempts, timeout, profiles, restartEvery;
    o.morphlet = defaultMorphlet;
    CLI::App cli{
        "morphlet-balance: plays the headless autoplay over levels, seeds and skills in parallel and "
        "writes balance.json and balance.html",
        kProgram};
    cli.add_option("--levels", levels, "Display levels to report, such as 1-60 (played from level 1)")
        ->type_name("RANGE")
        ->required();
    cli.add_option("--seeds", seeds, "Seeds, such as 1-50 or 1,7,9")->type_name("RANGE")->required();
    cli.add_option("--skills", skills, "Pilot skills from 0 to 1, such as 0.5,0.8,1")
        ->type_name("LIST")
        ->required();
    cli.add_option("--profiles", profiles,
                   "Kinds of player, such as video-watcher,non-watcher (default: all of no-ads-buyer, "
                   "video-watcher, non-watcher)")
        ->type_name("LIST");
    cli.add_option("--restart-every", restartEvery,
                   "Start the game afresh on the same save every N levels (default: one start per run)")
        ->type_name("N");
    cli.add_option("--compare", o.comparePath, "An earlier balance.json to draw before and after")
        ->type_name("OLD.json");
    cli.add_option("--jobs", jobs, "Games played at once (default: the number of cores)")->type_name("N");
    cli.add_option("--morphlet", o.morphlet, "The game binary (default: morphlet beside this program)")
        ->type_name("PATH");
    cli.add_option("--out", o.outDir, "Folder for balance.json and balance.html")
        ->type_name("DIR")
        ->required();
    cli.add_option("--max-attempts", maxAttempts,
                   "Levels one run may play, retries included (default: 3 per level of the range)")
        ->type_name("N");
    cli.add_option("--timeout", timeout, "Wall seconds one game may take (default 600)")->type_name("S");

    // Drops the program's path. The size check keeps begin() + 1 from passing the end when args is
    // empty.
    std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
    // Built from args and not from rest, so it keeps the typed order whatever the reversal below
    // does. The report prints it after the program's name.
    o.commandLine = Joined(std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()));
    std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last first
    try {
        cli.parse(rest);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a request for help as a ParseError with exit code 0. It has to be told
        // apart here, or --help would be refused as a mistake.
        if (e.get_exit_code() == 0) {
            BalanceCommandLine r;
            r.out = cli.help();
            return r;
        }
        return Refuse(e.what());
    }

    const WholeList levelList = ParseWholeList(levels, 1, kMaxLevel, kMaxLevel);
    if (!levelList.error.empty()) return Refuse("--levels: " + levelList.error);
    for (uint64_t v : levelList.values)
        o.levels.push_back(int(v));
    // The report takes levels.front() as the first level of its charts, so the lowest has to stand
    // first: 7,3 becomes 3,7.
    std::sort(o.levels.begin(), o.levels.end());

    const WholeList seedList = ParseWholeList(seeds, 0, std::numeric_limits<uint64_t>::max(), kMaxSeeds);
    if (!seedList.error.empty()) return Refuse("--seeds: " + seedList.error);
    o.seeds = seedList.values;

    const DecimalList skillList = ParseDecimalList(skills, 0.0, 1.0, kMaxSkills);
    if (!skillList.error.empty()) return Refuse("--skills: " + skillList.error);
    o.skills = skillList.values;
    // Keeps skillTexts parallel to skills: one index serves both. The text comes from the parsed
    // number, so 0.80 is shown as 0.8.
    for (double s : o.skills)
        o.skillTexts.push_back(fmt::format("{}", s));

    // Cores may be given as 0 where the count is unknown, which becomes 1 job; 512 cores become
    // 256.
    o.jobs = std::clamp(cores, 1, kMaxJobs);
    if (cli.count("--jobs")) {
        const auto n = ParseWhole(jobs);
        // The range is checked before the cast to int, so a huge number is refused instead of
        // wrapping into a small one.
        if (!n || *n < 1 || *n > uint64_t(kMaxJobs))
            return Refuse(fmt::format("--jobs needs a whole number from 1 to {}, not '{}'", kMaxJobs, jobs));
        o.jobs = int(*n);
    }

    // One attempt per level is the least a run can play; a pilot that keeps losing stops somewhere.
    const int leastAttempts = o.MaxLevel();
    // With 20-60 the least is 60, because a run plays from level 1 and not from 20; the default is
    // then 180 and the most 100000.
    const int mostAttempts = kMaxLevel * 100;
    // A player who has lost a level over and over has stopped playing by then.
    o.maxAttempts = std::min(leastAttempts * 3, mostAttempts);
    if (cli.count("--max-attempts")) {
        const auto n = ParseWhole(maxAttempts);
        if (!n || *n < uint64_t(leastAttempts) || *n > uint64_t(mostAttempts))
            return Refuse(
                fmt::format("--max-attempts needs a whole number from {} (the last level) to {}, not '{}'",
                            leastAttempts, mostAttempts, maxAttempts));
        o.maxAttempts = int(*n);
    }

    if (cli.count("--timeout")) {
        const auto n = ParseWhole(timeout);
        if (!n || *n < 1 || *n > 86400)
            return Refuse(
                fmt::format("--timeout needs a whole number of seconds from 1 to 86400, not '{}'", timeout));
        o.timeoutSeconds = int(*n);
    }

    if (cli.count("--profiles")) {
        size_t from = 0;
        // The test is <= so that the text after a last comma is read as well: in "video-watcher,"
        // the comma is at 13, from becomes 14, which equals the size, and the empty name found
        // there is refused. Without a further comma the name ends at the size, and from moves past
        // it to end the loop.
        while (from <= profiles.size()) {
            const size_t comma = std::min(profiles.find(',', from), profiles.size());
            const std::string name = profiles.substr(from, comma - from);
            if (!KnownProfile(name))
                return Refuse(fmt::format(
                    "--profiles: no player profile '{}' (no-ads-buyer, video-watcher, non-watcher)", name));
            // A name typed twice is kept once, at its first place; the report has a section for
            // each entry of this list.
            if (std::find(o.profiles.begin(), o.profiles.end(), name) == o.profiles.end())
                o.profiles.push_back(name);
            from = comma + 1;
        }
    } else {
        o.profiles.assign(std::begin(kProfiles), std::end(kProfiles));
    }

    if (cli.count("--restart-every")) {
        const auto n = ParseWhole(restartEvery);
        if (!n || *n < 1 || *n > uint64_t(kMaxLevel))
            return Refuse(fmt::format("--restart-every needs a whole number of levels from 1 to {}, not '{}'",
                                      kMaxLevel, restartEvery));
        o.restartEvery = int(*n);
    }
    // Checked before any game is played, so an unreadable file costs no run time.
    if (cli.count("--compare") && ::access(o.comparePath.c_str(), R_OK) != 0)
        return Refuse(fmt::format("--compare: cannot read {}", o.comparePath));

    if (o.outDir.empty()) return Refuse("--out needs a folder");
    if (o.morphlet.empty()) return Refuse("--morphlet needs the path of the game binary");
    // Comes after the help has been answered, so --help works without a game binary.
    if (::access(o.morphlet.c_str(), X_OK) != 0)
        return Refuse(fmt::format("no runnable game binary at {}; name it with --morphlet PATH", o.morphlet));

    BalanceCommandLine r;
    r.options = std::move(o);
    return r;
}

}  // namespace balance

/*
 * Turns the argument list into either filled AppOptions or an exit code with text to print. CLI11
 * splits the arguments first, and most numbers, times and sizes are held as plain text at that
 * stage. Small converters then check each given value and throw a Refusal when it does not fit.
 * Last come the rules on which options go together, so these see converted values. The first
 * failure ends the parse, and the caller gets one reason at a time.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game/flow/LocalDateTime.h"
#include "game/pilot/PilotProfile.h"

namespace app {
namespace {

constexpr const char* kProgram = "morphlet";

// Thrown by the converters below and caught in Parse, so a converter must be called inside its
// second try block.
struct Refusal {
    std::string reason;
};

// The whole text or nothing: no signs, spaces or trailing letters slip through.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // For signed types from_chars would take a minus, so it is turned away here and callers never
    // see a negative number.
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The error code catches overflow, and the end test catches leftovers: "12x" reads 12 but
    // stops at the x, so it is refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Unlike WholeNumber this lets a minus through, so each caller checks its own range. Exponents
// work too: "1e3" is 1000.
std::optional<double> Decimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan". A NaN would pass the callers' range tests, since each
    // comparison with it is false, so it must stop here.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

uint64_t Seed(const std::string& text) {
    // 0 is a valid seed. 2^64 itself no longer fits in the type and is refused instead of wrapping
    // round to 0.
    if (auto v = WholeNumber<uint64_t>(text)) return *v;
    throw Refusal{fmt::format("--seed needs a whole number from 0 to 2^64-1, not '{}'", text)};
}

float Skill(const std::string& text) {
    auto v = Decimal(text);
    // Both ends are allowed. Text that is no number and a number out of range get the same
    // message.
    if (!v || *v < 0.0 || *v > 1.0)
        throw Refusal{
            fmt::format("--skill needs a number from 0 to 1 (the chance of a passing pad), not '{}'", text)};
    return float(*v);
}

// A count that ends the run; 0 would end it before it starts, so it is not taken for "no limit".
int Count(const std::string& name, const std::string& text, const char* unit) {
    // Read as long long so that a value too large for int is still seen as a number: 3000000000
    // parses, then fails the limit of 2147483647 below.
    auto v = WholeNumber<long long>(text);
    // In AppOptions 0 stands for no limit, so a typed 0 gets its own explanation and never reaches
    // the options.
    if (v && *v == 0)
        throw Refusal{
            fmt::format("{} 0 would stop before the first {}; give 1 or more, or leave {} out for no limit",
                        name, unit, name)};
    if (!v || *v > std::numeric_limits<int>::max())
        throw Refusal{fmt::format("{} needs a whole number of {}s from 1 to {}, not '{}'", name, unit,
                                  std::numeric_limits<int>::max(), text)};
    return int(*v);
}

float Seconds(const std::string& text) {
    auto v = Decimal(text);
    if (v && *v == 0.0)
        throw Refusal{
            "--max-seconds 0 would stop before the first frame; give more, or leave it out for no limit"};
    // Negative numbers parse in Decimal and are refused here. The upper bound is inclusive: 1e9
    // passes and anything greater does not.
    if (!v || *v < 0.0 || *v > 1e9)
        throw Refusal{
            fmt::format("--max-seconds needs a number of simulated seconds above 0, not '{}'", text)};
    return float(*v);
}

int64_t StartTime(const std::string& text) {
    // The moment is kept as calendar seconds because App::Boot starts the local clock from a
    // number of that kind.
    if (auto moment = game::LocalDateTime::Parse(text)) return moment->CalendarSeconds();
    throw Refusal{fmt::format(
        "--start-time needs a local date and time as YYYY-MM-DDTHH:MM:SS, such as 2026-01-05T09:00:00, "
        "not '{}'",
        text)};
}

// "540x960": each side from 64 to 8192 pixels.
void WindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    // Without the npos test a lone "540" would pass as 540x540: substr(0, npos) is the whole text,
    // and npos + 1 wraps to 0, which gives the whole text again.
    const auto w = x == std::string::npos ? std::nullopt : WholeNumber<int>(text.substr(0, x));
    // The split is at the first x, so "540x960x2" leaves "960x2" for the height, which is not a
    // whole number and is refused.
    const auto h = x == std::string::npos ? std::nullopt : WholeNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
        throw Refusal{
            fmt::format("--window needs WIDTHxHEIGHT in pixels, each 64 to 8192, such as 1080x1920, "
                        "not '{}'",
                        text)};
    // Written only once both sides have passed, so a refused size leaves the caller's values as
    // they were.
    width = *w;
    height = *h;
}

// FRAME:FILE, a frame number of 1 or more and a PNG to write after it.
std::pair<int64_t, std::string> ScreenshotAt(const std::string& text) {
    // Only the first colon splits, so the file name may hold more of them: "120:a:b.png" is frame
    // 120 and file "a:b.png".
    const size_t colon = text.find(':');
    auto frame = colon == std::string::npos ? std::nullopt : WholeNumber<int64_t>(text.substr(0, colon));
    // A missing colon already leaves frame empty, so colon + 1 is computed only for a real
    // position. "120:" is refused because no file name follows.
    if (!frame || *frame < 1 || colon + 1 >= text.size())
        throw Refusal{
            fmt::format("--screenshot-at needs FRAME:FILE.png (a frame of 1 or more), not '{}'", text)};
    return {*frame, text.substr(colon + 1)};
}

// Builds the result instead of printing or exiting, which leaves both to the caller. The options
// in it stay at their defaults and are not meant to be run.
CommandLine Refuse(const std::string& reason) {
    CommandLine r;
    r.exitCode = kUsageExitCode;
    r.err = fmt::format("{}: {}\nRun '{} --help' for the options.\n", kProgram, reason, kProgram);
    return r;
}

}  // namespace

// The program name in argv[0] is kept, because the other overload expects it first and skips it.
CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    // These options are taken as text so that the converters above judge them and word the
    // refusal, not CLI11's own number parsing. They go into the options only after cli.parse has
    // succeeded.
    std::string seed, skill, levels, maxSeconds, frames, every, window, restartEvery, untilLevel, startTime;
    std::vector<std::string> screenshotsAt;
    CLI::App cli{"Morphlet: a runner of many forms", kProgram};
    cli.set_version_flag("--version", std::string(kProgram) + " " + MORPHLET_VERSION);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves, event logs, caches and morphlet.log")
        ->type_name("DIR");
    cli.add_option("--config", o.configPath, "Settings file (config.json); it must exist and parse")
        ->type_name("FILE");
    cli.add_option("--seed", seed, "Seed of the game's randomness (0 to 2^64-1; default 1)")->type_name("N");
    cli.add_flag("--offline", o.offline, "Behave as if there were no network");
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
    cli.add_option("--skill", skill, "Pilot's chance of picking a passing pad (0 to 1; default 0.9)")
        ->type_name("P");
    // Bound straight to the field, so the default name stays when the option is left out. Any text
    // is accepted here and looked up after parsing.
    cli.add_option("--profile", o.profile,
                   "The pilot's kind of player: no-ads-buyer (default), video-watcher or non-watcher")
        ->type_name("NAME");
    cli.add_option("--restart-every", restartEvery,
                   "Headless: start the program afresh on the same save after every N finished levels")
        ->type_name("N");
    cli.add_option("--start-time", startTime,
                   std::string("Headless: the local date and time the game's clock starts at (default ") +
                       kHeadlessStartTime + ")")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    cli.add_option("--levels", levels, "Stop after this many finished levels (1 or more)")->type_name("N");
    cli.add_option("--until-level", untilLevel, "Stop once this level has been won (1 or more)")
        ->type_name("N");
    cli.add_option("--max-seconds", maxSeconds, "Stop after this many simulated seconds")->type_name("S");
    cli.add_option("--frames", frames, "Stop after this many frames (1 or more)")->type_name("N");
    cli.add_option("--report", o.reportPath, "Write a JSON report to FILE, or - for standard output")
        ->type_name("FILE|-");
    cli.add_option("--screenshot", o.screenshotPath,
                   "Write the last frame as a PNG (needs a window; the folder must exist)");
    cli.add_option("--screenshot-every", every,
                   "With --screenshot, also write every Nth frame beside it as FILE-FRAME.png")
        ->type_name("N");
    cli.add_option("--window", window, "Window size in pixels (default 540x960)")->type_name("WxH");
    cli.add_flag("--newcomer", o.newcomer,
                 "With --autoplay, the pilot presses play and the screens' buttons but never steers, "
                 "as a first-time player");
    cli.add_flag("--summary", o.summary,
                 "At the end, print one line per finished level: level, result, gold, seconds");
    cli.add_flag("--verbose", o.verbose, "Print the whole engine log to standard error");
    cli.add_option("--record", o.recordPath,
                   "Record this run as a replay in FILE (windows also keep one in replays/)")
        ->type_name("FILE");
    cli.add_option("--replay", o.replayPath,
                   "Play a replay back, checking it as it goes (exit 3 when it goes astray)")
        ->type_name("FILE");
    cli.add_option("--screenshot-at", screenshotsAt, "With --replay: write frame FRAME as a PNG (repeatable)")
        ->type_name("FRAME:FILE");

    // Drops the program name. The size test matters for an empty list, where begin() + 1 would
    // point past the end.
    std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
    std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last first
    try {
        cli.parse(rest);
    } catch (const CLI::ParseError& e) {
        CommandLine r;
        // CLI11 reports a call for help or the version as an exception too, with exit code 0, so
        // not everything caught here is a mistake by the user.
        if (e.get_exit_code() == 0) {  // --help, --version
            r.exitCode = 0;
            r.out = e.what();
            // For --version the exception's text is the version line itself, but for help it is
            // only a fixed notice, so the real help text is asked for.
            if (dynamic_cast<const CLI::CallForHelp*>(&e) || dynamic_cast<const CLI::CallForAllHelp*>(&e))
                r.out = cli.help();
            if (!r.out.empty() && r.out.back() != '\n') r.out += '\n';
            return r;
        }
        // The remaining exceptions are real mistakes, such as an unknown option or a missing
        // value, and CLI11's message serves as the reason.
        return Refuse(e.what());
    }

    try {
        // Whether an option was given is asked of CLI11, not judged by empty text. Converting the
        // empty text of an absent option would be refused, while skipping it keeps the default,
        // such as 0.9 for the skill.
        if (cli.count("--seed")) o.seed = Seed(seed);
        if (cli.count("--skill")) o.skill = Skill(skill);
        if (cli.count("--levels")) o.levels = Count("--levels", levels, "level");
        if (cli.count("--frames")) o.frames = Count("--frames", frames, "frame");
        if (cli.count("--until-level")) o.untilLevel = Count("--until-level", untilLevel, "level");
        if (cli.count("--restart-every")) o.restartEvery = Count("--restart-every", restartEvery, "level");
        if (cli.count("--max-seconds")) o.maxSeconds = Seconds(maxSeconds);
        if (cli.count("--start-time")) o.startTime = StartTime(startTime);
        if (cli.count("--screenshot-every")) o.screenshotEvery = Count("--screenshot-every", every, "frame");
        if (cli.count("--window")) {
            WindowSize(window, o.windowWidth, o.windowHeight);
            // App::PrepareReplay compares the window with the replay's screen only when this is
            // set. Without it the default 540x960 would look like a size the user asked for and
            // clash with a replay of another size.
            o.windowSizeGiven = true;
        }
        for (const std::string& at : screenshotsAt)
            o.screenshotsAt.push_back(ScreenshotAt(at));
    } catch (const Refusal& refusal) {
        return Refuse(refusal.reason);
    }
    // App::Boot falls back to built-in pilot values when the name is not found, so a misspelt
    // profile would otherwise play on as another kind of player. The name is checked even without
    // --autoplay.
    if (!game::PilotProfile::Find(o.profile))
        return Refuse(fmt::format(
            "--profile: no player profile '{}' (no-ads-buyer, video-watcher, non-watcher)", o.profile));
    // Only the flag counts here. App::Run may still turn headless on later when there is no
    // display, but by then these checks are over.
    if (o.restartEvery > 0 && !o.headless) return Refuse("--restart-every needs --headless");
    if (o.startTime && !o.headless)
        return Refuse("--start-time needs --headless (with a window the game keeps the real time)");
    // An empty path means "not given" in AppOptions. An option typed with an empty name would be
    // silently ignored, for instance when a shell variable is unset, so this and the similar
    // checks below refuse it.
    if (cli.count("--config") && o.configPath.empty()) return Refuse("--config needs a file name");
    if (cli.count("--report") && o.reportPath.empty())
        return Refuse("--report needs a file name, or - for standard output");
    if (cli.count("--screenshot") && o.screenshotPath.empty())
        return Refuse("--screenshot needs a file name");
    // Runs after the conversion above, so a value over 0 means the option was given.
    if (o.screenshotEvery > 0 && o.screenshotPath.empty())
        return Refuse("--screenshot-every needs --screenshot FILE.png to name the frames after");
    if (o.newcomer && !o.autoplay) return Refuse("--newcomer is a way for the pilot to play: add --autoplay");
    if (o.headless && !o.screenshotPath.empty())
        return Refuse(
            "--screenshot draws the game and cannot be used with --headless (leave --headless out: "
            "without a display it draws offscreen)");

    if (cli.count("--record") && o.recordPath.empty()) return Refuse("--record needs a file name");
    if (cli.count("--replay") && o.replayPath.empty()) return Refuse("--replay needs a file name");
    // App::PrepareReplay overwrites the seed and the offline setting and turns the autoplay off,
    // so accepting those options would drop them without a word. Others, such as --headless and
    // --frames, still go with a replay.
    if (!o.replayPath.empty()) {
        // A replay brings its own seed, input and end.
        for (const char* option : {"--seed", "--autoplay", "--skill", "--offline", "--record", "--screenshot",
                                   "--profile", "--newcomer", "--restart-every"})
            if (cli.count(option))
                return Refuse(fmt::format("{} cannot go with --replay: the replay brings its own", option));
    }
    // Each restart goes through App::Boot, which starts a recording anew, so the second start
    // would open the same file again.
    if (!o.recordPath.empty() && o.restartEvery > 0)
        return Refuse("--record cannot go with --restart-every: a replay is one program start");
    // The list is handed on only when a replay is prepared, so without one no screenshot would be
    // written.
    if (!o.screenshotsAt.empty() && o.replayPath.empty()) return Refuse("--screenshot-at goes with --replay");
    if (!o.screenshotsAt.empty() && o.headless)
        return Refuse("--screenshot-at draws the game and cannot be used with --headless");

    CommandLine r;
    // The options are moved out here, so a new check on them belongs above this line.
    r.options = std::move(o);
    return r;
}

}  // namespace app

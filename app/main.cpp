#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    app::AppOptions o;
    CLI::App cli{"Morphlet: a runner of many forms"};
    cli.set_version_flag("--version", std::string("morphlet ") + MORPHLET_VERSION);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves, event logs and caches");
    cli.add_option("--config", o.configPath, "Settings file (config.json)");
    cli.add_option("--seed", o.seed, "Seed of the game's randomness");
    cli.add_flag("--offline", o.offline, "Behave as if there were no network");
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
    cli.add_option("--skill", o.skill, "Pilot's chance of picking a passing pad (0..1)")
        ->check(CLI::Range(0.f, 1.f));
    cli.add_option("--levels", o.levels, "Stop after this many finished levels")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--max-seconds", o.maxSeconds, "Stop after this many simulated seconds")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--report", o.reportPath, "Write a JSON report to FILE, or - for standard output");
    cli.add_option("--screenshot", o.screenshotPath, "Write the last frame as a PNG");
    CLI11_PARSE(cli, argc, argv);
    return app::App(o).Run();
}

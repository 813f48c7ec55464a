/*
 * Prints whatever parsing the command line produced, then runs the app only when parsing yielded
 * options.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    app::CommandLine line = app::CommandLine::Parse(argc, argv);
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    if (!line.options) return line.exitCode;
    return app::App(*line.options).Run();
}

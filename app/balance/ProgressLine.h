#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace balance {

// The runs' progress on the terminal: one line redrawn in place on a terminal, a plain line every few
// seconds otherwise. Messages go above the bar.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(std::FILE* out, bool terminal, int total);
    void Update(int done, int running, int failed, Clock::time_point now);
    void Say(const std::string& line);
    // Ends the bar's line so that the summary starts on a fresh one.
    void Close();

    static std::string Bar(int done, int total, int width);
    static std::string Duration(double seconds);

private:
    std::string Text(int done, int running, int failed, Clock::time_point now) const;
    void Draw();

    std::FILE* out_;
    bool terminal_;
    int total_;
    Clock::time_point start_;
    Clock::time_point lastPlain_;
    std::string line_;
    int lastDone_ = -1;
    bool drawn_ = false;
};

}  // namespace balance

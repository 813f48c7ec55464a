/*
 * Formats the state of the runs as one line and shows it in one of two ways. On a terminal the
 * line is redrawn over itself when its text changes; elsewhere plain lines are printed at a
 * limited rate. The last text is kept in `line_`, so a message can wipe the bar, print itself and
 * put the bar back.
 */
#include "app/balance/ProgressLine.h"

#include <algorithm>

#include <fmt/format.h>

namespace balance {

ProgressLine::ProgressLine(std::FILE* out, bool terminal, int total)
    : out_(out), terminal_(terminal), total_(total), start_(Clock::now()), lastPlain_(start_) {}

std::string ProgressLine::Bar(int done, int total, int width) {
    // Rounds down: 7 of 20 at width 30 fills 210 / 20 = 10 cells. A total of 0 shows a full bar
    // and avoids dividing by zero.
    const int filled = total > 0 ? std::clamp(done * width / total, 0, width) : width;
    std::string bar(size_t(width) + 2, '.');
    bar.front() = '[';
    bar.back() = ']';
    bar.replace(1, size_t(filled), size_t(filled), '#');
    return bar;
}

std::string ProgressLine::Duration(double seconds) {
    // Rounded to whole seconds before it is split, so 59.6 reads "1:00" and not "0:60".
    const long s = std::max(0L, long(seconds + 0.5));
    return s >= 3600 ? fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60)
                     : fmt::format("{}:{:02}", s / 60, s % 60);
}

std::string ProgressLine::Text(int done, int running, int failed, Clock::time_point now) const {
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    std::string text = fmt::format("{} {}/{} runs, {} playing", Bar(done, total_, 30), done, total_, running);
    if (failed > 0) text += fmt::format(", {} failed", failed);
    text += ", " + Duration(elapsed);
    // Assumes that the remaining runs take as long as the finished ones did: 10 of 40 done after
    // 60 seconds leaves 60 / 10 * 30 = 180, shown as "3:00".
    if (done > 0 && done < total_) text += ", about " + Duration(elapsed / done * (total_ - done)) + " left";
    return text;
}

void ProgressLine::Update(int done, int running, int failed, Clock::time_point now) {
    const std::string line = Text(done, running, failed, now);
    if (terminal_) {
        if (line != line_ || !drawn_) {
            line_ = line;
            Draw();
        }
        return;
    }
    line_ = line;
    // A log file gets a line when a run ends, at most every five seconds, and the last one.
    if (done == lastDone_ || (done < total_ && now - lastPlain_ < std::chrono::seconds(5))) return;
    lastDone_ = done;
    lastPlain_ = now;
    std::fprintf(out_, "morphlet-balance: %s\n", line_.c_str());
    std::fflush(out_);
}

void ProgressLine::Say(const std::string& line) {
    // Returns to the start of the line and erases it, or the message would be written over the
    // bar.
    if (terminal_ && drawn_) std::fputs("\r\033[K", out_);
    std::fprintf(out_, "%s\n", line.c_str());
    if (terminal_ && drawn_) Draw();
    std::fflush(out_);
}

void ProgressLine::Draw() {
    std::fprintf(out_, "\r\033[K%s", line_.c_str());
    std::fflush(out_);
    drawn_ = true;
}

void ProgressLine::Close() {
    if (terminal_ && drawn_) std::fputs("\n", out_);
    drawn_ = false;
    std::fflush(out_);
}

}  // namespace balance

/*
 * Turns replay headers, events and checkpoints into text lines and reads such a file back into
 * frames. Read loads a bounded regular file and hands it to Parse, which checks ten fixed header
 * lines and then walks the body as a small state machine: events collect until a frame line takes
 * them, and a screen line changes the size for the frames after it. Header trouble gives nullopt,
 * while body trouble returns the frames read so far with a problem text. The writers and parsers
 * share field order and number format, so a change to one needs the same change in the other.
 */
#include "app/replay/ReplayFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include <fmt/format.h>

namespace app {

namespace {

// Bounds for numbers read from a file: ids within plus or minus 1048576, screen sides from 1 to
// 32768.
constexpr int kMaxFingerId = 1 << 20;
constexpr int kMaxScreen = 1 << 15;

// Splits on spaces alone and drops empty words, so "f  0x1p-6" gives two words. The views point
// into the caller's text, which must outlive them. A tab or carriage return stays inside its word
// and makes a number there fail.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ')
            ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole text must be one number within min and max, so "12x", "+5" and an empty text are
// refused. T comes from all three arguments, so the bounds need the exact type of out, which
// changes only on success.
template <typename T>
bool Whole(std::string_view text, T& out, T min, T max) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

// Hexadecimal floating point as written by Exact; anything else, or not finite, is refused.
bool Real(std::string_view text, double& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::hex);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Exact writes "0x1.8p-6"; from_chars in hex form wants it without the prefix.
std::string_view WithoutHexPrefix(std::string_view text, bool& negative) {
    // The sign comes before the prefix, so it has to go first: "-0x1.8p-6" becomes "1.8p-6" with
    // negative set.
    negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    return text;
}

// Takes the sign off, parses the magnitude and negates it, so "-0x1.8p-6" gives -0.0234375 and a
// negative zero keeps its sign. A second sign is refused here because from_chars would accept a
// minus left after the first.
bool ExactReal(std::string_view text, double& out) {
    bool negative = false;
    std::string_view digits = WithoutHexPrefix(text, negative);
    if (digits.empty() || digits[0] == '-' || digits[0] == '+') return false;
    if (!Real(digits, out)) return false;
    if (negative) out = -out;
    return true;
}

// The size test comes first so that line[key.size()] exists. The space must follow the key
// directly, which keeps "gamer 1" from matching "game". The value is the rest of the line, spaces
// included, and may be empty.
bool HeaderLine(std::string_view line, std::string_view key, std::string_view& value) {
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return false;
    value = line.substr(key.size() + 1);
    return true;
}

// Expects "e" and the six fields in EventText's order. Type, device and key are range-checked as
// integers before they become enums. A refused event may be partly filled, so the caller keeps it
// only on true.
bool ParseEvent(const std::vector<std::string_view>& w, ReplayEvent& e) {
    int type = 0, device = 0, key = 0;
    if (w.size() != 7) return false;
    if (!Whole(w[1], type, 0, int(engine::InputEvent::Type::FocusGained))) return false;
    if (!Whole(w[2], device, 0, int(engine::PointerDevice::Mouse))) return false;
    if (!Whole(w[3], e.id, -kMaxFingerId, kMaxFingerId)) return false;
    if (!ExactReal(w[4], e.fx) || !ExactReal(w[5], e.fy)) return false;
    if (std::abs(e.fx) > 4 || std::abs(e.fy) > 4) return false;  // far off any screen
    if (!Whole(w[6], key, 0, int(engine::kKeyCodeCount) - 1)) return false;
    e.type = engine::InputEvent::Type(type);
    e.device = engine::PointerDevice(device);
    e.key = engine::KeyCode(key);
    return true;
}

// Each word after the frame number splits at its first '=', so "a=b=c" is name "a" with value
// "b=c". An empty value is allowed, an empty name is not.
bool ParseCheckpoint(const std::vector<std::string_view>& w, ReplayCheckpoint& c) {
    if (w.size() < 2 || !Whole(w[1], c.frame, int64_t(0), int64_t(1) << 40)) return false;
    for (size_t i = 2; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string_view::npos || eq == 0) return false;
        c.values.emplace_back(std::string(w[i].substr(0, eq)), std::string(w[i].substr(eq + 1)));
    }
    return true;
}

}  // namespace

// Walks the recorded names only, so a value that exists just in this checkpoint is not reported. A
// recorded name absent here reads as "missing".
std::string ReplayCheckpoint::FirstDifference(const ReplayCheckpoint& recorded) const {
    for (const auto& [name, value] : recorded.values) {
        std::string now = "missing";
        for (const auto& [n, v] : values)
            if (n == name) now = v;
        if (now != value) return fmt::format("{} is {}, recorded {}", name, now, value);
    }
    return {};
}

// A float widens to double without loss, so one function serves both: 0.015625 becomes "0x1p-6".
std::string ReplayFile::Exact(double value) {
    return fmt::format("{:a}", value);
}

std::string ReplayFile::HeaderText(const ReplayHeader& h) {
    // The header gives settings a single line. JSON allows raw line breaks only between tokens, so
    // turning them into spaces keeps the meaning.
    std::string settings = h.settingsJson;
    for (char& c : settings)
        if (c == '\n' || c == '\r') c = ' ';
    return fmt::format(
        "morphlet-replay {}\ngame {}\ncontent {}\nseed {}\nstart {}\nscreen {} {}\noffline {}\ninstant {}\n"
        "settings {}\nbegin\n",
        h.formatVersion, h.gameVersion, h.contentHash, h.seed, h.startSeconds, h.screenWidth, h.screenHeight,
        h.offline ? 1 : 0, h.instantSdks ? 1 : 0, settings);
}

// Enums are stored as their integer values, so renumbering an enumerator changes what existing
// recordings mean.
std::string ReplayFile::EventText(const ReplayEvent& e) {
    return fmt::format("e {} {} {} {} {} {}\n", int(e.type), int(e.device), e.id, Exact(e.fx), Exact(e.fy),
                       int(e.key));
}

// Names and values are written unescaped, so they must hold no space or line break, and a name no
// '='.
std::string ReplayFile::CheckpointText(const ReplayCheckpoint& c) {
    std::string line = fmt::format("c {}", c.frame);
    for (const auto& [name, value] : c.values)
        line += fmt::format(" {}={}", name, value);
    return line + "\n";
}

std::optional<Replay> ReplayFile::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Replay> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Only whole lines count: a recording cut by a crash ends in a partial one.
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) break;
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }

    Replay replay;
    ReplayHeader& h = replay.header;
    // The order is the file's order, and each index doubles as the case number in the switch
    // below.
    const char* keys[] = {"morphlet-replay", "game",    "content", "seed",     "start",
                          "screen",          "offline", "instant", "settings", "begin"};
    // This also guards lines[i] in the header loop.
    if (lines.size() < std::size(keys)) return fail("not a replay (its header is missing or cut short)");
    for (size_t i = 0; i < std::size(keys); ++i) {
        std::string_view value;
        const std::string_view line = lines[i];
        if (i + 1 == std::size(keys)) {
            if (line != "begin") return fail("not a replay (no 'begin' after its header)");
            break;
        }
        if (!HeaderLine(line, keys[i], value))
            return fail(fmt::format("not a replay (line {} is not '{} ...')", i + 1, keys[i]));
        bool ok = true;
        switch (i) {
            case 0:
                ok = Whole(value, h.formatVersion, 0, 1 << 20);
                break;
            case 1:
                h.gameVersion = std::string(value);
                break;
            case 2:
                h.contentHash = std::string(value);
                break;
            case 3:
                ok = Whole(value, h.seed, uint64_t(0), UINT64_MAX);
                break;
            case 4:
                ok = Whole(value, h.startSeconds, int64_t(0), int64_t(1) << 40);
                break;
            case 5: {
                const auto w = Words(value);
                ok = w.size() == 2 && Whole(w[0], h.screenWidth, 1, kMaxScreen) &&
                     Whole(w[1], h.screenHeight, 1, kMaxScreen);
                break;
            }
            case 6:
                ok = value == "0" || value == "1";
                h.offline = value == "1";
                break;
            case 7:
                ok = value == "0" || value == "1";
                h.instantSdks = value == "1";
                break;
            case 8:
                h.settingsJson = std::string(value);
                break;
        }
        if (!ok) return fail(fmt::format("the replay's header line {} ('{}') is damaged", i + 1, keys[i]));
        // Checked as soon as the first line is read, so a file of another format is reported as
        // that and not as damaged at a later line.
        if (i == 0 && h.formatVersion != ReplayHeader::kFormatVersion)
            return fail(fmt::format("the replay has format {}; this game reads format {}", h.formatVersion,
                                    ReplayHeader::kFormatVersion));
    }

    // The current screen size, starting from the header and changed by "s" lines. Each frame entry
    // takes a copy.
    int width = h.screenWidth, height = h.screenHeight;
    std::vector<ReplayEvent> events;
    for (size_t i = std::size(keys); i < lines.size(); ++i) {
        const auto w = Words(lines[i]);
        // A blank line counts as damage, and this test also guards w[0].
        bool ok = !w.empty();
        if (ok && w[0] == "e") {
            ReplayEvent e;
            ok = ParseEvent(w, e);
            if (ok) events.push_back(e);
        } else if (ok && (w[0] == "f" || w[0] == "r")) {
            // An "f" line is a run of one. An "r" line carries its count in w[1], and in both the
            // delta time is the last word, from 0 to 1 second.
            int64_t count = 1;
            double dt = 0;
            ok = w.size() == (w[0] == "f" ? 2u : 3u) &&
                 (w[0] == "f" || Whole(w[1], count, int64_t(1), ReplayFile::kMaxFrames)) &&
                 ExactReal(w.back(), dt) && dt >= 0 && dt <= 1;
            // Events belong to a single frame, so a run cannot follow pending ones.
            if (ok && w[0] == "r" && !events.empty()) ok = false;
            // Both terms are at most 2^29 here, so the sum cannot overflow.
            if (ok && replay.frameCount + count > ReplayFile::kMaxFrames) ok = false;
            if (ok) {
                // A run stays one entry: a short line must not make millions of frames in memory.
                ReplayFrame f;
                f.dt = float(dt);
                f.repeat = count;
                f.screenWidth = width;
                f.screenHeight = height;
                f.events = std::move(events);
                // A moved-from vector has no promised content; clearing it gives the next frame an
                // empty list.
                events.clear();
                replay.frames.push_back(std::move(f));
                replay.frameCount += count;
            }
        } else if (ok && w[0] == "s") {
            ok = w.size() == 3 && Whole(w[1], width, 1, kMaxScreen) && Whole(w[2], height, 1, kMaxScreen);
        } else if (ok && w[0] == "c") {
            ReplayCheckpoint c;
            // A checkpoint attaches to the last entry read, so it needs one before it, and an
            // entry holds one at most.
            ok = ParseCheckpoint(w, c) && !replay.frames.empty() && c.frame > 0 &&
                 !replay.frames.back().checkpoint;
            if (ok) replay.frames.back().checkpoint = std::move(c);
        } else if (ok && w[0] == "end" && w.size() == 1) {
            // A partial line after "end" was already dropped above, so it does not make the replay
            // incomplete.
            replay.complete = i + 1 == lines.size();
            if (!replay.complete) replay.problem = fmt::format("lines follow the end at line {}", i + 1);
            return replay;
        } else {
            ok = false;
        }
        if (!ok) {
            // Reading stops at the first bad line, since later lines depend on the state before
            // them. The earlier frames stay usable.
            replay.problem = fmt::format("line {} is damaged", i + 1);
            return replay;
        }
    }
    replay.problem = "the recording stops without its end (the game did not close normally)";
    return replay;
}

std::optional<Replay> ReplayFile::Read(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Replay> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the file type could be
    // checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
    struct stat st {};
    // Checks the open descriptor, so the type and size belong to the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(fmt::format("{} is not a regular file", path));
    }
    // Tested before the buffer is allocated, so the file's size cannot ask for more memory than
    // the limit.
    if (uint64_t(st.st_size) > kMaxBytes) {
        ::close(fd);
        return fail(fmt::format("{} is larger than a replay can be ({} MiB)", path, kMaxBytes >> 20));
    }
    std::string text(size_t(st.st_size), '\0');
    size_t got = 0;
    // A read may return less than asked or be interrupted, hence the loop. It ends early at end of
    // file or on an error, and the text is then cut to the bytes that arrived.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    text.resize(got);
    return Parse(text, error);
}

}  // namespace app

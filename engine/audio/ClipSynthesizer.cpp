/*
 * Turns a JSON recipe into one buffer of float samples by summing its layers. Build makes two
 * passes: the first lays the layers out in time to find the clip's length, the second reads their
 * remaining settings and adds their sound to the buffer, after which gain and clipping are
 * applied. Synthesize runs Build once with rendering; Prepare runs it as a check and keeps a copy
 * of the recipe for a rendering run later. The parsing helpers throw on bad input, and the two
 * entry points turn that into the error text.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Hash.h"

namespace engine {
namespace {

using nlohmann::json;

// A type of its own lets the entry points report recipe mistakes while other failures, such as
// running out of memory, pass through to the caller.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release are seconds, sustain is a level. The short default attack and release
// keep a sound from starting or ending with a click.
struct Envelope {
    double attack = 0.005, decay = 0.0, sustain = 1.0, release = 0.02;
};

double Number(const json& j, const char* key, double fallback, double lo, double hi) {
    // The fallback is returned without a range check, so a caller that passes a computed one must
    // check it itself, as Build does for the length.
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number()) throw RecipeError(fmt::format("'{}' is not a number", key));
    const double d = v.get<double>();
    // Negating the whole range test makes NaN fail too.
    if (!(d >= lo && d <= hi)) throw RecipeError(fmt::format("'{}' = {} is outside {}..{}", key, d, lo, hi));
    return d;
}

double Required(const json& j, const char* key, double lo, double hi) {
    if (!j.contains(key)) throw RecipeError(fmt::format("'{}' is missing", key));
    return Number(j, key, 0.0, lo, hi);
}

Wave ParseWave(const json& layer) {
    if (!layer.contains("wave")) return Wave::Sine;
    const json& w = layer.at("wave");
    // A value that is not a string simply compares unequal to each name and ends at the throw.
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    throw RecipeError(fmt::format("unknown wave {}", w.dump()));
}

Envelope ParseEnvelope(const json& layer) {
    Envelope e;
    if (!layer.contains("envelope")) return e;
    const json& j = layer.at("envelope");
    if (!j.is_object()) throw RecipeError("'envelope' is not an object");
    e.attack = Number(j, "attack", e.attack, 0.0, 60.0);
    e.decay = Number(j, "decay", e.decay, 0.0, 60.0);
    e.sustain = Number(j, "sustain", e.sustain, 0.0, 1.0);
    e.release = Number(j, "release", e.release, 0.0, 60.0);
    return e;
}

// Level at t seconds into a sound of `dur` seconds; the stages shrink together to fit.
double EnvelopeAt(const Envelope& e, double t, double dur) {
    double a = e.attack, d = e.decay, r = e.release;
    // Attack 0.1, decay 0.1 and release 0.2 in a 0.2 s sound give k = 0.5, so they become 0.05,
    // 0.05 and 0.1 and fill it exactly. The strict comparisons below also keep a zero attack or
    // decay from being divided by.
    if (const double total = a + d + r; total > dur && total > 0.0) {
        const double k = dur / total;
        a *= k, d *= k, r *= k;
    }
    double level = e.sustain;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1.0 - (1.0 - e.sustain) * (t - a) / d;
    const double releaseStart = dur - r;
    if (r > 0.0 && t >= releaseStart) {
        // After the scaling, release starts before the decay ends only through rounding; it then
        // fades from the level reached so far. Otherwise it fades from sustain: with sustain 0.8
        // and release 0.2, the level 0.1 s before the end is 0.4.
        const double from = releaseStart < a + d ? level : e.sustain;
        level = std::min(level, from * std::max(0.0, dur - t) / r);
    }
    return level;
}

double WaveAt(Wave w, double phase) {
    // Phase counts cycles, so only its fraction matters.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * p);
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then back down.
            return 1.0 - 4.0 * std::fabs(p - 0.5);
        case Wave::Saw:
            return 2.0 * p - 1.0;
    }
    return 0.0;
}

// One pitched sound of `dur` seconds written from sample `first`.
void RenderTone(std::vector<float>& out, int rate, size_t first, double dur, Wave wave, double f0, double f1,
                double volume, const Envelope& env) {
    const size_t n = size_t(dur * rate);
    double phase = 0.0;
    // The buffer test cuts off sounds that run past an explicit "length", and ends the loop at
    // once when the buffer is empty.
    for (size_t i = 0; i < n && first + i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Equal times give equal pitch ratios: a sweep from 200 to 800 Hz passes 400 Hz halfway,
        // not 500.
        const double f = f1 == f0 ? f0 : f0 * std::pow(f1 / f0, t / dur);
        out[first + i] += float(WaveAt(wave, phase) * EnvelopeAt(env, t, dur) * volume);
        // Phase is accumulated rather than computed as f * t, which would give the wrong pitch
        // while f is changing.
        phase += f / rate;
    }
}

// Note name to frequency: "A4" is 440 Hz, "C#5" / "Db5" sharps and flats.
double NoteFrequency(const std::string& note, int transpose) {
    // Semitones are counted from C, where the octave number changes, so A and B come out highest.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.empty() || note[0] < 'A' || note[0] > 'G') throw RecipeError(fmt::format("bad note '{}'", note));
    int semitone = kSemitone[note[0] - 'A'];
    size_t i = 1;
    // An accidental may leave the octave: "Cb4" has semitone -1 and lands on the same pitch as B3.
    if (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(note.substr(i), &used);
        // Rejects trailing text as in "A4x". The empty message is never seen, since the handler
        // just below catches this throw and names the note.
        if (i + used != note.size()) throw RecipeError("");
    } catch (const std::exception&) {
        throw RecipeError(fmt::format("bad note '{}'", note));
    }
    if (octave < 0 || octave > 8) throw RecipeError(fmt::format("bad note '{}'", note));
    // "A4" gives 12 * 5 + 9 = 69 and so exactly 440 Hz; "C5" gives 72, three semitones up, about
    // 523.25 Hz.
    const int midi = 12 * (octave + 1) + semitone + transpose;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
    double frequency;  // 0: rest
    double beats;
};

std::vector<Note> ParseNotes(const json& layer) {
    if (!layer.contains("notes") || !layer.at("notes").is_array() || layer.at("notes").empty())
        throw RecipeError("'notes' must be a non-empty list");
    const double defaultBeats = Number(layer, "beats", 1.0, 1.0 / 64, 64.0);
    const int transpose = int(Number(layer, "transpose", 0.0, -48.0, 48.0));
    std::vector<Note> notes;
    for (const json& j : layer.at("notes")) {
        if (!j.is_string()) throw RecipeError("a note is not a text");
        const std::string text = j.get<std::string>();
        const size_t colon = text.find(':');
        const std::string name = text.substr(0, colon);
        double beats = defaultBeats;
        if (colon != std::string::npos) {
            try {
                beats = std::stod(text.substr(colon + 1));
            } catch (const std::exception&) {
                // Text that is no number is sent to the range check below, so both mistakes share
                // one message.
                beats = -1.0;
            }
            if (!(beats > 0.0 && beats <= 64.0)) throw RecipeError(fmt::format("bad note length '{}'", text));
        }
        const bool rest = name == "-";
        notes.push_back({rest ? 0.0 : NoteFrequency(name, transpose), beats});
    }
    return notes;
}

// The recipe pointer refers into the JSON passed to Build, so a Layer must not outlive that call.
struct Layer {
    const json* recipe;
    std::string type;
    double start;
    double duration;
};

struct Built {
    size_t samples = 0;
    std::vector<float> pcm;  // empty unless rendered
};

// Checks the whole recipe and works out its length; renders the samples only when asked. Every
// layer's loop stops at the end of the buffer, so a check alone writes nothing and costs little.
Built Build(const std::string& name, const json& recipe, int rate, bool render) {
    if (!recipe.is_object()) throw RecipeError("recipe is not an object");
    if (!recipe.contains("layers") || !recipe.at("layers").is_array() || recipe.at("layers").empty())
        throw RecipeError("'layers' must be a non-empty list");
    const double nyquist = rate / 2.0;
    const double maxSeconds = ClipSynthesizer::kMaxSeconds;

    // Lay out every layer first, so the buffer is sized once.
    std::vector<Layer> layers;
    double end = 0.0;
    for (const json& l : recipe.at("layers")) {
        if (!l.is_object() || !l.contains("type") || !l.at("type").is_string())
            throw RecipeError("a layer has no 'type'");
        Layer layer{&l, l.at("type").get<std::string>(), Number(l, "start", 0.0, 0.0, maxSeconds), 0.0};
        if (layer.type == "tone" || layer.type == "noise") {
            layer.duration = Required(l, "duration", 1e-4, maxSeconds);
        } else if (layer.type == "notes") {
            // Tempo 120 makes a beat 0.5 s, so notes of 1, 0.5 and 0.5 beats last 1 s, and 2 s
            // with a repeat of 2.
            const double beat = 60.0 / Number(l, "tempo", 120.0, 10.0, 1000.0);
            double beats = 0.0;
            for (const Note& n : ParseNotes(l))
                beats += n.beats;
            layer.duration = beats * beat * Number(l, "repeat", 1.0, 1.0, 256.0);
        } else {
            throw RecipeError(fmt::format("unknown layer type '{}'", layer.type));
        }
        end = std::max(end, layer.start + layer.duration);
        layers.push_back(layer);
    }
    // A shorter length cuts layers off and a longer one leaves silence at the end.
    const double length = Number(recipe, "length", end, 1e-3, maxSeconds);
    // Needed besides the range above because the default length is not checked there. It also
    // applies when "length" is given: a layer ending at 130 s fails even if the clip is cut to 10
    // s.
    if (end > maxSeconds) throw RecipeError(fmt::format("longer than {} s", maxSeconds));
    // Rounding up gives even the shortest sound at least one sample. Prepare announces this count
    // before rendering, so the rendered buffer must have the same size.
    const size_t samples = size_t(std::ceil(length * rate));
    std::vector<float> pcm(render ? samples : 0, 0.f);

    for (size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        const json& l = *layer.recipe;
        const double volume = Number(l, "volume", 1.0, 0.0, 1.0);
        const Envelope env = ParseEnvelope(l);
        const size_t first = size_t(layer.start * rate);
        if (layer.type == "tone") {
            const double f0 = Required(l, "frequency", 20.0, nyquist);
            const double f1 = Number(l, "sweepTo", f0, 20.0, nyquist);
            RenderTone(pcm, rate, first, layer.duration, ParseWave(l), f0, f1, volume, env);
        } else if (layer.type == "noise") {
            const double cutoff = Number(l, "lowpass", 0.0, 0.0, nyquist);
            // Own generator: recipes must not disturb the game's random sequence.
            uint32_t state = uint32_t(StringToHash(name)) + uint32_t(index);
            if (l.contains("seed")) state = uint32_t(Number(l, "seed", 0.0, 0.0, 4294967295.0));
            // Xorshift turns 0 into 0 forever, which would make the noise a constant.
            if (state == 0) state = 0x9e3779b9u;
            // Coefficient of a one-pole low-pass: a 1000 Hz cutoff at 44100 samples per second
            // gives about 0.133, so each sample moves that share of the way to the new noise
            // value. With no cutoff k is 1 and the noise passes unfiltered.
            const double k = cutoff > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate) : 1.0;
            double filtered = 0.0;
            const size_t n = size_t(layer.duration * rate);
            for (size_t i = 0; i < n && first + i < pcm.size(); ++i) {
                state ^= state << 13, state ^= state >> 17, state ^= state << 5;
                // Maps the generator's range 1..4294967295 onto about -1..1.
                const double white = double(state) / 2147483647.5 - 1.0;
                filtered += k * (white - filtered);
                const double t = double(i) / rate;
                pcm[first + i] += float(filtered * EnvelopeAt(env, t, layer.duration) * volume);
            }
        } else {  // notes
            const Wave wave = ParseWave(l);
            // Tempo must be read with the same default and range as in the layout pass, or the
            // notes would not fit the duration computed there.
            const double beat = 60.0 / Number(l, "tempo", 120.0, 10.0, 1000.0);
            const double legato = Number(l, "legato", 0.9, 0.05, 1.0);
            const int repeat = int(Number(l, "repeat", 1.0, 1.0, 256.0));
            const std::vector<Note> notes = ParseNotes(l);
            double at = layer.start;
            for (int r = 0; r < repeat; ++r)
                for (const Note& n : notes) {
                    const double dur = n.beats * beat;
                    // Rests and notes transposed to half the sample rate or beyond make no sound
                    // but still take up their time. Legato shortens only the sounding part: at 0.9
                    // a 0.5 s note sounds for 0.45 s, and the next one still starts at 0.5 s.
                    if (n.frequency > 0.0 && n.frequency < nyquist)
                        RenderTone(pcm, rate, size_t(at * rate), dur * legato, wave, n.frequency, n.frequency,
                                   volume, env);
                    at += dur;
                }
        }
    }

    const float gain = float(Number(recipe, "gain", 1.0, 0.0, 16.0));
    // Clipping waits until all layers are summed, so a gain below 1 can rescue a loud mix: a sum
    // of 1.5 with gain 0.5 ends at 0.75.
    for (float& s : pcm)
        s = std::clamp(s * gain, -1.f, 1.f);
    return {samples, std::move(pcm)};
}

}  // namespace

AudioClipPtr ClipSynthesizer::Synthesize(const std::string& name, const nlohmann::json& recipe,
                                         int sampleRate, std::string& error) {
    try {
        return AudioClip::Create(name, Build(name, recipe, sampleRate, true).pcm, sampleRate);
    } catch (const RecipeError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

AudioClipPtr ClipSynthesizer::Prepare(const std::string& name, const nlohmann::json& recipe, int sampleRate,
                                      std::string& error) {
    try {
        const size_t samples = Build(name, recipe, sampleRate, false).samples;
        // The lambda holds its own copies of the name and recipe, because it may run long after
        // the caller's objects are gone.
        return std::make_shared<const AudioClip>(name, int(samples), sampleRate, [name, recipe, sampleRate] {
            try {
                return Build(name, recipe, sampleRate, true).pcm;
            } catch (const std::exception&) {
                return std::vector<float>();  // checked when prepared: not reached
            }
        });
    } catch (const RecipeError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace engine

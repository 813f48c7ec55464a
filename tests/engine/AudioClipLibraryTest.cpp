/*
 * Loads sound recipes from JSON and checks the clips made from them. Tests take the shipped file
 * or inline text, fetch clips by name and judge their samples by peak level, sign changes or exact
 * comparison. The library is shared by the whole process, so the fixture empties it before and
 * after each test. Faulty input shows up as a return count and as entries in the debug log, which
 * tests capture and search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Debug.h"

using engine::AudioClipLibrary;
using engine::AudioClipPtr;
using engine::Debug;
using engine::LogType;

namespace {

// Largest absolute sample in the half-open range from..to. The end is clamped to the clip, so the
// default means up to the last sample, and an empty range gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.f;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

// Sign changes per second, about twice the frequency of a plain tone.
double Crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    // Counts over the given range only; callers scale the result to a full second themselves. Zero
    // counts as positive. The end is not clamped, so it must not lie beyond the samples.
    for (size_t i = from + 1; i < to; ++i)
        n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return n;
}

class AudioClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClipLibrary::Clear(); }
    void TearDown() override {
        AudioClipLibrary::Clear();
        // A failed ASSERT leaves a test before its own StopCapture, so the capture is ended here
        // for the next one.
        Debug::StopCapture();
    }
};

TEST_F(AudioClipLibraryTest, ShippedRecipesMakeAudibleClipsOfTheirLength) {
    // Capture starts before loading so that anything the shipped recipes log becomes a failure
    // below.
    Debug::StartCapture();
    EXPECT_GE(AudioClipLibrary::LoadDefault(), 3);
    for (const auto& e : Debug::StopCapture())
        ADD_FAILURE() << "shipped sounds log: " << e.message;

    struct Shipped {
        std::string name;
        float seconds;
    };
    for (const Shipped& c : std::vector<Shipped>{{"coin", 0.3f}, {"click", 0.04f}, {"music_test", 4.f}}) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = AudioClipLibrary::Get(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        // The tolerance is two samples at 22050 Hz, about 0.09 ms, which allows for rounding the
        // length to whole samples.
        EXPECT_NEAR(clip->length(), c.seconds, 1.f / 22050 * 2);
        EXPECT_GT(Peak(clip->data()), 0.1f);
        EXPECT_LE(Peak(clip->data()), 1.f);
    }
    // The loop keeps sounding into its last bar, not only at its start.
    const auto& music = AudioClipLibrary::Get("music_test")->data();
    // The last eighth of the 4 s clip starts at 3.5 s.
    EXPECT_GT(Peak(music, music.size() * 7 / 8), 0.05f);

    const auto& coin = AudioClipLibrary::Get("coin")->data();
    const auto& click = AudioClipLibrary::Get("click")->data();
    // std::equal reads as many samples from the second clip as from the first, so both are limited
    // to the shorter one: click, with about 882 samples.
    const size_t n = std::min(coin.size(), click.size());
    EXPECT_FALSE(std::equal(coin.begin(), coin.begin() + long(n), click.begin()));
}

TEST_F(AudioClipLibraryTest, LayersSoundWhereAndHowTheRecipeSays) {
    ASSERT_EQ(AudioClipLibrary::LoadJson(R"({
        "sampleRate": 44100,
        "clips": {
            "a440": { "layers": [ { "type": "tone", "frequency": 440, "duration": 1.0 } ] },
            "glide": { "layers": [ { "type": "tone", "wave": "saw", "frequency": 200, "sweepTo": 800, "duration": 1.0 } ] },
            "gapped": { "layers": [ { "type": "notes", "tempo": 60, "legato": 1.0, "wave": "square",
                                      "notes": ["A4", "-", "A5"] } ] },
            "padded": { "length": 2.0, "layers": [ { "type": "tone", "frequency": 300, "start": 0.5, "duration": 0.5 } ] },
            "white": { "layers": [ { "type": "noise", "duration": 0.5, "seed": 7 } ] },
            "dull": { "layers": [ { "type": "noise", "duration": 0.5, "seed": 7, "lowpass": 300 } ] }
        }
    })"),
              6);
    const int rate = 44100;
    const auto& a440 = AudioClipLibrary::Get("a440")->data();
    EXPECT_EQ(AudioClipLibrary::Get("a440")->frequency(), rate);
    // A plain tone changes sign twice per cycle, so one second of 440 Hz gives about 880.
    EXPECT_NEAR(Crossings(a440, 0, rate), 880, 4);

    // The glide starts near 200 Hz and ends near 800 Hz.
    const auto& glide = AudioClipLibrary::Get("glide")->data();
    // A tenth of a second is counted, times 10 for a full second and halved for cycles: 43 changes
    // give 215 Hz. The pitch is already moving within that window, so the expected values lie a
    // little inside 200 and 800.
    const double startHz = Crossings(glide, 0, rate / 10) * 10 / 2;
    const double endHz = Crossings(glide, rate * 9 / 10, rate) * 10 / 2;
    EXPECT_NEAR(startHz, 215, 25);
    EXPECT_NEAR(endHz, 760, 50);

    // One beat a second: A4, a silent beat, then A5 an octave up.
    const auto& gapped = AudioClipLibrary::Get("gapped")->data();
    // At tempo 60 a beat lasts one second, and the rest takes up a beat like any note, so the clip
    // has 3 * 44100 samples.
    ASSERT_EQ(gapped.size(), size_t(3 * rate));
    EXPECT_GT(Peak(gapped, 0, rate), 0.5f);
    // The rest must be exact silence; ten samples at each end are left out to stay clear of the
    // note edges.
    EXPECT_EQ(Peak(gapped, rate + 10, 2 * rate - 10), 0.f);
    // A tenth of a second is trimmed from both ends of the beat, leaving 0.8 s. A5 at 880 Hz
    // changes sign about 1408 times in it, and 1408 / 0.8 = 1760.
    EXPECT_NEAR(Crossings(gapped, 2 * rate + rate / 10, 3 * rate - rate / 10) / 0.8, 1760, 8);

    const auto& padded = AudioClipLibrary::Get("padded")->data();
    // The layer ends at 1.0 s, but the clip's own length of 2.0 s wins and the remainder is
    // silence.
    EXPECT_EQ(padded.size(), size_t(2 * rate));
    EXPECT_EQ(Peak(padded, 0, rate / 2), 0.f);
    EXPECT_GT(Peak(padded, rate / 2, rate), 0.5f);
    EXPECT_EQ(Peak(padded, rate + 1), 0.f);

    // The low-pass takes out most sample-to-sample change.
    auto roughness = [](const std::vector<float>& s) {
        // Average step between neighbouring samples: large for white noise, small once the high
        // frequencies are gone.
        double sum = 0;
        for (size_t i = 1; i < s.size(); ++i)
            sum += std::fabs(s[i] - s[i - 1]);
        return sum / s.size();
    };
    const auto& white = AudioClipLibrary::Get("white")->data();
    const auto& dull = AudioClipLibrary::Get("dull")->data();
    EXPECT_GT(Peak(white), 0.5f);
    EXPECT_GT(Peak(dull), 0.01f);
    // Both clips share seed and duration, so the low-pass is the only difference between the two
    // recipes.
    EXPECT_LT(roughness(dull), roughness(white) / 10);
}

TEST_F(AudioClipLibraryTest, BadRecipesAreLoggedAndSkippedGoodOnesStillLoad) {
    struct Bad {
        std::string name, recipe, reason;
    };
    // Every recipe is valid JSON with a single fault in its content, and reason is a text the
    // warning must contain, usually the offending field or value.
    const std::vector<Bad> bad = {
        {"no_layers", R"({ "layers": [] })", "'layers'"},
        {"not_object", R"(42)", "not an object"},
        {"odd_type", R"({ "layers": [ { "type": "chord", "duration": 1 } ] })", "chord"},
        {"odd_wave",
         R"({ "layers": [ { "type": "tone", "wave": "organ", "frequency": 440, "duration": 1 } ] })",
         "organ"},
        {"no_freq", R"({ "layers": [ { "type": "tone", "duration": 1 } ] })", "'frequency' is missing"},
        {"text_freq", R"({ "layers": [ { "type": "tone", "frequency": "high", "duration": 1 } ] })",
         "'frequency'"},
        {"negative", R"({ "layers": [ { "type": "noise", "duration": -1 } ] })", "'duration'"},
        {"endless", R"({ "layers": [ { "type": "noise", "duration": 100000 } ] })", "'duration'"},
        {"bad_note", R"({ "layers": [ { "type": "notes", "notes": ["H4"] } ] })", "H4"},
        {"bad_beats", R"({ "layers": [ { "type": "notes", "notes": ["C4:zero"] } ] })", "C4:zero"},
        {"loud_sustain", R"({ "layers": [ { "type": "tone", "frequency": 440, "duration": 1,
                                          "envelope": { "sustain": 3 } } ] })",
         "'sustain'"},
    };
    // The text stays open after the good clip so the loop can append the bad ones; the closing
    // "}}" ends the clip list and the file. The file parses as a whole, so each fault concerns one
    // clip only.
    std::string file =
        R"({ "clips": { "good": { "layers": [ { "type": "tone", "frequency": 440, "duration": 0.1 } ] })";
    for (const Bad& b : bad)
        file += ", \"" + b.name + "\": " + b.recipe;
    file += "}}";

    Debug::StartCapture();
    // The result counts the clips that loaded, here just the good one.
    EXPECT_EQ(AudioClipLibrary::LoadJson(file, "test.json"), 1);
    const auto log = Debug::StopCapture();
    EXPECT_NE(AudioClipLibrary::Get("good"), nullptr);
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(AudioClipLibrary::Has(b.name));
        // Clip name and reason must stand in the same warning; otherwise the message for one clip
        // could pass for another's.
        const bool logged = std::any_of(log.begin(), log.end(), [&](const engine::LogEntry& e) {
            return e.type == LogType::Warning && e.message.find("'" + b.name + "'") != std::string::npos &&
                   e.message.find(b.reason) != std::string::npos;
        });
        EXPECT_TRUE(logged);
    }
}

TEST_F(AudioClipLibraryTest, BrokenFilesChangeNothing) {
    ASSERT_EQ(AudioClipLibrary::LoadJson(
                  R"({ "clips": { "keep": { "layers": [ { "type": "noise", "duration": 0.1 } ] } } })"),
              1);
    // In turn: JSON cut off midway, a list instead of an object, clips that are a number, and no
    // text at all.
    for (const std::string text : {"{ \"clips\": { \"keep\": ", "[1, 2]", "{ \"clips\": 3 }", ""}) {
        SCOPED_TRACE(text);
        Debug::StartCapture();
        EXPECT_EQ(AudioClipLibrary::LoadJson(text, "broken.json"), 0);
        EXPECT_TRUE(Debug::CapturedContains("broken.json"));
        Debug::StopCapture();
        // A failed load must leave the clips from earlier loads in place.
        EXPECT_NE(AudioClipLibrary::Get("keep"), nullptr);
    }
    Debug::StartCapture();
    EXPECT_EQ(AudioClipLibrary::LoadFile("/nonexistent/sounds.json"), 0);
    EXPECT_TRUE(Debug::CapturedContains("/nonexistent/sounds.json"));
    Debug::StopCapture();
}

TEST_F(AudioClipLibraryTest, MissingClipIsNullAndLoggedOnce) {
    Debug::StartCapture();
    EXPECT_EQ(AudioClipLibrary::Get("nope"), nullptr);
    EXPECT_EQ(AudioClipLibrary::Get("nope"), nullptr);
    const auto log = Debug::StopCapture();
    // Both lookups return null, but only one entry is logged, so code asking for a missing sound
    // over and over doesn't flood the log.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].message.find("'nope'"), std::string::npos);
}

}  // namespace

TEST_F(AudioClipLibraryTest, ClipsKnowTheirLengthAtOnceAndRenderOnTheFirstRead) {
    ASSERT_GE(AudioClipLibrary::LoadDefault(), 3);
    std::ifstream in(AudioClipLibrary::DefaultPath());
    const nlohmann::json file = nlohmann::json::parse(in);
    // The rate falls back to 22050 if the file names none. It must match the rate the library
    // used, or the lengths and samples compared below would differ.
    const int rate = file.value("sampleRate", 22050);
    for (const std::string& name : AudioClipLibrary::names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = AudioClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        // A headless run asks for lengths only: they are there with no sample rendered.
        EXPECT_FALSE(clip->rendered());
        std::string error;
        // Builds a second clip straight from the same recipe as the reference. The names come from
        // this very file, so the lookup finds its key, which a const json object requires.
        AudioClipPtr eager = engine::ClipSynthesizer::Synthesize(name, file["clips"][name], rate, error);
        ASSERT_NE(eager, nullptr) << error;
        EXPECT_EQ(clip->samples(), eager->samples());
        EXPECT_EQ(clip->length(), eager->length());
        // Checked again because asking for the sample count and length must not render either. The
        // data() call below does, so it has to come after this.
        EXPECT_FALSE(clip->rendered());
        // The samples a device reads are the recipe's, to the bit.
        EXPECT_EQ(clip->data(), eager->data());
        EXPECT_TRUE(clip->rendered());
    }
}

#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Makes a clip from a sound recipe (one entry of content/sounds.json). A recipe:
//
//   { "gain": 0.8,              optional, whole-clip factor (default 1)
//     "length": 4.0,            optional, seconds; default: where the last layer ends
//     "layers": [ layer, ... ] }
//
// Every layer has optional "start" (s), "volume" (0..1) and "envelope":
// { "attack": s, "decay": s, "sustain": 0..1, "release": s } (scaled down to fit a short sound).
//   tone:  { "type": "tone", "wave": "sine|square|triangle|saw", "frequency": Hz,
//            "sweepTo": Hz (optional, exponential glide), "duration": s }
//   noise: { "type": "noise", "duration": s, "lowpass": Hz (optional), "seed": n (optional) }
//   notes: { "type": "notes", "wave": ..., "tempo": bpm (120), "beats": default beats per note (1),
//            "legato": sounded part of each note (0.9), "transpose": semitones, "repeat": n (1),
//            "notes": ["C5", "E5:0.5", "-:1", "A#4:2"] }   note[:beats], "-" is a rest; the
//            envelope shapes every note. Arpeggios are notes of short beats.
// Samples are summed, scaled by "gain" and clipped to -1..1.
class ClipSynthesizer {
public:
    static constexpr float kMaxSeconds = 120.f;

    // nullptr with `error` set when the recipe is not usable.
    static AudioClipPtr Synthesize(const std::string& name, const nlohmann::json& recipe, int sampleRate,
                                   std::string& error);
    // The same recipe checked now and rendered when the clip's samples are first read; the
    // clip's length is known at once.
    static AudioClipPtr Prepare(const std::string& name, const nlohmann::json& recipe, int sampleRate,
                                std::string& error);
};

}  // namespace engine

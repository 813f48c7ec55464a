#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono PCM sound, float samples in -1..1. Immutable once made; shared by every source playing it.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int frequency = 22050);

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency = 22050) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
    }

    const std::string& name() const { return name_; }
    float length() const { return float(double(samples_.size()) / frequency_); }  // seconds
    int frequency() const { return frequency_; }                                  // samples per second
    int channels() const { return 1; }
    int samples() const { return int(samples_.size()); }
    const std::vector<float>& data() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

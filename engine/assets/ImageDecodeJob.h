#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/assets/ImageDecoder.h"
#include "engine/core/DataFile.h"

namespace engine {

// One picture decoded on the engine's picture worker thread, so that no frame waits for it (a
// crafted picture may take the decoder a while before it is refused). The owner polls Done() on
// the main thread; dropping a job early is harmless.
class ImageDecodeJob {
public:
    // With `saveTo`, bytes that decode are then written there (its folder made if missing) through
    // DataFile::Replace, so neither the decode nor the sync of the write falls on a frame.
    static std::shared_ptr<ImageDecodeJob> FromBytes(std::string bytes, ImageDecoder::Limits limits,
                                                     std::string name = {}, std::string saveTo = {});
    // Reads the file first, as DataFile::Read does, with the limits' byte cap.
    static std::shared_ptr<ImageDecodeJob> FromFile(std::string path, ImageDecoder::Limits limits,
                                                    std::string name = {});

    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Blocks until the worker is through with it (tools and tests).
    void Wait() const;

    // Once Done: the picture, or null with the reason.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const std::string& error() const { return error_; }
    // FromFile: how the read went (Ok also when the bytes then did not decode).
    DataFile::Status fileStatus() const { return fileStatus_; }
    // FromBytes with `saveTo`: whether the decoded bytes reached the file, and why not.
    bool saved() const { return saved_; }
    const std::string& saveError() const { return saveError_; }

    void Run();  // on the worker

private:
    std::string path_, bytes_, name_, saveTo_;
    ImageDecoder::Limits limits_;
    std::shared_ptr<Texture2D> texture_;
    std::string error_, saveError_;
    bool saved_ = false;
    DataFile::Status fileStatus_ = DataFile::Status::Ok;
    std::atomic<bool> done_{false};
};

}  // namespace engine

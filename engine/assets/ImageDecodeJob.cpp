/*
 * Runs picture jobs one by one on a background thread. A factory fills the job before queueing it;
 * from then on the worker alone writes its fields until Run sets done_, and the owner reads
 * results only after Done() returns true. The queue shares ownership, so a job its owner drops
 * still runs.
 */
#include "engine/assets/ImageDecodeJob.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// One thread for every picture: they are few, and one at a time keeps memory to one picture's worth.
class PictureWorker {
public:
    PictureWorker() : thread_([this] { Loop(); }) {}
    // Jobs still queued are run before the thread ends, so destruction can take as long as they
    // do.
    ~PictureWorker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Add(std::shared_ptr<ImageDecodeJob> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }
    void WaitFor(const ImageDecodeJob& job) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return job.Done(); });
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            std::shared_ptr<ImageDecodeJob> job = std::move(queue_.front());
            queue_.pop_front();
            // Decoding happens unlocked, so Add does not block the calling thread for the length
            // of a picture.
            lock.unlock();
            job->Run();
            // If the owner has let go, this frees the job and its texture while the lock is not
            // held.
            job.reset();
            // Run sets done_ without the lock. Taking it before notifying means a waiter has
            // either seen Done() or is already asleep, so the wake-up cannot fall between its
            // check and its sleep.
            lock.lock();
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<ImageDecodeJob>> queue_;
    bool stop_ = false;
    // Declared last, so the mutex, conditions, queue and flag exist before Loop starts using them.
    std::thread thread_;
};

PictureWorker& Worker() {
    static PictureWorker worker;
    return worker;
}

}  // namespace

std::shared_ptr<ImageDecodeJob> ImageDecodeJob::FromBytes(std::string bytes, ImageDecoder::Limits limits,
                                                          std::string name, std::string saveTo) {
    auto job = std::make_shared<ImageDecodeJob>();
    job->bytes_ = std::move(bytes);
    job->saveTo_ = std::move(saveTo);
    job->limits_ = limits;
    job->name_ = std::move(name);
    Worker().Add(job);
    return job;
}

std::shared_ptr<ImageDecodeJob> ImageDecodeJob::FromFile(std::string path, ImageDecoder::Limits limits,
                                                         std::string name) {
    auto job = std::make_shared<ImageDecodeJob>();
    job->path_ = std::move(path);
    job->limits_ = limits;
    job->name_ = std::move(name);
    Worker().Add(job);
    return job;
}

void ImageDecodeJob::Wait() const {
    if (!Done()) Worker().WaitFor(*this);
}

void ImageDecodeJob::Run() {
    if (!path_.empty()) fileStatus_ = DataFile::Read(path_, limits_.maxBytes, bytes_, error_);
    // fileStatus_ starts as Ok, so a job made from bytes goes straight to decoding; after a failed
    // read, decoding is skipped and error_ keeps the read's reason.
    if (fileStatus_ == DataFile::Status::Ok)
        texture_ = ImageDecoder::Decode(bytes_, limits_, error_, std::move(name_));
    if (texture_ && !saveTo_.empty()) {
        // Passing ec stops create_directories from throwing on the worker; the outcome is judged
        // by Replace alone.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(saveTo_).parent_path(), ec);
        saved_ = DataFile::Replace(saveTo_, bytes_, saveError_);
    }
    bytes_.clear();
    bytes_.shrink_to_fit();
    done_.store(true, std::memory_order_release);  // the worker then wakes any waiter under its lock
}

}  // namespace engine

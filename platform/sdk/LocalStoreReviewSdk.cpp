#include "platform/sdk/LocalStoreReviewSdk.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/seq/Timer.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/ReviewDialog.h"

namespace platform {

using game::ReviewErrorCode;
using game::ReviewInfo;

// What the service and its managers share; the managers may outlive the service.
struct LocalStoreReviewSdk::Shared {
    LocalReviewOptions options;
    JsonLinesFile records;
    uint64_t lastToken = 0;
    engine::Handle<ReviewDialog> dialog;

    explicit Shared(LocalReviewOptions o)
        : options(std::move(o)), records(options.dataDir + "/reviews.jsonl") {}
};

namespace {

class LocalReviewManager : public game::IReviewManager {
public:
    explicit LocalReviewManager(std::weak_ptr<LocalStoreReviewSdk::Shared> shared)
        : shared_(std::move(shared)) {}
    ~LocalReviewManager() override {
        request_.Dispose();
        if (ReviewDialog* dialog = dialog_.Get()) dialog->Abandon();
    }

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override {
        request_.Dispose();
        if (!engine::Engine::HasCurrent()) {
            engine::Debug::LogWarning("Local store review: no engine to answer a request on");
            if (done) done(ReviewErrorCode::ServiceUnavailable, {});
            return;
        }
        const float seconds = Lock() ? Lock()->options.requestSeconds : 0.f;
        request_ = engine::Timer::After(seconds, [this, done = std::move(done)] {
            auto shared = Lock();
            ReviewErrorCode code = ReviewErrorCode::NoError;
            ReviewInfo info;
            if (!shared)
                code = ReviewErrorCode::ServiceUnavailable;
            else if (shared->dialog.Get())
                code = ReviewErrorCode::FlowAlreadyShown;
            else
                info.token = granted_ = ++shared->lastToken;
            if (done) done(code, info);
        });
    }

    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override {
        auto shared = Lock();
        ReviewErrorCode refused = ReviewErrorCode::NoError;
        if (!shared)
            refused = ReviewErrorCode::ServiceUnavailable;
        else if (info.token == 0 || info.token != granted_)
            refused = ReviewErrorCode::InvalidRequest;
        else if (shared->dialog.Get())
            refused = ReviewErrorCode::FlowAlreadyShown;
        if (refused != ReviewErrorCode::NoError) {
            if (done) done(refused);
            return;
        }
        granted_ = 0;  // one launch per request
        ReviewDialog* dialog = ReviewDialog::Open();
        shared->dialog = dialog;
        dialog_ = dialog;
        dialog->onAnswer = [weak = shared_, done = std::move(done)](int stars) {
            if (auto s = weak.lock()) {
                nlohmann::ordered_json line;
                line["time"] = JsonLinesFile::Now();
                line["stars"] = stars > 0 ? nlohmann::ordered_json(stars) : nlohmann::ordered_json(nullptr);
                s->records.Append(line);
            }
            if (done) done(ReviewErrorCode::NoError);
        };
    }

private:
    std::shared_ptr<LocalStoreReviewSdk::Shared> Lock() const { return shared_.lock(); }

    std::weak_ptr<LocalStoreReviewSdk::Shared> shared_;
    engine::Disposable request_;
    uint64_t granted_ = 0;
    engine::Handle<ReviewDialog> dialog_;
};

}  // namespace

LocalStoreReviewSdk::LocalStoreReviewSdk(LocalReviewOptions options)
    : shared_(std::make_shared<Shared>(std::move(options))) {}

LocalStoreReviewSdk::~LocalStoreReviewSdk() {
    if (ReviewDialog* dialog = shared_->dialog.Get()) dialog->Abandon();
}

std::unique_ptr<game::IReviewManager> LocalStoreReviewSdk::CreateReviewManager() {
    return std::make_unique<LocalReviewManager>(shared_);
}

ReviewDialog* LocalStoreReviewSdk::dialog() const {
    return shared_->dialog.Get();
}

std::string LocalStoreReviewSdk::recordsPath() const {
    return shared_->records.path();
}

}  // namespace platform

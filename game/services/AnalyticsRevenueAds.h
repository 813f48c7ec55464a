#pragma once

#include <vector>

#include "game/services/AdFormat.h"
#include "game/services/ImpressionData.h"

namespace game {

// Ad revenue reporting. For now every paid impression is only recorded in memory.
class AnalyticsRevenueAds {
public:
    struct Record {
        ImpressionData data;
        AdFormat type;
    };

    static void SendEvent(const ImpressionData& data, AdFormat type);

    // The impressions handed over since the last Clear (tests, reports).
    static const std::vector<Record>& Recorded() { return recorded_; }
    static void Clear() { recorded_.clear(); }

private:
    static inline std::vector<Record> recorded_;
};

}  // namespace game

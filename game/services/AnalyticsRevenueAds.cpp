#include "game/services/AnalyticsRevenueAds.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
    engine::Debug::Log(fmt::format("AnalyticsRevenueAds: {} {} from {} ({} USD)", data.AdFormat,
                                   data.AdUnitIdentifier, data.NetworkName, data.Revenue));
    recorded_.push_back({data, type});
}

}  // namespace game

// The designer records of content/*.json, read as DataAssets reads them.
#include "FuzzSupport.h"
#include "game/common/SoundData.h"
#include "game/data/DataGame.h"
#include "game/data/DataLevels.h"
#include "game/data/DataLuckyWheel.h"
#include "game/data/DataRewardEndGame.h"
#include "game/data/DataShopIap.h"
#include "game/data/DataShopSkin.h"
#include "game/data/DataTexture.h"
#include "game/data/GameConfig.h"

namespace {

// Each record is fresh and has its own try, so a type that rejects the JSON does not keep the
// later ones from running. A std::exception is an accepted answer here; a crash or anything else
// thrown ends the run as a finding.
template <typename T>
void Load(const nlohmann::json& j) {
    T record;
    try {
        from_json(j, record);
    } catch (const std::exception&) {
        // DataAssets logs this and uses the defaults.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json j = FuzzJson(data, size);
    Load<game::GameConfig>(j);
    Load<game::DataGame>(j);
    Load<game::DataLevels>(j);
    Load<game::DataLuckyWheel>(j);
    Load<game::DataRewardEndGame>(j);
    Load<game::DataShopIap>(j);
    Load<game::DataShopSkin>(j);
    Load<game::DataTexture>(j);
    Load<game::SoundData>(j);
    return 0;
}

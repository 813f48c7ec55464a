#pragma once

#include <map>
#include <string>

#include "platform/sdk/api/PurchasingTypes.h"

namespace platform {

// How the local store behaves; read from the settings (store.*).
struct LocalStoreOptions {
    // store.private_key_file: the PEM key the store signs receipts with (relative paths are taken
    // from the content folder). Only this stand-in of the store's servers reads it.
    std::string privateKeyFile;
    bool instant = false;     // store.instant: purchases are confirmed without the dialog (pilot, tests)
    float latency = 0.3f;     // store.latency_s: seconds from a request to the store's answer
    std::string packageName;  // app.package_id, written into every purchase
    std::string recordsPath;  // the store's books; in the data folder
    // store.catalogue: what the store sells, by store product id.
    std::map<std::string, game::ProductMetadata> catalogue;

    // Bad values log one line each and keep their default.
    static LocalStoreOptions FromSettings(const std::string& dataDir);
};

}  // namespace platform

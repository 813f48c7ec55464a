#include "platform/sdk/LocalAttributionSdk.h"

namespace platform {

LocalAttributionSdk::LocalAttributionSdk(const std::string& dataDir)
    : deviceId_(StoredIdentifier(dataDir + "/attribution_id")), file_(dataDir + "/attribution.jsonl") {}

void LocalAttributionSdk::SendEvent(const std::string& name,
                                    const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["name"] = name;
    line["values"] = values;
    line["time"] = JsonLinesFile::Now();
    file_.Append(line);
}

}  // namespace platform

#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

enum class TypeNoti { None = 0, Spin = 1, Open_App = 2 };

const char* TypeNotiName(TypeNoti type);

// The titles and texts of one kind of reminder; one of each is drawn at random.
struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

// The reminders' texts (content/DataNotification.json), keyed by kind name ("Spin", "Open_App").
struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;
};

void from_json(const nlohmann::json& j, DataNotification& d);

}  // namespace game

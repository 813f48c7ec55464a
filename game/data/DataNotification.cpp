/*
 * Maps reminder kinds to their names and reads each kind's texts from JSON, skipping unknown kinds
 * with a warning.
 */
#include "game/data/DataNotification.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

const char* TypeNotiName(TypeNoti type) {
    switch (type) {
        case TypeNoti::Spin:
            return "Spin";
        case TypeNoti::Open_App:
            return "Open_App";
        default:
            return "None";
    }
}

void from_json(const nlohmann::json& j, DataNotification& d) {
    if (!j.contains("DictDataNoti")) return;
    for (const auto& [name, entry] : j.at("DictDataNoti").items()) {
        TypeNoti type = TypeNoti::None;
        // Matching goes through TypeNotiName, so a new kind must be added both there and to this
        // list.
        for (TypeNoti t : {TypeNoti::Spin, TypeNoti::Open_App})
            if (name == TypeNotiName(t)) type = t;
        if (type == TypeNoti::None) {
            engine::Debug::LogWarning(fmt::format("DataNotification: unknown kind \"{}\" ignored", name));
            continue;
        }
        DataNoti noti;
        // A missing list reads as empty, so code that draws a text must allow for none.
        noti.ListTitles = entry.value("ListTitles", std::vector<std::string>{});
        noti.ListContents = entry.value("ListContents", std::vector<std::string>{});
        // Replaces the kind's earlier texts; kinds the file does not name keep theirs.
        d.DictDataNoti[type] = std::move(noti);
    }
}

}  // namespace game

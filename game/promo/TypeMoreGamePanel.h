/*
 * Pairs each panel placement with a fixed string spelled like its enumerator, so a new placement
 * needs its own case in the switch too.
 */
#pragma once

namespace game {

// Where a more-games panel sits; its name goes into the store link.
enum class TypeMoreGamePanel {
    SceneMainHome = 0,
    SceneChoose = 1,
    Pause_SceneLevel = 2,
    EndGame_SceneLevel = 3,
    Reborn_SceneLevel = 4
};

inline const char* TypeMoreGamePanelName(TypeMoreGamePanel type) {
    switch (type) {
        case TypeMoreGamePanel::SceneMainHome:
            return "SceneMainHome";
        case TypeMoreGamePanel::SceneChoose:
            return "SceneChoose";
        case TypeMoreGamePanel::Pause_SceneLevel:
            return "Pause_SceneLevel";
        case TypeMoreGamePanel::EndGame_SceneLevel:
            return "EndGame_SceneLevel";
        case TypeMoreGamePanel::Reborn_SceneLevel:
            return "Reborn_SceneLevel";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "EndGame_SceneLevel";
}

}  // namespace game

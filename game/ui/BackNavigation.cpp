/*
 * Finds the screen that a back press should close and closes it. GoBack gathers candidates from
 * ShownClosables, picks the one drawn in front, and gives up if IsCovered finds something else
 * over it at the screen centre; otherwise it runs that candidate's stored close action. The
 * candidates hold raw pointers, so the list is built anew for each press and not kept.
 */
#include "game/ui/BackNavigation.h"

#include <functional>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/ShownSingleton.h"
#include "game/ui/UICanvas.h"

namespace game {
namespace {

struct Closable {
    engine::GameObject* object;
    std::function<void()> close;
};

// The walk starts at the object itself, so a root counts as inside itself; a null object gives
// false.
bool IsInside(const engine::GameObject* go, const engine::GameObject* root) {
    for (; go; go = go->parent())
        if (go == root) return true;
    return false;
}

std::vector<Closable> ShownClosables() {
    std::vector<Closable> out;
    for (UICanvas* screen : engine::FindObjectsOfType<UICanvas>())
        if (screen->IsShow() && screen->gameObject()->activeInHierarchy() && screen->ClosesOnBack())
            out.push_back({screen->gameObject(), [screen] { screen->OnBackKey(); }});
    // These two popups close through Hide and Dismiss instead of OnBackKey, so they get entries of
    // their own.
    if (PopupDialogCanvas* dialog = ShownSingleton<PopupDialogCanvas>())
        out.push_back({dialog->gameObject(), [dialog] { dialog->Hide(); }});
    if (PopupRateGame* rate = ShownSingleton<PopupRateGame>())
        out.push_back({rate->gameObject(), [rate] { rate->Dismiss(); }});
    return out;
}

// Whatever takes a tap at the middle of the screen, if it lies in front of the screen and is not
// part of it: a full-screen ad or overlay that back must not reach behind.
bool IsCovered(const engine::GameObject& screen) {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system nothing can be hit, so the screen counts as uncovered.
    if (!events) return false;
    const engine::Vector2 centre{float(engine::Screen::width) * 0.5f, float(engine::Screen::height) * 0.5f};
    const engine::GameObject* hit = events->RaycastObject(centre);
    return hit && !IsInside(hit, &screen) && engine::Canvas::DrawnInFrontOf(*hit, screen);
}

}  // namespace

bool BackNavigation::GoBack() {
    std::vector<Closable> shown = ShownClosables();
    if (shown.empty()) return false;
    // Points into the list, which must not change while this is in use. When neither of two
    // candidates is in front of the other, the one listed earlier stays.
    const Closable* front = &shown.front();
    for (const Closable& c : shown)
        if (engine::Canvas::DrawnInFrontOf(*c.object, *front->object)) front = &c;
    if (IsCovered(*front->object)) return false;
    front->close();
    return true;
}

}  // namespace game

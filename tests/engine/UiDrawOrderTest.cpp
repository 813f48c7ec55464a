#include "UiFixture.h"

namespace {

using engine::Canvas;
using engine::GameObject;

class UiDrawOrderTest : public UiFixture {};

// The order drawing and pointer hits follow: layers by sortingOrder, then the hierarchy inside one.
TEST_F(UiDrawOrderTest, InFrontFollowsLayersThenTheHierarchy) {
    GameObject* screens = MakeCanvas("Screens", 0);
    GameObject* popups = MakeCanvas("Popups", 20);
    GameObject* lobby = engine::CreateUIObject("Lobby", screens->transform());
    GameObject* play = engine::CreateUIObject("Play", lobby->transform());
    GameObject* win = engine::CreateUIObject("Win", screens->transform());
    GameObject* popup = engine::CreateUIObject("Popup", popups->transform());
    GameObject* world = GameObject::Create("World");
    // A nested canvas that sorts itself leaves its parent's layer.
    GameObject* raised = engine::CreateUIObject("Raised", lobby->transform());
    Canvas* raisedCanvas = raised->AddComponent<Canvas>();
    raisedCanvas->overrideSorting = true;
    raisedCanvas->sortingOrder = 30;

    struct Row {
        const char* name;
        GameObject* front;
        GameObject* back;
    };
    const Row rows[] = {
        {"a higher layer", popup, win},
        {"a later sibling", win, lobby},
        {"a child over its parent", play, lobby},
        {"a later sibling's child", win, play},
        {"any canvas over the world", lobby, world},
        {"a nested canvas sorting itself", raised, popup},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Canvas::DrawnInFrontOf(*row.front, *row.back));
        EXPECT_FALSE(Canvas::DrawnInFrontOf(*row.back, *row.front));
    }
    EXPECT_FALSE(Canvas::DrawnInFrontOf(*win, *win));

    // Raised to the front of its siblings, the lobby is drawn after the win screen, never over the popup.
    lobby->transform()->SetAsLastSibling();
    EXPECT_TRUE(Canvas::DrawnInFrontOf(*lobby, *win));
    EXPECT_TRUE(Canvas::DrawnInFrontOf(*popup, *lobby));
}

}  // namespace

#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace platform {

// The stand-in for the system tray: a strip at the top of the screen showing one notification at a
// time for a few seconds. It lets every tap through and survives scene loads.
class NotificationToast : public engine::Component {
public:
    static constexpr int kSortingOrder = 31000;  // over the game, under a house ad
    static constexpr float kSeconds = 4.f;

    static NotificationToast* Open();
    void Enqueue(const std::string& title, const std::string& text);

    void Update() override;

    size_t pending() const { return queue_.size(); }
    std::string shownTitle() const;

private:
    struct Item {
        std::string title, text;
    };
    void Build();
    void ShowNext();

    std::deque<Item> queue_;
    float remaining_ = 0.f;
    bool showing_ = false;
    engine::Handle<engine::GameObject> strip_;
    engine::Handle<engine::Text> title_;
    engine::Handle<engine::Text> text_;
};

}  // namespace platform

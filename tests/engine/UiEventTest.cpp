/*
 * Checks that an event copes with changes made from inside its own Invoke: listeners removed,
 * added or cleared, and the event itself deleted, with removed listeners no longer called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Event.h"

using engine::Event;
using engine::UiEvent;

namespace {

TEST(UiEventTest, ListenersMayChangeTheListWhileItRuns) {
    Event<int> e;
    std::string log;
    // Declared ahead of the first listener, which captures it by reference and reads the id that
    // AddListener returns further down.
    int second = 0;
    int first = e.AddListener([&](int v) {
        log += "a" + std::to_string(v);
        e.RemoveListener(second);                                       // not called this time
        e.AddListener([&](int w) { log += "c" + std::to_string(w); });  // from the next time
    });
    second = e.AddListener([&](int v) { log += "b" + std::to_string(v); });
    e.Invoke(1);
    EXPECT_EQ(log, "a1");
    EXPECT_EQ(e.listenerCount(), 2u);

    log.clear();
    EXPECT_TRUE(e.RemoveListener(first));
    EXPECT_FALSE(e.RemoveListener(first));
    e.Invoke(2);
    EXPECT_EQ(log, "c2");

    log.clear();
    e.AddListener([&](int) {
        log += "x";
        e.RemoveAllListeners();
    });
    e.AddListener([&](int) { log += "never"; });
    e.Invoke(3);
    EXPECT_EQ(log, "c3x");
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST(UiEventTest, AListenerMayDestroyTheEventItRunsIn) {
    struct Widget {
        UiEvent onClick;
    };
    auto* w = new Widget;
    // A local, not a Widget member, so it can still be read once the first listener has deleted
    // the widget.
    int after = 0;
    w->onClick.AddListener([&] { delete w; });
    w->onClick.AddListener([&] { ++after; });
    w->onClick.Invoke();
    EXPECT_EQ(after, 0);
}

}  // namespace

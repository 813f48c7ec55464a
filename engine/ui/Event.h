#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of callbacks fired by a widget (a click, a page change, an edit).
// Invoke is safe against its own listeners: one may add or remove listeners, or destroy the
// widget that owns this event, while it runs. Listeners added during an Invoke are first
// called by the next one; a listener removed during an Invoke is not called by it.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    ~Event() { state_->alive = false; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns an id for RemoveListener; ids are never reused by this event.
    int AddListener(Listener fn) {
        if (!fn) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = state_->nextId++;
        entry->fn = std::move(fn);
        state_->entries.push_back(entry);
        return entry->id;
    }

    bool RemoveListener(int id) {
        auto& list = state_->entries;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : state_->entries)
            e->removed = true;
        state_->entries.clear();
    }

    size_t listenerCount() const { return state_->entries.size(); }

    void Invoke(Args... args) {
        // Both copies keep what a listener needs alive even if it deletes this event.
        std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Entry>> snapshot = state->entries;
        for (const auto& e : snapshot) {
            if (!state->alive) return;
            if (e->removed) continue;
            e->fn(args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener fn;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int nextId = 1;
        bool alive = true;
    };
    std::shared_ptr<State> state_;
};

using UiEvent = Event<>;

}  // namespace engine

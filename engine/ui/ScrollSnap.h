#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A horizontal scroll view of pages of equal width. Page i sits with the content's
// anchored x at -i × pageWidth. A drag moves the content; on release it glides (on
// unscaled time, so it works while the game is paused) to the nearest page, or to the
// next or previous page when the release was a fast swipe.
class ScrollSnap : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    float pageWidth = 0.f;        // canvas units; 0: this view's own width
    int pageCount = 0;            // 0: the content's children
    float snapDuration = 0.25f;   // seconds of unscaled time
    float swipeVelocity = 600.f;  // canvas units per second that turn the page
    // How far past the first and last page a drag may pull, in pages.
    float overscroll = 0.25f;

    // Reports the page chosen (on release, GoToPage, or a content moved onto a page).
    Event<int> onPageChanged;

    int currentPage() const { return currentPage_; }
    int pages() const;
    float resolvedPageWidth() const;
    void GoToPage(int page, bool animate = true);
    bool isDragging() const { return dragging_; }
    bool isSnapping() const { return snapping_; }

    bool AcceptsPointer() const override { return isActiveAndEnabled() && !IsDestroyRequested(); }
    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(int pointerId) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void Update() override;
    void OnDisable() override;

private:
    float ContentX() const;
    void SetContentX(float x);
    int NearestPage(float x) const;
    void SnapTo(int page, bool animate);
    void SetPage(int page);

    struct Sample {
        float time;
        float x;
    };
    bool dragging_ = false;
    bool snapping_ = false;
    int currentPage_ = 0;
    int dragStartPage_ = 0;
    int dragPointer_ = -1;
    float snapFrom_ = 0.f, snapTo_ = 0.f, snapElapsed_ = 0.f;
    std::vector<Sample> samples_;
};

}  // namespace engine

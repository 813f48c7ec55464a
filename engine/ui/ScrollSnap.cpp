/*
 * Drives a paged view by writing the content's anchored x. A press stops a running glide, a drag
 * moves the content and records samples, and the end of the drag picks a page from position and
 * speed. SnapTo is the common way to settle on a page: it either jumps or starts a glide that
 * Update advances. With no glide, drag or press in progress, Update instead follows content that
 * other code has moved.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float kVelocityWindow = 0.1f;  // seconds of drag that set the release velocity
}

int ScrollSnap::pages() const {
    if (pageCount > 0) return pageCount;
    RectTransform* c = content.Get();
    return c ? std::max(1, c->childCount()) : 1;
}

float ScrollSnap::resolvedPageWidth() const {
    if (pageWidth > 0.f) return pageWidth;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->rect().width : 0.f;
}

float ScrollSnap::ContentX() const {
    RectTransform* c = content.Get();
    return c ? c->anchoredPosition().x : 0.f;
}

void ScrollSnap::SetContentX(float x) {
    if (RectTransform* c = content.Get()) c->SetAnchoredPositionX(x);
}

// With pages 300 wide, x = -460 gives 1.53 and so page 2. Positions past the ends clamp to the
// first or last page, and a width of zero returns 0 before the division.
int ScrollSnap::NearestPage(float x) const {
    float w = resolvedPageWidth();
    if (w <= 0.f) return 0;
    return std::clamp(int(std::lround(-x / w)), 0, pages() - 1);
}

// The new page is stored before listeners run, so they read it from currentPage(). Choosing the
// same page again reports nothing.
void ScrollSnap::SetPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    onPageChanged.Invoke(page);
}

// The page is reported when a glide starts, not when it arrives, so currentPage_ already names the
// target while the content is still moving.
void ScrollSnap::SnapTo(int page, bool animate) {
    page = std::clamp(page, 0, pages() - 1);
    float target = -float(page) * resolvedPageWidth();
    if (animate && snapDuration > 0.f && content) {
        snapping_ = true;
        snapFrom_ = ContentX();
        snapTo_ = target;
        snapElapsed_ = 0.f;
    } else {
        snapping_ = false;
        SetContentX(target);
    }
    SetPage(page);  // last: a listener may move the view again
}

void ScrollSnap::GoToPage(int page, bool animate) {
    if (page < 0 || page >= pages()) {
        Debug::LogWarning(fmt::format("ScrollSnap '{}': page {} out of 0..{}; clamped", gameObject()->name,
                                      page, pages() - 1));
    }
    SnapTo(page, animate);
}

void ScrollSnap::OnPointerDown(const PointerEventData& e) {
    if (!content) return;
    snapping_ = false;  // a touch holds the glide where it is
    dragPointer_ = e.pointerId;
}

void ScrollSnap::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    dragPointer_ = -1;
    if (!dragging_) SnapTo(NearestPage(ContentX()), true);  // a tap that stopped a glide
}

void ScrollSnap::OnPointerCancel(int pointerId) {
    if (pointerId != dragPointer_) return;
    dragPointer_ = -1;
    if (!dragging_) SnapTo(NearestPage(ContentX()), true);
}

void ScrollSnap::OnBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    snapping_ = false;
    dragStartPage_ = NearestPage(ContentX());
    samples_.clear();
    samples_.push_back({Time::unscaledTime, ContentX()});
    // Catch up with the distance the pointer travelled before it counted as a drag.
    PointerEventData first = e;
    first.delta = e.position - e.pressPosition;
    OnDrag(first);
}

void ScrollSnap::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    float pixelsPerUnit = 1.f;
    // Pointer deltas are screen pixels but the anchored x is in the parent's units: 60 pixels at 2
    // pixels per unit move the content by 30.
    if (auto* p = dynamic_cast<RectTransform*>(c->parent())) pixelsPerUnit = p->PixelsPerUnit().x;
    if (pixelsPerUnit <= 0.f) return;
    float d = e.delta.x / pixelsPerUnit;
    float w = resolvedPageWidth();
    // Three pages of 300 allow -600 to 0; an overscroll of 0.25 widens the clamp below to -675 to
    // 75.
    float lo = -float(pages() - 1) * w, hi = 0.f;
    float x = ContentX();
    if (x + d > hi || x + d < lo) d *= 0.5f;  // resists past the ends
    x = std::clamp(x + d, lo - overscroll * w, hi + overscroll * w);
    SetContentX(x);
    float now = Time::unscaledTime;
    samples_.push_back({now, x});
    // Old samples go so that the speed reflects the moment of release, not the whole drag. The
    // sample just added has age zero and stays.
    std::erase_if(samples_, [&](const Sample& s) { return now - s.time > kVelocityWindow; });
}

void ScrollSnap::OnEndDrag(const PointerEventData& e) {
    if (!dragging_) return;
    // Applies the last movement; it has to run while dragging_ is still set, or OnDrag would
    // return at once.
    OnDrag(e);
    dragging_ = false;
    dragPointer_ = -1;  // the release that follows is this drag's, not a tap
    float velocity = 0.f;
    if (samples_.size() >= 2) {
        const Sample& a = samples_.front();
        const Sample& b = samples_.back();
        // The floor of 1/60 second avoids dividing by almost nothing when samples share a frame:
        // -20 units at one timestamp count as -1200 per second.
        velocity = (b.x - a.x) / std::max(b.time - a.time, 1.f / 60.f);
    }
    samples_.clear();
    // A swipe turns at least one page from where the drag began. A fast left swipe from page 2
    // gives 3, but if the content is already nearest to 4, then 4 stands. SnapTo clamps a target
    // beyond the ends.
    int target = NearestPage(ContentX());
    if (std::fabs(velocity) >= swipeVelocity) {
        // Dragging left (content moving to negative x) turns to the next page.
        target = velocity < 0.f ? std::max(target, dragStartPage_ + 1) : std::min(target, dragStartPage_ - 1);
    }
    SnapTo(target, true);
}

void ScrollSnap::Update() {
    if (snapping_) {
        snapElapsed_ += Time::unscaledDeltaTime;
        float t = std::min(1.f, snapElapsed_ / snapDuration);
        // Ease-out: fast at first, slowing towards the page. Halfway through the time, 0.75 of the
        // distance is covered.
        float eased = 1.f - (1.f - t) * (1.f - t);
        SetContentX(snapFrom_ + (snapTo_ - snapFrom_) * eased);
        if (t >= 1.f) snapping_ = false;
        return;
    }
    if (dragging_ || dragPointer_ >= 0 || !content) return;
    // Content moved by other code (a tab reset puts it back at 0): follow when it rests on a page.
    float x = ContentX();
    int page = NearestPage(x);
    // The half-unit tolerance ignores content that is merely passing between pages.
    if (page != currentPage_ && std::fabs(x + float(page) * resolvedPageWidth()) < 0.5f) SetPage(page);
}

void ScrollSnap::OnDisable() {
    // Finishes the glide at once, because the page it leads to has already been reported.
    if (snapping_) SetContentX(snapTo_);
    snapping_ = false;
    dragging_ = false;
    dragPointer_ = -1;
    samples_.clear();
}

}  // namespace engine

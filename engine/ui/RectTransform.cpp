/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * Sizes are worked out on demand by recursing up the parents, while positions are written into the
 * transform by SyncSelf. A setter takes rect() before the edit, adopts any move made through
 * Transform, stores its field and ends in Changed, which writes back this element's own position.
 * Elements below are not moved at that point, so the getters that read world space run SyncLayout
 * first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiKinds.h"

namespace engine {

const RectTransform* RectTransform::parentRect() const {
    return UiKinds::AsRect(parent());
}

bool RectTransform::IsScreenRoot() const {
    Canvas* c = canvas_.Get();
    return c && c->isActiveAndEnabled() && c->isRootCanvas();
}

// A screen root takes the screen size in canvas units; other elements stretch with their parent.
// With anchors 0 and 1, a parent 400 wide and a sizeDelta of -20, the width is 380, and a pivot of
// 0.5 puts x at -190.
Rect RectTransform::rect() const {
    Vector2 size;
    if (IsScreenRoot()) {
        float s = canvas_->scaleFactor();
        size = {float(Screen::width) / s, float(Screen::height) / s};
    } else {
        Vector2 parentSize;
        if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
        size = {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
                (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point between the two anchors at the pivot's fraction, in the parent's local units. A parent
// 400 wide with a centred pivot spans -200 to 200, so anchors 0.25 and 0.75 lie at -100 and 100,
// and a pivot of 0 picks -100.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p || IsScreenRoot()) return {};
    Rect pr = p->rect();
    Vector2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vector2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

// Subtracts the reference used for the last write, not the current one: the move was made against
// that layout, and a parent resize since then must not leak into the anchored position. Written at
// 50 with reference 20 and now found at 80, the anchored position becomes 60.
void RectTransform::AdoptExternalMove() const {
    Vector3 lp = localPosition();
    if (lp.x != writtenLocal_.x || lp.y != writtenLocal_.y) {
        anchoredPosition_ = Vector2{lp.x, lp.y} - writtenRef_;
        writtenLocal_ = {lp.x, lp.y};
    }
}

void RectTransform::SyncSelf() {
    // Must come before the position is written below, which would otherwise overwrite a move made
    // through Transform.
    AdoptExternalMove();
    if (IsScreenRoot()) {
        // A screen canvas spans the screen: its pivot sits at pivot × screen size, scaled so
        // that one canvas unit is scaleFactor pixels.
        float s = canvas_->scaleFactor();
        Vector2 screen{float(Screen::width), float(Screen::height)};
        anchoredPosition_ = {pivot_.x * screen.x, pivot_.y * screen.y};
        sizeDelta_ = screen / s;
        Vector3 scale{s, s, 1.f};
        if (localScale() != scale) SetLocalScale(scale);
    }
    Vector2 ref = AnchorReference();
    Vector2 want = ref + anchoredPosition_;
    Vector3 lp = localPosition();
    // Writes only on a difference and keeps z, which the layout does not control.
    if (lp.x != want.x || lp.y != want.y) SetLocalPosition({want.x, want.y, lp.z});
    writtenLocal_ = want;
    writtenRef_ = ref;
}

void RectTransform::SyncLayout() const {
    // Top-down: a child's local position depends on its ancestors' sizes only, but the
    // world matrix needs every ancestor placed.
    std::vector<RectTransform*> chain;
    // The chain ends at the first ancestor that is not a RectTransform. The cast is needed because
    // const getters trigger the sync, yet it writes poses.
    for (const RectTransform* r = this; r; r = r->parentRect())
        chain.push_back(const_cast<RectTransform*>(r));
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->SyncSelf();
}

// The caller must take `before` ahead of its edit, since rect() is computed from the live fields.
// Setting only the anchored position leaves rect() equal, so no layout change is noted.
void RectTransform::Changed(const Rect& before) {
    // What lies below is placed against this rectangle: it lays out afresh when that changes.
    if (rect() != before) Engine::Current().NoteLayoutChanged();
    SyncSelf();
}

void RectTransform::OnTransformParentChanged() {
    // The local position was set against the new parent; measure the anchored position there.
    Vector3 lp = localPosition();
    writtenRef_ = AnchorReference();
    writtenLocal_ = {lp.x, lp.y};
    anchoredPosition_ = writtenLocal_ - writtenRef_;
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptExternalMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    const Rect before = rect();
    AdoptExternalMove();
    anchorMin_ = v;
    Changed(before);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    const Rect before = rect();
    AdoptExternalMove();
    anchorMax_ = v;
    Changed(before);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Rect before = rect();
    AdoptExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(before);
}

void RectTransform::SetPivot(Vector2 v) {
    const Rect before = rect();
    AdoptExternalMove();
    pivot_ = v;
    Changed(before);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Rect before = rect();
    AdoptExternalMove();
    anchoredPosition_ = v;
    Changed(before);
}

void RectTransform::SetAnchoredPositionX(float x) {
    SetAnchoredPosition({x, anchoredPosition().y});
}
void RectTransform::SetAnchoredPositionY(float y) {
    SetAnchoredPosition({anchoredPosition().x, y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    const Rect before = rect();
    AdoptExternalMove();
    sizeDelta_ = v;
    Changed(before);
}

// With an anchored x of 10, a sizeDelta of 100 and a pivot of 0.5, the offsets are -40 here and 60
// in offsetMax.
Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1.f - pivot_.x), ap.y + sizeDelta_.y * (1.f - pivot_.y)};
}

// Holds the upper-right corner still. From offsets -40 and 60 with a centred pivot, a new minimum
// of -20 gives a sizeDelta of 80 and an anchored x of 20. Reading offsetMax() first also adopts an
// outside move, so there is no separate call for it.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Rect before = rect();
    Vector2 hi = offsetMax();
    sizeDelta_ = hi - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Changed(before);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Rect before = rect();
    Vector2 lo = offsetMin();
    sizeDelta_ = v - lo;
    anchoredPosition_ = {lo.x + sizeDelta_.x * pivot_.x, lo.y + sizeDelta_.y * pivot_.y};
    Changed(before);
}

// Adding the difference works for any anchors: stretched across a 400-wide parent with sizeDelta
// -20 the width is 380, so asking for 300 gives -100. On a screen root SyncSelf replaces the
// result with the screen's size.
void RectTransform::SetSize(Vector2 size) {
    Vector2 current = rect().size();
    SetSizeDelta(sizeDelta_ + (size - current));
}

void RectTransform::CornersUnsynced(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.x, r.y, 0.f});
    out[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0.f});
    out[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0.f});
    out[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0.f});
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    SyncLayout();
    CornersUnsynced(out);
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation can make any corner the extreme one, so all four are compared.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenCenter() const {
    SyncLayout();
    Vector3 p = localToWorldMatrix().MultiplyPoint3x4(Vector3(rect().center()));
    return {p.x, p.y};
}

// Inverts the x/y part of the world matrix after removing its translation. A near-zero
// determinant, such as from a zero scale, returns false and leaves `local` untouched.
bool RectTransform::ScreenToLocalUnsynced(Vector2 screen, Vector2& local) const {
    Matrix4x4 m = localToWorldMatrix();
    // Only the element's plane matters: solve the 2x2 part (UI rotates about z only).
    float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float px = screen.x - m(0, 3), py = screen.y - m(1, 3);
    local = {(d * px - b * py) / det, (-c * px + a * py) / det};
    return true;
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    SyncLayout();
    return ScreenToLocalUnsynced(screen, local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

// The lengths of the matrix's x and y columns, which rotation does not change: a scale of 2 turned
// by 90 degrees has the x column (0, 2) and still gives 2.
Vector2 RectTransform::PixelsPerUnit() const {
    SyncLayout();
    Matrix4x4 m = localToWorldMatrix();
    return {std::sqrt(m(0, 0) * m(0, 0) + m(1, 0) * m(1, 0)),
            std::sqrt(m(0, 1) * m(0, 1) + m(1, 1) * m(1, 1))};
}

}  // namespace engine

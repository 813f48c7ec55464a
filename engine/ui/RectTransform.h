#pragma once

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

// Transform of a UI element: a rectangle placed against its parent's rectangle.
// Units are canvas units (the canvas reference resolution); under a screen canvas the
// world space is screen pixels with the origin at the bottom-left, so position() and
// GetWorldCorners read in pixels.
//
// The element's 2D position lives in the transform's localPosition, so moves through
// Transform (SetLocalPosition, tweens) and through anchoredPosition agree. The anchored
// position is kept across parent resizes: the local position follows the anchors.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);

    // Pivot relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);

    // Size beyond the distance between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets sizeDelta so that rect() has this size under the current anchors.
    void SetSize(Vector2 size);

    // Bottom-left, top-left, top-right, bottom-right in world space (screen pixels under a
    // screen canvas).
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners, in screen pixels.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    // Screen pixels to this element's local units; false if the element is degenerate.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Screen pixels per local unit along x and y (canvas scale times the local scales).
    Vector2 PixelsPerUnit() const;

    // Brings localPosition (and a screen canvas's own pose) in line with the layout of this
    // element and its ancestors. Getters that read world space call it themselves.
    void SyncLayout() const;

protected:
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    friend class UiTree;

    // The same without syncing first, for walkers that synced the tree top-down.
    void CornersUnsynced(Vector3 out[4]) const;
    // Its pose decides a clip of the UI (it has a mask).
    void MarkClips() { clipsUi_ = true; }
    bool ScreenToLocalUnsynced(Vector2 screen, Vector2& local) const;

    const RectTransform* parentRect() const;
    Vector2 AnchorReference() const;
    void AdoptExternalMove() const;
    void SyncSelf();
    void Changed(const Rect& before);
    bool IsScreenRoot() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    // The local position last written from the layout and the anchor reference it used;
    // a localPosition that differs was moved through Transform and is adopted.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 writtenLocal_;
    mutable Vector2 writtenRef_;
    Handle<Canvas> canvas_;  // the canvas on this object, if any
};

}  // namespace engine

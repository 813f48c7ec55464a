/*
 * Stores a local pose and works out world matrices, positions and rotations from it on demand.
 * Setters write the local fields and call MarkChanged, which puts a new stamp on this transform
 * and on the watched part of its subtree. The cached getters recompute when their saved stamp
 * differs, then call Watch so that the next change reaches them. World-space setters first convert
 * into the parent's space. Parent and sibling edits go through the Engine, and SetParent fixes up
 * the pose around that call.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Transforms start at stamp 1 and caches at 0, so an unfilled cache never matches. The counter is
// raised before use, so the first stamp handed out is 2.
uint64_t g_stampCounter = 1;
}

void Transform::MarkChanged() {
    StampSubtree(++g_stampCounter);
}

// Descendants' world pose changes too. As deep as the hierarchy, which stays shallow.
void Transform::StampSubtree(uint64_t stamp) {
    changeStamp_ = stamp;
    // Nobody has read the new stamp yet, so the mark is cleared until the next Watch.
    watched_ = false;
    if (clipsUi_) Engine::Current().NoteLayoutChanged();
    // An unwatched child ends the descent: Watch marks the whole chain upwards, so nothing watched
    // can lie below it. Moving a parent twice with no read in between visits its children only the
    // first time.
    for (GameObject* c : gameObject()->children())
        if (Transform* t = c->transform(); t->watched_) t->StampSubtree(stamp);
}

void Transform::Watch() const {
    // The climb can stop at the first watched ancestor, because those above it are watched
    // already.
    for (const Transform* t = this; t && !t->watched_; t = t->parent())
        t->watched_ = true;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Equal stamps mean that neither this transform nor an ancestor has changed since the matrix
    // was built.
    if (cachedStamp_ == changeStamp_) return cachedWorld_;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // The parent's matrix stands on the left, so a point goes through the local pose first and the
    // parent's after it. The recursion fills the ancestors' caches on the way.
    cachedWorld_ = p ? p->localToWorldMatrix() * local : local;
    cachedStamp_ = changeStamp_;
    // Without this, a later change of an ancestor would skip this transform and the old matrix
    // would still look current.
    Watch();
    return cachedWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const Matrix4x4 world = localToWorldMatrix();
    // The call above has brought cachedStamp_ up to date, so the comparison is against the present
    // matrix. The inverse is worked out only when asked for, at most once per stamp.
    if (cachedInverseStamp_ != cachedStamp_) {
        cachedInverse_ = world.inverse();
        cachedInverseStamp_ = cachedStamp_;
    }
    return cachedInverse_;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition_;
    // Kept on the same terms as the world rotation.
    const uint64_t version = Engine::Current().hierarchyVersion();
    if (cachedPositionStamp_ != changeStamp_ || cachedPositionVersion_ != version) {
        cachedPosition_ = p->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
        cachedPositionStamp_ = changeStamp_;
        Watch();
        cachedPositionVersion_ = version;
    }
    return cachedPosition_;
}

void Transform::SetPosition(Vector3 pos) {
    Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(pos) : pos);
}

void Transform::SetLocalPosition(Vector3 pos) {
    localPosition_ = pos;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    if (!p) return localRotation_;
    // Kept until this or an ancestor turns (the stamp) or any object changes parent (the version, which
    // moves before the activation hooks of a reparenting run, while stamps move only after them).
    const uint64_t version = Engine::Current().hierarchyVersion();
    if (cachedRotationStamp_ != changeStamp_ || cachedRotationVersion_ != version) {
        // Normalizing at each level keeps rounding errors from building up along a deep chain.
        cachedRotation_ = (p->rotation() * localRotation_).normalized();
        cachedRotationStamp_ = changeStamp_;
        Watch();
        cachedRotationVersion_ = version;
    }
    return cachedRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* p = parent();
    SetLocalRotation(p ? (Quaternion::Inverse(p->rotation()) * q).normalized() : q.normalized());
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

// Multiplies the scales axis by axis and ignores rotation: a parent of (2, 1, 1) and a child of
// (3, 3, 3) give (6, 3, 3). Under a rotated parent with uneven scale this is only an approximation
// of what the matrix does. It is not cached, so each call climbs to the root.
Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// As SetRotation then SetPosition, the same values, with one change mark.
void Transform::SetPositionAndRotation(Vector3 pos, const Quaternion& q) {
    Transform* p = parent();
    // The second normalization repeats the one in SetLocalRotation, so the result agrees to the
    // last bit. The position may follow the rotation because the parent's matrix does not depend
    // on this transform's own pose.
    localRotation_ =
        (p ? (Quaternion::Inverse(p->rotation()) * q).normalized() : q.normalized()).normalized();
    localPosition_ = p ? p->worldToLocalMatrix().MultiplyPoint3x4(pos) : pos;
    MarkChanged();
}

void Transform::Translate(Vector3 delta, Space space) {
    // In Self space the delta is turned by the world rotation but not scaled, so it stays a
    // distance in world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    Quaternion r = Quaternion::Euler(eulerDeg);
    // Multiplying on the right turns about the transform's own axes; multiplying the world
    // rotation on the left turns about the world's axes.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // The limit is a squared length, so a target nearer than 1e-6 units gives no usable direction
    // and the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::RotateTowards(const Quaternion& target, float maxDegrees) {
    SetRotation(Quaternion::RotateTowards(rotation(), target, maxDegrees));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    // Setting the present parent again changes nothing and calls no hooks.
    if (np == go->parent()) return;
    // Moving into or out of a tree that is mid-destruction would leave a half-destroyed
    // object behind, or delete a live one without its hooks.
    if (go->destroyed_ || (np && np->destroyed_)) {
        Debug::LogError(fmt::format("SetParent: \"{}\" or its new parent is being destroyed", go->name));
        return;
    }
    // The climb starts at the new parent itself, so this also refuses making an object its own
    // parent.
    for (GameObject* a = np; a; a = a->parent()) {
        if (a == go) {
            Debug::LogError("SetParent: a transform cannot become its own descendant");
            return;
        }
    }
    // The world pose is read before Reparent, because afterwards these getters would work through
    // the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // A watched subtree keeps a watched chain above it.
    if (watched_ && newParent) newParent->Watch();
    Engine::Current().Reparent(go, np);
    if (worldPositionStays) {
        Transform* p = parent();
        if (p) {
            localPosition_ = p->worldToLocalMatrix().MultiplyPoint3x4(wp);
            localRotation_ = (Quaternion::Inverse(p->rotation()) * wr).normalized();
            Vector3 ps = p->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's
            // scale is 0 no local value can restore the old one, so the axis gets 0 instead of a
            // division by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : 0.f, ps.y != 0 ? ws.y / ps.y : 0.f,
                           ps.z != 0 ? ws.z / ps.z : 0.f};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Needed even when the local pose was left alone, since the same local values give another
    // world pose under another parent.
    MarkChanged();
    // Activation hooks last: they see the pose the move ends with.
    Engine::Current().PropagateActive(go);
    OnTransformParentChanged();
}

int Transform::childCount() const {
    return int(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& ch = gameObject()->children();
    if (index < 0 || index >= int(ch.size())) {
        Debug::LogError(fmt::format("GetChild({}) out of range on \"{}\" ({} children)", index,
                                    gameObject()->name, ch.size()));
        return nullptr;
    }
    return ch[size_t(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& list = Engine::Current().SiblingList(go);
    auto it = std::find(list.begin(), list.end(), go);
    // An object missing from its list also reports 0, so 0 alone does not prove that it comes
    // first.
    return it == list.end() ? 0 : int(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = Engine::Current().SiblingList(go);
    auto it = std::find(list.begin(), list.end(), go);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the upper bound means the end of the list. With four siblings
    // three remain, and the INT32_MAX from SetAsLastSibling becomes 3.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, go);
    Engine::Current().NotifyHierarchyOrderChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// An empty path returns this transform. Among children of the same name the first in sibling order
// wins, and the search does not go back to try another when a later part of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* c : cur->gameObject()->children())
            if (c->name == part) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // For "a/b" the first pass looks for "a" and leaves "b"; with no slash left the path
        // becomes empty and the loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent())
        t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::CopyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // A new stamp, not the other transform's, so caches filled here before the copy no longer
    // match.
    changeStamp_ = ++g_stampCounter;
    // It replaces a transform whose children may be watched: keep the chain above them watched.
    watched_ = false;
    Watch();
}

}  // namespace engine

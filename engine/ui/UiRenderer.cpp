/*
 * Turns the nodes from UiTree into one list of quads and texts, back to front. The rebuild is
 * driven from Contribute when a render world is attached and from OnRender when there is none.
 * Rebuild refills nodes_ and passes each node to Emit, which applies tint, group alpha and
 * placement, and appends shadow copies ahead of the graphic. The list lent out by Contribute stays
 * owned here and is overwritten by the next rebuild.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {

// Corners run bottom-left, top-left, top-right, bottom-right, so 3 minus 0 is the width edge and 1
// minus 0 the height edge. Their lengths are taken after the transform, and rect is the unrotated
// box around the centre: 100 × 40 at scale 2, turned by 30 degrees, gives 200 × 80 with rotation
// 30.
UiPlacement Place(const Matrix4x4& m, Rect local, const UiNode& node) {
    UiPlacement p;
    p.corners[0] = m.MultiplyPoint3x4({local.x, local.y, 0.f});
    p.corners[1] = m.MultiplyPoint3x4({local.x, local.y + local.height, 0.f});
    p.corners[2] = m.MultiplyPoint3x4({local.x + local.width, local.y + local.height, 0.f});
    p.corners[3] = m.MultiplyPoint3x4({local.x + local.width, local.y, 0.f});
    Vector3 c = (p.corners[0] + p.corners[1] + p.corners[2] + p.corners[3]) * 0.25f;
    p.center = {c.x, c.y};
    Vector3 across = p.corners[3] - p.corners[0], up = p.corners[1] - p.corners[0];
    float w = Vector2(across.x, across.y).magnitude(), h = Vector2(up.x, up.y).magnitude();
    // An edge of no length has no direction, so the rotation is then 0.
    p.rotation = (w > 0.f) ? std::atan2(across.y, across.x) * Mathf::Rad2Deg : 0.f;
    p.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    p.clipped = node.clipped;
    p.clip = node.clip;
    return p;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The part of `r` with the sprite's proportions, centred.
Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    // Too wide for the sprite: the height stays and the width shrinks. 200 × 100 with aspect 1
    // gives a width of 100, starting 50 further right.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    // Too tall: 100 × 200 with aspect 2 gives a height of 50, starting 75 higher.
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Rect Offset(Rect r, Vector2 d) {
    return {r.x + d.x, r.y + d.y, r.width, r.height};
}

}  // namespace

UiRenderer::UiRenderer() {
    Attach();
}

void UiRenderer::Attach() {
    // Returning early once world_ is set lets OnRender call this every frame while this object is
    // registered only once.
    if (world_ || !Engine::HasCurrent()) return;
    world_ = Engine::Current().Module<RenderWorld>();
    if (world_) world_->AddContributor(this);
}

void UiRenderer::OnRender() {
    // The render world may have been installed after this module.
    Attach();
    // With a world the list is built in Contribute, so building here as well would do the work
    // twice.
    if (!world_) Rebuild();
}

void UiRenderer::Contribute(DrawList& list) {
    Rebuild();
    list.ui = &list_;
}

void UiRenderer::OnShutdown() {
    // Unregistered first, so the world no longer holds a pointer to this contributor.
    if (world_) world_->RemoveContributor(this);
    world_ = nullptr;
    list_.Clear();
    nodes_.clear();
}

void UiRenderer::Rebuild() {
    list_.Clear();
    UiTree::Collect(nodes_);
    for (const UiNode& n : nodes_)
        Emit(n);
}

void UiRenderer::Emit(const UiNode& node) {
    Graphic* g = node.graphic;
    Color tint = node.tintedBy ? node.tintedBy->CurrentTint() : Color::white();
    Color color = Multiply(g->color, tint);
    color.a *= node.group.alpha;
    // Leaves before the effects loop, so a graphic faded to nothing loses its shadows too, even
    // those that don't use its alpha.
    if (color.a <= 0.f) return;

    Matrix4x4 m = node.rect->localToWorldMatrix();
    Rect local = node.rect->rect();

    auto* text = dynamic_cast<Text*>(g);
    if (text && text->text.empty()) return;
    auto* image = dynamic_cast<Image*>(g);
    if (image && image->preserveAspect && image->sprite && image->sprite->rect.height > 0.f)
        local = FitAspect(local, image->sprite->rect.width / image->sprite->rect.height);

    auto emit = [&](Rect r, Color c) {
        if (text) {
            UiText t;
            static_cast<UiPlacement&>(t) = Place(m, r, node);
            // The length of the matrix's second column is the size of one local unit upwards,
            // whatever the rotation. At scale 2 a font size of 30 becomes 60.
            float ppu = std::sqrt(m(0, 1) * m(0, 1) + m(1, 1) * m(1, 1));
            t.text = text->text;
            if (text->upperCase)
                for (char& ch : t.text)
                    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
            t.fontSize = float(text->fontSize) * ppu;
            t.bestFit = text->resizeTextForBestFit;
            t.minSize = float(text->resizeTextMinSize) * ppu;
            t.maxSize = float(text->resizeTextMaxSize) * ppu;
            t.color = c;
            t.alignment = text->alignment;
            t.bold = text->bold();
            t.italic = text->italic();
            t.horizontalOverflow = text->horizontalOverflow;
            t.verticalOverflow = text->verticalOverflow;
            t.lineSpacing = text->lineSpacing;
            t.source = g;
            // The index is the size before the push, so this line must come before texts grows.
            // `order` is what keeps texts and quads in one drawing sequence.
            list_.order.push_back({UiDrawList::Kind::Text, uint32_t(list_.texts.size())});
            list_.texts.push_back(std::move(t));
            return;
        }
        UiQuad q;
        static_cast<UiPlacement&>(q) = Place(m, r, node);
        q.color = c;
        q.pressed = node.tintedBy && node.tintedBy->isPressed();
        q.source = g;
        if (image) {
            q.sprite = image->sprite;
            q.type = image->type;
            q.fillMethod = image->fillMethod;
            q.fillOrigin = image->fillOrigin;
            q.fillAmount = image->fillAmount();
            q.fillClockwise = image->fillClockwise;
            if (image->sprite && image->sprite->texture) {
                const auto& tex = image->sprite->texture;
                q.texture = tex;
                if (tex->width() > 0 && tex->height() > 0) {
                    const Rect& sr = image->sprite->rect;
                    // Sprite pixels become fractions of the texture: x 64 and width 32 in a
                    // texture 256 wide give 0.25 and 0.125.
                    q.uv = {sr.x / float(tex->width()), sr.y / float(tex->height()),
                            sr.width / float(tex->width()), sr.height / float(tex->height())};
                }
            }
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            q.texture = raw->texture;
            q.uv = raw->uvRect;
        }
        list_.order.push_back({UiDrawList::Kind::Quad, uint32_t(list_.quads.size())});
        list_.quads.push_back(std::move(q));
    };

    // Shadows and outlines first: they lie behind the graphic.
    for (const auto& comp : g->gameObject()->components()) {
        auto* s = dynamic_cast<Shadow*>(comp.get());
        if (!s || !s->enabled()) continue;
        Color sc = s->effectColor;
        // color.a already holds the tint and the group's alpha, so the other branch multiplies by
        // the group's alone; either way a shadow fades with its group. Effect alpha 0.5 on a
        // graphic at 0.4 gives 0.2.
        sc.a *= s->useGraphicAlpha ? color.a : node.group.alpha;
        if (sc.a <= 0.f) continue;
        // Offsets are added in local units, before the matrix, so copies scale and turn with the
        // graphic.
        for (int i = 0; i < s->copyCount(); ++i)
            emit(Offset(local, s->copyOffset(i)), sc);
    }
    emit(local, color);
}

}  // namespace engine

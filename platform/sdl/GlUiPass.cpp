/*
 * Turns a UI draw list into triangles and draws them in as few calls as the list's order allows.
 * DrawItems walks the items; each becomes rectangles of six vertices in vertices_, while runs_
 * records neighbouring stretches that share shader variant, texture and clip. The vertices are
 * then uploaded once and each run becomes one draw call. For a backdrop, upright quads with a
 * purely vertical gradient are drawn as untextured colour bands, and other items take the normal
 * path. Init must succeed first, and the two caches passed to it are borrowed, so they must
 * outlive the drawing.
 */
#include "platform/sdl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture2D.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlTextCache.h"
#include "platform/sdl/GlTextureCache.h"

namespace platform {

namespace {

using engine::Rect;
using engine::Vector2;

Vector2 Lerp2(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The point at (u, v) of the quad spanned by corners bl, tl, tr, br.
Vector2 At(const Vector2 c[4], float u, float v) {
    // Values outside 0 to 1 extrapolate past the corners, which AddText needs for text larger than
    // its rectangle.
    Vector2 bottom = Lerp2(c[0], c[3], u);
    Vector2 top = Lerp2(c[1], c[2], u);
    return Lerp2(bottom, top, v);
}

// Two unclipped items match whatever their rectangles hold.
bool SameClip(bool ca, const Rect& a, bool cb, const Rect& b) {
    return ca == cb && (!ca || a == b);
}

constexpr int kBestFitCacheLimit = 512;
constexpr size_t kGradientCacheLimit = 64;

// Compares pixel positions, so corners that differ only by rounding still count as aligned.
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

engine::Color Mul(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

GlUiPass::~GlUiPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlUiPass::BuildProgram(Program& p, const char* name, bool gles, const char* defines) {
    if (!p.shader.Build(name, shaders::kUiVertex, shaders::kUiFragment, gles, defines)) return false;
    // Looked up once here. A variant that does not sample uTex may report -1 for it, which
    // glUniform1i silently ignores.
    p.screen = p.shader.Uniform("uScreen");
    p.tex = p.shader.Uniform("uTex");
    return true;
}

bool GlUiPass::Init(bool gles, GlTextureCache* textures, GlTextCache* texts) {
    textures_ = textures;
    texts_ = texts;
    // If one variant fails, ready_ stays false and DrawItems draws nothing.
    if (!BuildProgram(plain_, "ui", gles, "") ||
        !BuildProgram(radial_, "ui radial", gles, "#define RADIAL 1\n") ||
        !BuildProgram(untextured_, "ui colour", gles, "#define UNTEXTURED 1\n"))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The buffer must be bound before the pointers are set, since the vertex array records it with
    // each attribute. The indices match the layout locations in kUiVertex: position, uv, colour,
    // local position and fill.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, lx)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, fillMode)));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void GlUiPass::Emit(const Vector2 corners[4], float u0, float v0, float u1, float v1, const Rect& uv,
                    bool flipV, engine::Color color, const float fill[4], GLuint texture, bool clipped,
                    const Rect& clip) {
    auto vertex = [&](float u, float v) {
        Vector2 p = At(corners, u, v);
        float tv = flipV ? 1.f - v : v;
        return Vertex{p.x,
                      p.y,
                      uv.x + u * uv.width,
                      uv.y + tv * uv.height,
                      color.r,
                      color.g,
                      color.b,
                      color.a,
                      u,
                      v,
                      fill[0],
                      fill[1],
                      fill[2],
                      fill[3]};
    };
    Vertex bl = vertex(u0, v0), tl = vertex(u0, v1), tr = vertex(u1, v1), br = vertex(u1, v0);
    const bool radial = fill[0] > 0.5f;
    // A plain colour skips the texture lookup (white times the colour is the colour).
    const bool untextured = texture == textures_->white() && !radial;
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    // Only the last run may be extended. Joining an earlier one would draw this quad beneath items
    // that came before it in the list.
    const bool joins = last && last->untextured == untextured && last->radial == radial &&
                       (untextured || last->texture == texture) &&
                       SameClip(last->clipped, last->clip, clipped, clip);
    if (!joins)
        last = &runs_.emplace_back(Run{texture, untextured, radial, clipped, clip, vertices_.size(), 0});
    vertices_.insert(vertices_.end(), {bl, tl, tr, bl, tr, br});
    last->count += 6;
}

// Handles quads of every kind, textured, plain or partly filled. An invisible quad returns before
// opaque_ is touched, so it does not force blending on a backdrop.
void GlUiPass::AddQuad(const engine::UiQuad& q) {
    if (q.color.a <= 0.f) return;
    // The texture's alpha is not examined on this path, so the quad counts as possibly
    // see-through.
    opaque_ = false;
    using Fill = engine::Image::FillMethod;
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    // Mode, amount, origin and direction as the shader's aFill expects them; mode 0 keeps the quad
    // out of the radial program.
    float fill[4] = {0.f, 1.f, 0.f, 0.f};
    if (q.type == engine::Image::Type::Filled) {
        float amount = std::clamp(q.fillAmount, 0.f, 1.f);
        if (amount <= 0.f) return;
        // Straight fills shrink the drawn part. An amount of 0.3 covers u from 0 to 0.3, or from
        // 0.7 to 1 with origin 1; vertical fills do the same along v, with origin 1 at the top.
        if (q.fillMethod == Fill::Horizontal) {
            if (q.fillOrigin == 1)
                u0 = 1.f - amount;
            else
                u1 = amount;
        } else if (q.fillMethod == Fill::Vertical) {
            if (q.fillOrigin == 1)
                v0 = 1.f - amount;
            else
                v1 = amount;
        } else if (amount < 1.f) {
            // The remaining methods are cut per pixel by angle. A full amount would cut nothing,
            // so it stays a plain quad that can join its neighbours.
            fill[0] = 1.f;
            fill[1] = amount;
            fill[2] = float(std::clamp(q.fillOrigin, 0, 3));
            fill[3] = q.fillClockwise ? 1.f : 0.f;
        }
    }
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {q.corners[i].x, q.corners[i].y};
    if (q.pressed) {
        // Held down: pushed in a little.
        Vector2 c = At(corners, 0.5f, 0.5f);
        for (Vector2& p : corners)
            p = c + (p - c) * kPressedScale;
    }
    const engine::Texture2D* texture = q.texture.get();
    // The quad's own texture wins over its sprite's. With neither, the texture cache returns its
    // white pixel and the quad is drawn in plain colour.
    if (!texture && q.sprite) texture = q.sprite->texture.get();
    Emit(corners, u0, v0, u1, v1, q.uv, false, q.color, fill, textures_->Get(texture), q.clipped, q.clip);
    ++stats_.quads;
}

// Reduces a texture whose rows are each a single colour to the few rows needed to redraw it with
// linear blends. The list is empty when a row varies or the pixel data is too short, and
// AddGradient then gives the quad back. Results are kept by uid until the version changes. The
// returned reference belongs to the cache and may die at a later call for another texture.
const std::vector<GlUiPass::Knot>& GlUiPass::GradientKnots(const engine::Texture2D& texture) {
    // The cache is emptied only when a texture not yet held arrives, so a lookup of a known one
    // does not throw away its own result.
    if (gradients_.size() > kGradientCacheLimit && !gradients_.count(texture.uid())) gradients_.clear();
    Gradient& g = gradients_[texture.uid()];
    if (g.version == texture.version()) return g.knots;
    g.version = texture.version();
    g.knots.clear();
    const int w = texture.width(), h = texture.height();
    const auto& px = texture.pixels();
    if (w <= 0 || h <= 0 || px.size() < size_t(w) * size_t(h) * 4) return g.knots;
    std::vector<Knot> rows;
    rows.reserve(size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = px.data() + size_t(y) * size_t(w) * 4;
        // Each pixel is compared with the first of its row; one difference means the image is not
        // a vertical gradient.
        for (int x = 1; x < w; ++x)
            if (std::memcmp(row, row + size_t(x) * 4, 4) != 0) return g.knots;
        // Row centres: where linear filtering returns the row's own colour.
        rows.push_back(
            {(float(y) + 0.5f) / float(h), {row[0] / 255.f, row[1] / 255.f, row[2] / 255.f, row[3] / 255.f}});
    }
    // Keep a knot only where the straight line from the last kept one would miss a row.
    constexpr float kTolerance = 0.75f / 255.f;
    // Checks the rows strictly between the two ends against the straight blend of the end colours,
    // allowing each channel three quarters of an 8-bit step.
    auto fits = [&](size_t from, size_t to) {
        for (size_t k = from + 1; k < to; ++k) {
            const float t = (rows[k].v - rows[from].v) / (rows[to].v - rows[from].v);
            const engine::Color line = engine::Color::Lerp(rows[from].color, rows[to].color, t);
            const engine::Color& c = rows[k].color;
            if (std::fabs(line.r - c.r) > kTolerance || std::fabs(line.g - c.g) > kTolerance ||
                std::fabs(line.b - c.b) > kTolerance || std::fabs(line.a - c.a) > kTolerance)
                return false;
        }
        return true;
    };
    g.knots.push_back(rows.front());
    size_t anchor = 0;
    // Starts at 2 because adjacent rows have none between them. When the line to row k misses, row
    // k - 1 becomes the new anchor. For red values 0, 10, 20, 20, 20 the line to row 3 misses row
    // 1, so row 2 is kept, and the knots are rows 0, 2 and 4.
    for (size_t k = 2; k < rows.size(); ++k) {
        if (fits(anchor, k)) continue;
        anchor = k - 1;
        g.knots.push_back(rows[anchor]);
    }
    // A texture one row high keeps its single knot, so its row is not added twice.
    if (rows.size() > 1) g.knots.push_back(rows.back());
    return g.knots;
}

// Adds an upright rectangle with colour c0 along y0 and c1 along y1, and the GPU blends between
// them. It may join a run that Emit started, as both use the untextured program there.
void GlUiPass::EmitBand(float x0, float x1, float y0, float y1, engine::Color c0, engine::Color c1,
                        bool clipped, const Rect& clip) {
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    if (!last || !last->untextured || !SameClip(last->clipped, last->clip, clipped, clip))
        last = &runs_.emplace_back(Run{0, true, false, clipped, clip, vertices_.size(), 0});
    auto vertex = [](float x, float y, engine::Color c) {
        return Vertex{x, y, 0.f, 0.f, c.r, c.g, c.b, c.a, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f};
    };
    const Vertex bl = vertex(x0, y0, c0), br = vertex(x1, y0, c0), tl = vertex(x0, y1, c1),
                 tr = vertex(x1, y1, c1);
    vertices_.insert(vertices_.end(), {bl, tl, tr, bl, tr, br});
    last->count += 6;
}

// Tries to draw a quad as colour bands. Each false return comes before the first band is emitted,
// so the caller can pass the same quad to AddQuad without drawing it twice.
bool GlUiPass::AddGradient(const engine::UiQuad& q) {
    const bool whole = q.type != engine::Image::Type::Filled || q.fillAmount >= 1.f;
    const auto& c = q.corners;
    // Bands are built from two x and two y values only, so a rotated or skewed quad cannot use
    // them.
    const bool aligned =
        Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) && Near(c[1].y, c[2].y);
    if (!whole || q.pressed || !aligned) return false;
    const engine::Texture2D* texture = q.texture.get();
    if (!texture && q.sprite) texture = q.sprite->texture.get();
    // A quad without a texture acts as a gradient with one white knot, which gives the quad's
    // colour all the way up.
    static const std::vector<Knot> kWhite{{0.5f, engine::Color::white()}};
    const std::vector<Knot>& knots = texture ? GradientKnots(*texture) : kWhite;
    if (knots.empty()) return false;

    // Linear between the knots and clamped beyond them, as the texture lookup filters it.
    auto sample = [&](float v) {
        // Finds the first knot at or above v. With knots at 0.25 and 0.75, v = 0.5 blends them
        // equally, while v = 0.1 takes the first knot's colour.
        size_t k = 0;
        while (k < knots.size() && knots[k].v < v)
            ++k;
        if (k == 0) return Mul(knots.front().color, q.color);
        if (k == knots.size()) return Mul(knots.back().color, q.color);
        const Knot& a = knots[k - 1];
        const Knot& b = knots[k];
        return Mul(engine::Color::Lerp(a.color, b.color, (v - a.v) / (b.v - a.v)), q.color);
    };
    // The quad's local v (0 at its bottom edge) runs over texture v from uv.y to uv.y + uv.height.
    const float v0 = q.uv.y, dv = q.uv.height;
    // The knot positions are divided by dv below, so a quad showing a single line of the texture
    // is left to AddQuad.
    if (std::fabs(dv) < 1e-6f) return false;
    const float x0 = c[0].x, x1 = c[3].x, yBottom = c[0].y, yTop = c[1].y;
    auto yAt = [&](float local) { return yBottom + (yTop - yBottom) * local; };

    float prevLocal = 0.f;
    engine::Color prev = sample(v0);
    bool opaque = prev.a >= 1.f;
    // Draws from the last position reached up to `local` and makes that the new start. Positions
    // must arrive in rising order; one that does not advance is skipped, so no empty band is made.
    auto stepTo = [&](float local, engine::Color next) {
        if (local <= prevLocal) return;
        EmitBand(x0, x1, yAt(prevLocal), yAt(local), prev, next, q.clipped, q.clip);
        opaque = opaque && next.a >= 1.f;
        prevLocal = local;
        prev = next;
    };
    // The knots inside the quad, in the order its local v meets them.
    const size_t n = knots.size();
    for (size_t k = 0; k < n; ++k) {
        // A negative dv shows the texture upside down, so the knots are taken from the end. With
        // v0 = 1 and dv = -1, the knot at 0.75 lands at local 0.25 and the one at 0.25 at 0.75.
        const Knot& knot = knots[dv > 0.f ? k : n - 1 - k];
        const float local = (knot.v - v0) / dv;
        if (local > 0.f && local < 1.f) stepTo(local, Mul(knot.color, q.color));
    }
    // Closes the quad at its top edge; if no knot fell inside, this single band covers all of it.
    stepTo(1.f, sample(v0 + dv));
    // Alpha is linear within a band, so opaque ends mean an opaque band. One translucent quad
    // turns blending on for the whole backdrop.
    opaque_ = opaque_ && opaque;
    ++stats_.quads;
    return true;
}

// Binary search for the largest whole size whose wrapped text fits the rectangle, on the
// assumption that smaller text fits wherever larger text does. Between 10 and 20, with 16 the
// largest that fits, it tries 15, 18, 16 and 17 and returns 16. If no size fits, the minimum is
// returned.
int GlUiPass::BestFitSize(const engine::UiText& t, int wrapWidth) {
    int lo = std::max(1, int(std::lround(t.minSize))), hi = std::max(lo, int(std::lround(t.maxSize)));
    std::string key = std::to_string(lo) + ':' + std::to_string(hi) + ':' +
                      std::to_string(int(t.rect.width)) + ':' + std::to_string(int(t.rect.height)) + ':' +
                      (t.bold ? 'b' : 'r') + (wrapWidth > 0 ? 'w' : 'o') + t.text;
    auto it = bestFit_.find(key);
    if (it != bestFit_.end()) return it->second;
    auto fits = [&](int size) {
        TextStyle s;
        s.pixelSize = size;
        s.bold = t.bold;
        s.italic = t.italic;
        s.wrapWidth = wrapWidth;
        int w = 0, lines = 0;
        // Text that cannot be measured counts as fitting, so the search ends at the maximum size.
        if (!texts_->Measure(t.text, s, w, lines)) return true;
        // Half a pixel of slack keeps rounding in the rectangle from costing a whole size.
        return float(w) <= t.rect.width + 0.5f &&
               float(lines * texts_->LineSkip(size, t.bold)) <= t.rect.height + 0.5f;
    };
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (bestFit_.size() > kBestFitCacheLimit) bestFit_.clear();
    bestFit_[key] = best;
    return best;
}

// Gets the rendered block from the text cache, places it by alignment in the unrotated rectangle,
// then carries it through the item's real corners.
void GlUiPass::AddText(const engine::UiText& t) {
    if (t.text.empty() || t.color.a <= 0.f || !texts_->ready()) return;
    opaque_ = false;
    const Rect& r = t.rect;
    if (r.width <= 0.f || r.height <= 0.f) return;
    const bool wrap = t.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
    // Never below 1 when wrapping, because 0 tells the text cache to break only at newlines.
    const int wrapWidth = wrap ? std::max(1, int(std::floor(r.width))) : 0;
    // For example, alignment 5 gives column 2 and row 1: right-aligned, at middle height.
    int col = int(t.alignment) % 3, row = int(t.alignment) / 3;  // upper-left first, lower-right last

    TextStyle style;
    style.pixelSize = t.bestFit ? BestFitSize(t, wrapWidth) : int(std::lround(t.fontSize));
    if (style.pixelSize <= 0) return;
    style.bold = t.bold;
    style.italic = t.italic;
    style.wrapWidth = wrapWidth;
    style.align = col == 0 ? TextAlign::Left : col == 2 ? TextAlign::Right : TextAlign::Center;
    // Only the texture name is kept in the run until drawing. That holds because a full text cache
    // spares entries used in the current frame.
    const TextImage* image = texts_->Get(t.text, style);
    if (!image) return;

    // Place the block in the unrotated rectangle (pixels), snapped so glyphs stay sharp.
    float w = float(image->width), h = float(image->height);
    float x = col == 0 ? r.x : col == 2 ? r.x + r.width - w : r.x + (r.width - w) * 0.5f;
    // y grows upward, so a top-aligned block starts at the rectangle's upper edge less its own
    // height.
    float y = row == 0 ? r.y + r.height - h : row == 2 ? r.y : r.y + (r.height - h) * 0.5f;
    x = std::round(x);
    y = std::round(y);
    // Block corners as fractions of the rectangle, then through the placed corners (rotation, scale).
    float u0 = (x - r.x) / r.width, u1 = (x + w - r.x) / r.width;
    float v0 = (y - r.y) / r.height, v1 = (y + h - r.y) / r.height;
    // Texture rows run top-down, so texture v is 1 at the block's bottom edge; `uv` is the
    // slice of the block that is drawn, measured that way.
    Rect uv{0.f, 0.f, 1.f, 1.f};
    // Cuts off what sticks out above or below. A top-aligned block twice the rectangle's height
    // has v0 = -1 and v1 = 1, so t0 = 0.5 and t1 = 1; uv becomes y 0 and height 0.5, the upper
    // half of the top-down rows.
    if (t.verticalOverflow == engine::VerticalWrapMode::Truncate && (v0 < 0.f || v1 > 1.f)) {
        float c0 = std::max(v0, 0.f), c1 = std::min(v1, 1.f);
        if (c1 <= c0) return;
        float t0 = (c0 - v0) / (v1 - v0), t1 = (c1 - v0) / (v1 - v0);
        uv = {0.f, 1.f - t1, 1.f, t1 - t0};
        v0 = c0;
        v1 = c1;
    }
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {t.corners[i].x, t.corners[i].y};
    const Vector2 block[4] = {At(corners, u0, v0), At(corners, u0, v1), At(corners, u1, v1),
                              At(corners, u1, v0)};
    const float noFill[4] = {0.f, 1.f, 0.f, 0.f};
    Emit(block, 0.f, 0.f, 1.f, 1.f, uv, true, t.color, noFill, image->texture, t.clipped, t.clip);
    ++stats_.texts;
}

// Draws the items from `first` to the end of the list, with clip rectangles taken as pixels of the
// target.
void GlUiPass::Draw(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t first) {
    DrawItems(list, screenWidth, screenHeight, first, list.order.size(), false, 1.f);
}

// Draws only the first `count` items, so Draw can continue from that index.
void GlUiPass::DrawBackdrop(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t count,
                            float pixelScale) {
    DrawItems(list, screenWidth, screenHeight, 0, count, true, pixelScale);
}

void GlUiPass::DrawItems(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t first,
                         size_t last, bool backdrop, float pixelScale) {
    // Reset before the early returns, so the counts describe this call even when nothing is drawn.
    stats_ = {};
    if (!ready_ || screenWidth <= 0 || screenHeight <= 0) return;
    vertices_.clear();
    runs_.clear();
    // Starts true and is cleared by any item that may let the background through.
    opaque_ = true;
    last = std::min(last, list.order.size());
    for (size_t i = first; i < last; ++i) {
        const auto& item = list.order[i];
        if (item.kind == engine::UiDrawList::Kind::Quad) {
            if (item.index >= list.quads.size()) continue;
            const engine::UiQuad& q = list.quads[item.index];
            if (q.color.a > 0.f && backdrop && AddGradient(q)) continue;
            AddQuad(q);
        } else if (item.index < list.texts.size()) {
            AddText(list.texts[item.index]);
        }
    }
    if (vertices_.empty()) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (backdrop && opaque_) {
        // With every item opaque, blending would give the same colours at a higher cost.
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Uniforms belong to each program, so all three are set. plain_ must come last: it is then the
    // program in use, which is what inUse assumes below.
    for (const Program* p : {&untextured_, &radial_, &plain_}) {
        p->shader.Use();
        glUniform2f(p->screen, float(screenWidth), float(screenHeight));
        glUniform1i(p->tex, 0);
    }
    const Program* inUse = &plain_;
    glActiveTexture(GL_TEXTURE0);
    // The clamping sampler overrides the repeat wrap stored in the cached textures.
    glBindSampler(0, textures_->clampSampler());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        if (run.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes are in target pixels while vertices are scaled by uScreen, so only the
            // clip needs pixelScale. At 0.5, a clip 100 wide becomes 50.
            const engine::Rect c{run.clip.x * pixelScale, run.clip.y * pixelScale,
                                 run.clip.width * pixelScale, run.clip.height * pixelScale};
            // The origin is rounded down and the size up; a negative size would be a GL error,
            // which would leave the previous box in force.
            glScissor(GLint(std::floor(c.x)), GLint(std::floor(c.y)),
                      GLsizei(std::max(0.f, std::ceil(c.width))),
                      GLsizei(std::max(0.f, std::ceil(c.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Program* program = run.untextured ? &untextured_ : run.radial ? &radial_ : &plain_;
        if (program != inUse) {
            program->shader.Use();
            inUse = program;
        }
        if (!run.untextured) glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, GLint(run.first), run.count);
        ++stats_.drawCalls;
    }
    // Left on, the scissor would clip later drawing and clears, and the sampler would go on
    // overriding the settings of textures on unit 0.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace platform

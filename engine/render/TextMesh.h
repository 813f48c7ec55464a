#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace engine {

// Text drawn in the world (labels on the finish wall's blocks). One line height is
// characterSize × fontSize / 10 world units; the anchor is the point of the text block that
// sits at the object's position.
class TextMesh : public Component {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class Alignment { Left, Center, Right };

    TextMesh() { Instances().Add(this, instanceSlot_); }
    explicit TextMesh(std::string t) : text(std::move(t)) { Instances().Add(this, instanceSlot_); }
    ~TextMesh() override { Instances().Remove(this, instanceSlot_); }

    std::string text;
    Color color = Color::white();
    float characterSize = 1.f;
    int fontSize = 10;
    float lineSpacing = 1.f;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    // Drawn over the whole scene, for a label that must stay readable whatever flies in front.
    bool onTop = false;
    // A rim around the glyphs, so the label reads on any background; none while fully clear.
    Color outlineColor{0.f, 0.f, 0.f, 0.f};
    float outlineWidth = 0.07f;  // in line heights

    // World height of one line at scale 1.
    float lineHeight() const { return characterSize * float(fontSize > 0 ? fontSize : 10) / 10.f; }

private:
    friend class RenderWorld;
    static InstanceList<TextMesh>& Instances();
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine

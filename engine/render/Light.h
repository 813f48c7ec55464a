#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace engine {

// A directional light shining along the object's forward axis. The first enabled one lights
// the frame.
class Light : public Component {
public:
    Light() { Instances().Add(this, instanceSlot_); }
    ~Light() override { Instances().Remove(this, instanceSlot_); }

    Color color = Color::white();
    float intensity = 1.f;
    bool shadows = false;  // kept for content; the back ends draw no shadows

private:
    friend class RenderWorld;
    static InstanceList<Light>& Instances();
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine

/*
 * Keeps the list of lights on the current engine, not in a global.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

InstanceList<Light>& Light::Instances() {
    return Engine::Current().Owned<InstanceList<Light>>();
}

}  // namespace engine

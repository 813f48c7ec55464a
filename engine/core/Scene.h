#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or once loaded) scene. Scene records outlive their unload so pointers to
// them stay valid; `isLoaded` tells whether the scene is still there.
class Scene {
public:
    int buildIndex = -1;
    std::string name;
    bool isLoaded = false;
    int handle = 0;

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }

private:
    friend class Engine;
    friend class Transform;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/IRenderBackend.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTree.h"

namespace engine {

class RenderWorld;

// Turns the active canvases into a UI draw list every frame. With a RenderWorld installed
// it joins that module's frame as a contributor (the list goes out as DrawList::ui, built
// after the world items); without one it builds the list in its own render step.
class UiRenderer : public EngineModule, public IDrawListContributor {
public:
    UiRenderer();

    void OnRender() override;
    void OnShutdown() override;
    void Contribute(DrawList& list) override;

    // Builds the list now (tools, tests).
    void Rebuild();
    const UiDrawList& drawList() const { return list_; }

private:
    void Attach();
    void Emit(const UiNode& node);
    RenderWorld* world_ = nullptr;
    std::vector<UiNode> nodes_;
    UiDrawList list_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/InstanceList.h"

namespace engine {

class Camera;
class GameObject;

// Turns the frame's cameras, renderers, texts, particles and lights into a DrawList and hands
// it to the back end, after LateUpdate. Only active and enabled components count; items
// outside the main camera's view stay in the list, flagged `culled`.
class RenderWorld : public EngineModule {
public:
    RenderWorld() = default;

    // Not owned; may be null (the list is still built, for tests and tools).
    void SetBackend(IRenderBackend* backend) { backend_ = backend; }
    IRenderBackend* backend() const { return backend_; }

    // Not owned; a contributor removes itself before it dies.
    void AddContributor(IDrawListContributor* c);
    void RemoveContributor(IDrawListContributor* c);

    // The list of the last rendered frame. Its texture pointers are only for comparison once
    // the frame is over.
    const DrawList& drawList() const { return list_; }

    // Builds the list without drawing it.
    void Build();

    // Hands a picture the coming frames will draw to the back end ahead of them (see
    // IRenderBackend::Prepare), so its first frame on screen does not pay for it.
    void Prepare(const Texture2D& texture) {
        if (backend_) backend_->Prepare(texture);
    }

    void OnRender() override;
    void OnShutdown() override;

private:
    void BuildCamera(const Camera* camera);
    void BuildEnvironment();
    void BuildAnimators();
    int AnimatorAbove(const GameObject* go) const;
    void BuildMeshes();
    void BuildSprites();
    void BuildTexts();
    void BuildParticles();
    bool Visible(Vector3 center, float radius) const;

    IRenderBackend* backend_ = nullptr;
    std::vector<IDrawListContributor*> contributors_;
    DrawList list_;
    bool cull_ = false;
    Frustum frustum_;
    std::vector<const GameObject*> animatorObjects_;  // parallel to list_.animators

    template <typename T>
    static void Compact(InstanceList<T>& list) {
        list.Compact([](T* item) -> size_t& { return item->instanceSlot_; });
    }
};

}  // namespace engine

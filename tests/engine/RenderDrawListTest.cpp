/*
 * Tests how RenderWorld turns the live scene into a draw list that a back end can draw without
 * touching the scene. Each test sets up objects, calls Tick, then reads the list itself or the
 * counts NullRenderer took from it. Changes to the scene therefore show only after the next Tick.
 * The items are checked for material values, culling, which objects are listed, the frame's
 * surroundings and the link from meshes to animators.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "platform/headless/NullRenderer.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60.f;

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1080;
        Screen::height = 1920;
        // Render settings are static, and one test below turns fog on, so they are put back to
        // their defaults before each test.
        RenderSettings::Reset();
        world = engine.AddModule<RenderWorld>();
        // The engine gives out the module as a plain pointer; the world in turn is handed the
        // address of the fixture's back end.
        world->SetBackend(&backend);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camera = camGo->AddComponent<Camera>();
        // The culling cases place cubes around this distance, so their expected results depend on
        // it.
        camera->farClipPlane = 100.f;
    }
    // Without a material the cube keeps the one CreatePrimitive gave it.
    MeshRenderer* Cube(const char* name, Vector3 at, MaterialPtr material = nullptr) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube, name);
        go->transform()->SetPosition(at);
        auto* r = go->GetComponent<MeshRenderer>();
        if (material) r->sharedMaterial = std::move(material);
        return r;
    }
    // Finds the item by the instance id of the renderer's object, the link between list and scene.
    // Null means the renderer was not listed, which is different from being listed as culled. The
    // pointer leads into the current list, so look the item up again after a Tick.
    const MeshItem* Item(const MeshRenderer* r) const {
        for (const auto& m : world->drawList().meshes)
            if (m.objectId == r->gameObject()->GetInstanceID()) return &m;
        return nullptr;
    }

    Engine engine;
    platform::NullRenderer backend;
    RenderWorld* world = nullptr;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(DrawListTest, PropertyBlockOverridesAndMaterialInstanceLeavesTheSharedOneAlone) {
    MaterialPtr shared = Material::Create("Ground", Color::red());
    auto texShared = std::make_shared<Texture2D>(2, 2, "shared");
    auto texBlock = std::make_shared<Texture2D>(2, 2, "block");
    shared->mainTexture = texShared;
    MeshRenderer* withBlock = Cube("a", {0, 0, 10}, shared);
    MeshRenderer* instanced = Cube("b", {1, 0, 10}, shared);
    MeshRenderer* plain = Cube("c", {-1, 0, 10}, shared);

    MaterialPropertyBlock block;
    // Set by name here and read back through ShaderProperty::Color further down, so both forms
    // must reach the same entry.
    block.SetColor("_Color", Color::green());
    block.SetTexture(ShaderProperty::MainTex, texBlock);
    withBlock->SetPropertyBlock(block);

    // The first material() call gives this renderer a copy of its own and puts it in
    // sharedMaterial, so these edits do not reach the other two cubes. The second call returns the
    // same copy; a fresh one would lose the blue.
    instanced->material()->color = Color::blue();
    instanced->material()->mainTextureOffset = {0.25f, 0.5f};

    engine.Tick(kDt);
    ASSERT_NE(Item(withBlock), nullptr);
    EXPECT_EQ(Item(withBlock)->color, Color::green());
    EXPECT_EQ(Item(withBlock)->texture, texBlock.get());
    EXPECT_EQ(Item(instanced)->color, Color::blue());
    // The offset travels in z and w of textureST.
    EXPECT_FLOAT_EQ(Item(instanced)->textureST.z, 0.25f);
    EXPECT_FLOAT_EQ(Item(instanced)->textureST.w, 0.5f);
    EXPECT_EQ(Item(instanced)->texture, texShared.get()) << "the copy keeps the shared texture";
    EXPECT_EQ(Item(plain)->color, Color::red());

    // The shared material is untouched and still shared by the others.
    EXPECT_EQ(shared->color, Color::red());
    EXPECT_EQ(shared->mainTextureOffset, Vector2(0.f, 0.f));
    EXPECT_NE(instanced->sharedMaterial, shared);
    EXPECT_EQ(instanced->material(), instanced->material()) << "one instance per renderer";
    EXPECT_EQ(plain->sharedMaterial, shared);

    // Reading the block back, and clearing it, restores the material's values.
    MaterialPropertyBlock read;
    withBlock->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(ShaderProperty::Color), Color::green());
    read.Clear();
    EXPECT_TRUE(read.isEmpty());
    // Setting the emptied block is what drops the overrides; from the next Tick the material's red
    // and its texture show again.
    withBlock->SetPropertyBlock(read);
    engine.Tick(kDt);
    EXPECT_EQ(Item(withBlock)->color, Color::red());
    EXPECT_EQ(Item(withBlock)->texture, texShared.get());
}

TEST_F(DrawListTest, ItemsOutsideTheViewAreFlaggedCulled) {
    // Camera at the origin looking down +z, far plane at 100.
    struct Case {
        // The last two cases show that bounds count and not centres. The wide cube is centred at x
        // = 30, outside the narrow view, but spans 0 to 60 and so touches the view axis. The one
        // at 100.3 spans 99.8 to 100.8 and so crosses the far plane at 100.
        const char* name;
        Vector3 at;
        Vector3 scale;
        bool culled;
    } cases[] = {
        {"ahead", {0, 0, 20}, {1, 1, 1}, false},
        {"beyond far plane", {0, 0, 500}, {1, 1, 1}, true},
        {"behind camera", {0, 0, -20}, {1, 1, 1}, true},
        {"far to the side", {200, 0, 20}, {1, 1, 1}, true},
        {"big, reaching into view", {30, 0, 20}, {60, 1, 1}, false},
        {"straddling the far plane", {0, 0, 100.3f}, {1, 1, 1}, false},
    };
    std::vector<MeshRenderer*> renderers;
    for (const Case& c : cases) {
        renderers.push_back(Cube(c.name, c.at));
        renderers.back()->transform()->SetLocalScale(c.scale);
    }
    engine.Tick(kDt);
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshItem* item = Item(renderers[i]);
        // A culled mesh must still be in the list; only its flag changes.
        ASSERT_NE(item, nullptr) << cases[i].name;
        EXPECT_EQ(item->culled, cases[i].culled) << cases[i].name;
    }
    EXPECT_EQ(backend.stats().culledMeshes, 3);
    // The mesh count includes the culled ones: all six are listed and three of them are flagged.
    EXPECT_EQ(backend.stats().meshes, int(std::size(cases)));
}

TEST_F(DrawListTest, OnlyActiveEnabledLiveRenderersAreListed) {
    MeshRenderer* shown = Cube("shown", {0, 0, 10});
    MeshRenderer* disabled = Cube("disabled", {0, 0, 10});
    MeshRenderer* hidden = Cube("hidden", {0, 0, 10});
    MeshRenderer* dying = Cube("dying", {0, 0, 10});
    GameObject* parent = GameObject::Create("parent");
    MeshRenderer* child = Cube("child of inactive", {0, 0, 10});
    // The child is active itself, so only its parent's state can keep it out of the list.
    child->transform()->SetParent(parent->transform());
    disabled->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    parent->SetActive(false);
    // Destroyed before the Tick, the object must already be gone from the list which that Tick
    // builds.
    Object::Destroy(dying->gameObject());

    engine.Tick(kDt);
    // Five cubes exist, and four are ruled out, each for a different reason.
    EXPECT_EQ(backend.stats().meshes, 1);
    EXPECT_NE(Item(shown), nullptr);
    EXPECT_EQ(backend.stats().frames, 1);
    EXPECT_TRUE(backend.stats().hasCamera);

    parent->SetActive(true);
    Object::DestroyImmediate(shown->gameObject());
    engine.Tick(kDt);
    // The count is per frame and does not add up over Ticks. It is 1 again, but for another cube,
    // so the check on the child is needed to tell the two apart.
    EXPECT_EQ(backend.stats().meshes, 1);
    EXPECT_NE(Item(child), nullptr);
}

TEST_F(DrawListTest, FrameCarriesCameraLightFogTextAndParticles) {
    camera->transform()->SetPosition({0, 20, -30});
    camera->backgroundColor = Color::black();
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::gray();
    RenderSettings::fogEndDistance = 80.f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({90.f, 0.f, 0.f});  // straight down
    // The light shines along its object's forward axis, so a pitch of 90° gives a direction with y
    // = -1.
    sun->AddComponent<Light>()->intensity = 0.8f;

    GameObject* label = GameObject::Create("Label");
    label->transform()->SetPosition({1, 2, 3});
    auto* text = label->AddComponent<TextMesh>("x2");
    text->color = Color::yellow();

    // A fixed seed makes the random part of the particles the same on every run.
    Random::InitState(7);
    GameObject* fx = GameObject::Create("Fx");
    // At the camera's height and 40 units ahead of it, well inside the far plane at 100.
    fx->transform()->SetPosition({0, 20, 10});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->burstCount = 12;

    engine.Tick(kDt);  // Start, then the burst leaves
    const DrawList& list = world->drawList();
    ASSERT_TRUE(list.camera.valid);
    EXPECT_EQ(list.camera.position, Vector3(0, 20, -30));
    EXPECT_EQ(list.camera.background, Color::black());
    // The view matrix takes world space to camera space, so the camera's own position must come
    // out at the origin.
    Vector3 viewOrigin = list.camera.view.MultiplyPoint3x4({0, 20, -30});
    EXPECT_NEAR(viewOrigin.magnitude(), 0.f, 1e-4f);
    EXPECT_TRUE(list.environment.fog);
    EXPECT_EQ(list.environment.fogColor, Color::gray());
    EXPECT_FLOAT_EQ(list.environment.fogEnd, 80.f);
    EXPECT_TRUE(list.environment.hasLight);
    EXPECT_NEAR(list.environment.lightDirection.y, -1.f, 1e-4f);
    EXPECT_FLOAT_EQ(list.environment.lightIntensity, 0.8f);

    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "x2");
    EXPECT_EQ(list.texts[0].color, Color::yellow());
    // Indices are row, then column: column 3 holds the translation, so rows 0 and 2 give x = 1 and
    // z = 3 of the label's position.
    EXPECT_FLOAT_EQ(list.texts[0].world(0, 3), 1.f);
    EXPECT_FLOAT_EQ(list.texts[0].world(2, 3), 3.f);

    EXPECT_EQ(list.particles.size(), 12u);
    EXPECT_EQ(backend.stats().particles, 12);
    EXPECT_EQ(backend.stats().texts, 1);
}

TEST_F(DrawListTest, MeshesLinkToTheAnimatorAboveThemForProceduralMotion) {
    auto controller = std::make_shared<AnimatorController>("Runner");
    controller->AddState("Idle");
    controller->AddTriggeredState("Attack", 0.5f, false, "Idle");
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetPosition({0, 0, 10});
    auto* animator = model->AddComponent<Animator>(controller);
    MeshRenderer* body = Cube("Body", {0, 0, 10});
    body->transform()->SetParent(model->transform());
    MeshRenderer* arm = Cube("Arm", {1, 0, 10});
    // The arm hangs under the body and not directly under the model, so its animator is found only
    // by climbing more than one level.
    arm->transform()->SetParent(body->transform());
    MeshRenderer* loose = Cube("Loose", {-1, 0, 10});

    // A first Tick runs before the trigger is set, so the trigger falls on frame 1, counting from
    // 0, and a value left at zero would not pass.
    engine.Tick(kDt);
    animator->SetTrigger("Attack");
    engine.Tick(kDt);
    const DrawList& list = world->drawList();
    ASSERT_EQ(list.animators.size(), 1u);
    const AnimatorItem& a = list.animators[0];
    EXPECT_EQ(a.objectId, model->GetInstanceID());
    EXPECT_EQ(a.stateName, "Attack");
    // State and trigger share the name Attack, so both hashes are equal here. The list carries
    // hashes beside the name.
    EXPECT_EQ(a.stateHash, StringToHash("Attack"));
    EXPECT_EQ(a.lastTriggerHash, StringToHash("Attack"));
    EXPECT_EQ(a.lastTriggerFrame, 1);
    EXPECT_FLOAT_EQ(a.world(2, 3), 10.f);
    // The link is an index into list.animators: 0 is the only entry, and -1 means there is no
    // animator above the mesh.
    EXPECT_EQ(Item(body)->animator, 0);
    EXPECT_EQ(Item(arm)->animator, 0);
    EXPECT_EQ(Item(loose)->animator, -1);
}

/*
 * Builds the pets out of coloured primitives kept in one table. BuildPetTemplates wraps each pet
 * id in a prefab whose callback runs BuildPet, which adds the follower and the animator to the
 * root and then turns each table row into a child part. The table and the animator controller are
 * function-local statics, made on first use and shared by later callers. The pet id indexes the
 * piece table, the name list and the template vector, so all three must keep the same order.
 */
#include "game/content/PetModelBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/MaterialModifier.h"
#include "game/content/ContentKit.h"
#include "game/run/PetController.h"

namespace game {
namespace {

using content::Hex;
using engine::Vector3;
using P = engine::PrimitiveType;

// Both inks are set while globals are initialised, so PetPiecesOf must not be called from another
// file's global initialiser: the table could copy them too early and keep the wrong values.
const engine::Color kInk = Hex("#1E1E24");
const engine::Color kWhite = Hex("#FFFFFF");

// The outer index is the pet id. A row that leaves out the tint flag gets false from PetPiece; the
// robot's last sphere is the one row that sets it. Left and right parts are two rows with x
// negated, so a change to one side needs the same change on the other. Positions are centres: the
// chick's feet sit at y 0.04 with a height of 0.08, so a unit cube at that scale rests on y = 0.
std::vector<std::vector<PetPiece>> MakePets() {
    return {
        // 0 Chick: a yellow ball with an orange beak and stubby wings.
        {{P::Sphere, {0, 0.45f, 0}, {0.8f, 0.8f, 0.8f}, Hex("#FFD93B")},
         {P::Sphere, {0, 0.9f, -0.05f}, {0.16f, 0.22f, 0.16f}, Hex("#FFD93B")},
         {P::Sphere, {-0.42f, 0.42f, 0}, {0.18f, 0.4f, 0.45f}, Hex("#F5B000")},
         {P::Sphere, {0.42f, 0.42f, 0}, {0.18f, 0.4f, 0.45f}, Hex("#F5B000")},
         {P::Cube, {0, 0.48f, 0.42f}, {0.22f, 0.12f, 0.2f}, Hex("#FF7A1A")},
         {P::Sphere, {-0.16f, 0.6f, 0.33f}, {0.12f, 0.12f, 0.12f}, kInk},
         {P::Sphere, {0.16f, 0.6f, 0.33f}, {0.12f, 0.12f, 0.12f}, kInk},
         {P::Cube, {-0.15f, 0.04f, 0.1f}, {0.15f, 0.08f, 0.22f}, Hex("#FF7A1A")},
         {P::Cube, {0.15f, 0.04f, 0.1f}, {0.15f, 0.08f, 0.22f}, Hex("#FF7A1A")}},
        // 1 Puppy: brown, floppy dark ears, a pale snout.
        {{P::Sphere, {0, 0.35f, -0.1f}, {0.6f, 0.55f, 0.8f}, Hex("#A0683C")},
         {P::Cube, {0, 0.52f, -0.52f}, {0.09f, 0.32f, 0.09f}, Hex("#5A3820")},
         {P::Sphere, {0, 0.72f, 0.22f}, {0.58f, 0.52f, 0.52f}, Hex("#B87C4A")},
         {P::Cube, {-0.31f, 0.72f, 0.2f}, {0.13f, 0.38f, 0.22f}, Hex("#5A3820")},
         {P::Cube, {0.31f, 0.72f, 0.2f}, {0.13f, 0.38f, 0.22f}, Hex("#5A3820")},
         {P::Sphere, {0, 0.62f, 0.46f}, {0.28f, 0.22f, 0.22f}, Hex("#F0D8B8")},
         {P::Sphere, {0, 0.68f, 0.57f}, {0.1f, 0.08f, 0.08f}, kInk},
         {P::Sphere, {-0.13f, 0.8f, 0.45f}, {0.09f, 0.09f, 0.09f}, kInk},
         {P::Sphere, {0.13f, 0.8f, 0.45f}, {0.09f, 0.09f, 0.09f}, kInk}},
        // 2 Frog: flat and green with big white eyes on top.
        {{P::Sphere, {-0.45f, 0.12f, 0.05f}, {0.32f, 0.22f, 0.45f}, Hex("#2F9A33")},
         {P::Sphere, {0.45f, 0.12f, 0.05f}, {0.32f, 0.22f, 0.45f}, Hex("#2F9A33")},
         {P::Sphere, {0, 0.3f, 0}, {0.95f, 0.5f, 0.8f}, Hex("#4CC44A")},
         {P::Sphere, {0, 0.24f, 0.26f}, {0.62f, 0.28f, 0.36f}, Hex("#D8F2A0")},
         {P::Sphere, {-0.23f, 0.6f, 0.16f}, {0.3f, 0.3f, 0.3f}, kWhite},
         {P::Sphere, {0.23f, 0.6f, 0.16f}, {0.3f, 0.3f, 0.3f}, kWhite},
         {P::Sphere, {-0.23f, 0.62f, 0.3f}, {0.14f, 0.14f, 0.06f}, kInk},
         {P::Sphere, {0.23f, 0.62f, 0.3f}, {0.14f, 0.14f, 0.06f}, kInk}},
        // 3 Bunny: white with tall pink-lined ears.
        {{P::Sphere, {0, 0.32f, -0.3f}, {0.22f, 0.22f, 0.22f}, kWhite},
         {P::Sphere, {0, 0.33f, 0}, {0.6f, 0.62f, 0.6f}, Hex("#F4F4F8")},
         {P::Sphere, {0, 0.74f, 0.08f}, {0.5f, 0.46f, 0.46f}, Hex("#F4F4F8")},
         {P::Cube, {-0.12f, 1.14f, 0.04f}, {0.13f, 0.46f, 0.08f}, Hex("#F4F4F8")},
         {P::Cube, {0.12f, 1.14f, 0.04f}, {0.13f, 0.46f, 0.08f}, Hex("#F4F4F8")},
         {P::Cube, {-0.12f, 1.14f, 0.09f}, {0.06f, 0.34f, 0.02f}, Hex("#FF8CBA")},
         {P::Cube, {0.12f, 1.14f, 0.09f}, {0.06f, 0.34f, 0.02f}, Hex("#FF8CBA")},
         {P::Sphere, {-0.12f, 0.8f, 0.29f}, {0.08f, 0.09f, 0.06f}, kInk},
         {P::Sphere, {0.12f, 0.8f, 0.29f}, {0.08f, 0.09f, 0.06f}, kInk},
         {P::Sphere, {0, 0.7f, 0.32f}, {0.09f, 0.07f, 0.06f}, Hex("#FF5E9A")}},
        // 4 Slime: a wobbly sky-blue drop.
        {{P::Sphere, {0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}, Hex("#4EC8F0")},
         {P::Sphere, {0, 0.62f, -0.05f}, {0.3f, 0.36f, 0.3f}, Hex("#4EC8F0")},
         {P::Sphere, {-0.2f, 0.46f, 0.3f}, {0.16f, 0.12f, 0.08f}, kWhite},
         {P::Sphere, {-0.14f, 0.34f, 0.39f}, {0.12f, 0.17f, 0.06f}, Hex("#14285A")},
         {P::Sphere, {0.14f, 0.34f, 0.39f}, {0.12f, 0.17f, 0.06f}, Hex("#14285A")}},
        // 5 Bat: a hovering purple body on wide dark wings, red eyes.
        {{P::Cube, {-0.5f, 0.66f, -0.02f}, {0.62f, 0.32f, 0.05f}, Hex("#3A1F60")},
         {P::Cube, {0.5f, 0.66f, -0.02f}, {0.62f, 0.32f, 0.05f}, Hex("#3A1F60")},
         {P::Sphere, {0, 0.6f, 0}, {0.46f, 0.52f, 0.42f}, Hex("#7446B0")},
         {P::Cube, {-0.13f, 0.92f, 0}, {0.1f, 0.2f, 0.06f}, Hex("#7446B0")},
         {P::Cube, {0.13f, 0.92f, 0}, {0.1f, 0.2f, 0.06f}, Hex("#7446B0")},
         {P::Sphere, {-0.09f, 0.67f, 0.19f}, {0.09f, 0.09f, 0.06f}, Hex("#FF3040")},
         {P::Sphere, {0.09f, 0.67f, 0.19f}, {0.09f, 0.09f, 0.06f}, Hex("#FF3040")},
         {P::Cube, {0, 0.5f, 0.2f}, {0.12f, 0.05f, 0.02f}, kWhite}},
        // 6 Robot: boxy and grey with a glowing visor and an antenna light of random hue.
        {{P::Cube, {-0.36f, 0.32f, 0}, {0.12f, 0.36f, 0.12f}, Hex("#6E7884")},
         {P::Cube, {0.36f, 0.32f, 0}, {0.12f, 0.36f, 0.12f}, Hex("#6E7884")},
         {P::Cube, {0, 0.3f, 0}, {0.56f, 0.46f, 0.46f}, Hex("#98A2AE")},
         {P::Cube, {0, 0.73f, 0}, {0.5f, 0.38f, 0.42f}, Hex("#C8D0DA")},
         {P::Cube, {0, 0.73f, 0.21f}, {0.38f, 0.13f, 0.02f}, Hex("#22E0FF")},
         {P::Cylinder, {0, 1.f, 0}, {0.05f, 0.12f, 0.05f}, Hex("#50545A")},
         {P::Sphere, {0, 1.16f, 0}, {0.14f, 0.14f, 0.14f}, Hex("#FF4040"), true}},
        // 7 Panda: white with black ears, arms and eye patches.
        {{P::Sphere, {-0.32f, 0.36f, 0.1f}, {0.2f, 0.36f, 0.2f}, kInk},
         {P::Sphere, {0.32f, 0.36f, 0.1f}, {0.2f, 0.36f, 0.2f}, kInk},
         {P::Sphere, {0, 0.34f, 0}, {0.68f, 0.64f, 0.6f}, Hex("#FAFAFA")},
         {P::Sphere, {-0.21f, 1.f, 0}, {0.17f, 0.17f, 0.1f}, kInk},
         {P::Sphere, {0.21f, 1.f, 0}, {0.17f, 0.17f, 0.1f}, kInk},
         {P::Sphere, {0, 0.78f, 0.05f}, {0.56f, 0.48f, 0.48f}, Hex("#FAFAFA")},
         {P::Sphere, {-0.12f, 0.8f, 0.26f}, {0.16f, 0.13f, 0.06f}, kInk},
         {P::Sphere, {0.12f, 0.8f, 0.26f}, {0.16f, 0.13f, 0.06f}, kInk},
         {P::Sphere, {-0.12f, 0.81f, 0.29f}, {0.05f, 0.05f, 0.03f}, kWhite},
         {P::Sphere, {0.12f, 0.81f, 0.29f}, {0.05f, 0.05f, 0.03f}, kWhite},
         {P::Sphere, {0, 0.71f, 0.29f}, {0.07f, 0.05f, 0.04f}, kInk}},
    };
}

// In the order of MakePets. Raising kPetCount without adding a name would leave a null entry here,
// and BuildPetTemplates appends the name to a string.
const char* const kPetNames[kPetCount] = {"Chick", "Puppy", "Frog", "Bunny", "Slime", "Bat", "Robot", "Panda"};

// An id outside the table gives a root with follower and animator but no parts, since PetPiecesOf
// then returns an empty list.
void BuildPet(int id, engine::GameObject& root) {
    auto* follower = root.AddComponent<PetController>();
    auto* animator = root.AddComponent<engine::Animator>(SharedPetController());
    follower->animator = animator;
    int i = 0;
    // Children are numbered in table order, so the chick's nine rows become Part0 to Part8 and
    // reordering rows renames them.
    for (const PetPiece& piece : PetPiecesOf(id)) {
        engine::GameObject* part = content::Part("Part" + std::to_string(i++), piece.type, root.transform(),
                                                 piece.position, piece.scale, piece.color);
        if (piece.randomTint) part->AddComponent<MaterialModifier>()->mainColor = piece.color;
    }
}

}  // namespace

// The reference stays valid after the call because both the table and the empty fallback are
// static.
const std::vector<PetPiece>& PetPiecesOf(int id) {
    static const std::vector<std::vector<PetPiece>> pets = MakePets();
    static const std::vector<PetPiece> none;
    // The sign is tested before the cast, as a negative int would turn into a huge size_t. With
    // eight pets, 0 to 7 give their rows, while -1 and 8 give the empty list.
    return id >= 0 && size_t(id) < pets.size() ? pets[size_t(id)] : none;
}

const char* PetName(int id) {
    // The limit here is kPetCount, not the table size, so the count, the names and the rows have
    // to grow together.
    return id >= 0 && id < kPetCount ? kPetNames[id] : "Pet";
}

const engine::AnimatorControllerPtr& SharedPetController() {
    // The lambda runs once, on the first call. Every pet's animator is given this same controller,
    // so it should hold nothing that belongs to a single pet.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Pet");
        c->AddTriggeredState("Idle", 1.f, true);
        // Names the Idle state by string, as does the default below, so renaming Idle means
        // changing all three places.
        c->AddTriggeredState("Action", 1.f, false, "Idle");
        c->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

std::vector<PrefabRef> BuildPetTemplates() {
    std::vector<PrefabRef> templates;
    // Ids rise from 0 without gaps, so templates[id] is the pet with that id. The lambda takes id
    // by value because the prefab outlives the loop variable. Id 0 is named PetChick.
    for (int id = 0; id < kPetCount; ++id)
        templates.push_back(std::make_shared<const Prefab>(
            std::string("Pet") + PetName(id), [id](engine::GameObject& root) { BuildPet(id, root); }));
    return templates;
}

}  // namespace game

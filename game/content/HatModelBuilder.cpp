/*
 * Describes each hat as a short list of coloured primitives and wraps each list in a prefab whose
 * build function creates the parts under a given root. The position of a prefab in the returned
 * vector is its hat id, so the order of the loop is part of the contract.
 */
#include "game/content/HatModelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/content/ContentKit.h"
#include "game/content/RewardIcons.h"

namespace game {
namespace {

using engine::PrimitiveType;
using engine::Vector3;

// One primitive of a hat, placed relative to the hat's root. The colour points at a string
// literal, so it needs no owner and outlives the list.
struct HatPiece {
    PrimitiveType type;
    Vector3 position;
    Vector3 scale;
    const char* color;
};

// The same four shapes and colours as the hat icons: top hat, cap, party cone, crown.
std::vector<HatPiece> PiecesOf(int id) {
    // The remainder wraps ids past the last hat back to the first; any remainder other than 0, 1
    // or 2 gets the crown.
    switch (id % kHatCount) {
        case 0:
            // The band is 0.62 wide against 0.6 for the tube, so it shows around it instead of
            // sharing its surface.
            return {{PrimitiveType::Cylinder, {0.f, 0.03f, 0.f}, {1.f, 0.03f, 1.f}, "#E84393"},
                    {PrimitiveType::Cylinder, {0.f, 0.4f, 0.f}, {0.6f, 0.35f, 0.6f}, "#E84393"},
                    {PrimitiveType::Cylinder, {0.f, 0.16f, 0.f}, {0.62f, 0.08f, 0.62f}, "#2D3436"}};
        case 1:
            return {{PrimitiveType::Sphere, {0.f, 0.05f, 0.f}, {0.75f, 0.55f, 0.75f}, "#0984E3"},
                    {PrimitiveType::Cube, {0.f, 0.05f, 0.45f}, {0.6f, 0.05f, 0.4f}, "#0770B8"},
                    {PrimitiveType::Sphere, {0.f, 0.33f, 0.f}, {0.1f, 0.1f, 0.1f}, "#3FA2F0"}};
        case 2:
            // The cylinders are stacked without gaps, each reaching its y scale above and below
            // its centre: 0 to 0.2, 0.2 to 0.4, 0.4 to 0.6, then 0.6 to 0.72.
            return {{PrimitiveType::Cylinder, {0.f, 0.1f, 0.f}, {0.6f, 0.1f, 0.6f}, "#00B894"},
                    {PrimitiveType::Cylinder, {0.f, 0.3f, 0.f}, {0.42f, 0.1f, 0.42f}, "#FFF199"},
                    {PrimitiveType::Cylinder, {0.f, 0.5f, 0.f}, {0.26f, 0.1f, 0.26f}, "#00B894"},
                    {PrimitiveType::Cylinder, {0.f, 0.66f, 0.f}, {0.12f, 0.06f, 0.12f}, "#FFF199"},
                    {PrimitiveType::Sphere, {0.f, 0.78f, 0.f}, {0.16f, 0.16f, 0.16f}, "#FFEAA7"}};
        default:
            // The three prongs stand 120 degrees apart, about 0.3 from the axis.
            return {{PrimitiveType::Cylinder, {0.f, 0.12f, 0.f}, {0.7f, 0.12f, 0.7f}, "#FDCB6E"},
                    {PrimitiveType::Cube, {0.f, 0.34f, 0.3f}, {0.16f, 0.22f, 0.08f}, "#FDCB6E"},
                    {PrimitiveType::Cube, {0.26f, 0.34f, -0.15f}, {0.16f, 0.22f, 0.08f}, "#FDCB6E"},
                    {PrimitiveType::Cube, {-0.26f, 0.34f, -0.15f}, {0.16f, 0.22f, 0.08f}, "#FDCB6E"},
                    {PrimitiveType::Sphere, {0.f, 0.12f, 0.35f}, {0.1f, 0.1f, 0.06f}, "#E84393"}};
    }
}

}  // namespace

std::vector<PrefabRef> BuildHatTemplates() {
    std::vector<PrefabRef> templates;
    // The id is captured by value, so each build function keeps its own hat after the loop has
    // moved on.
    for (int id = 0; id < kHatCount; ++id)
        templates.push_back(
            std::make_shared<const Prefab>("Hat" + std::to_string(id), [id](engine::GameObject& root) {
                int i = 0;
                for (const HatPiece& piece : PiecesOf(id))
                    content::Part("Part" + std::to_string(i++), piece.type, root.transform(), piece.position,
                                  piece.scale, content::Hex(piece.color));
            }));
    return templates;
}

}  // namespace game

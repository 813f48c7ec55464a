/*
 * Turns a form into primitives, for three uses: a playable model, a picture on a pad and a plain
 * list of coloured parts. PiecesOf gives the shape and LookOf the colours and the move; both are
 * keyed by the form and have to be extended together. ExtentOf measures the same pieces, so the
 * scales for the runner and for the icon follow when a shape is edited. BuildFormModel adds the
 * behaviour chosen by the move, an animator on the one shared controller and the effects, while
 * BuildFormIcon adds scenery and pieces without any behaviour.
 */
#include "game/content/FormModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/content/ContentKit.h"
#include "game/run/AttackMorphlet.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/ClimbMorphlet.h"
#include "game/run/FlyMorphlet.h"
#include "game/run/SwimMorphlet.h"

namespace game {
namespace {

using content::Hex;
using engine::PrimitiveType;
using engine::Vector3;

// One primitive of a form, placed by its centre. It stores no colour, only whether it takes the
// accent or the main colour of the form's look.
struct Piece {
    PrimitiveType type;
    Vector3 position;
    Vector3 scale;
    bool accent;
};

// Indexed by the numeric value of TypeMorphlet, so the rows must stay in the order of the enum. A
// row too many does not compile, but a row too few leaves the last entries default-initialised,
// with the move None.
const FormLook kLooks[kTypeMorphletCount] = {
    {Hex("#F4F1E8"), Hex("#E0C080"), FormMove::None},    // Egg
    {Hex("#7A5C3E"), Hex("#D8C8B0"), FormMove::Attack},  // WereWolf
    {Hex("#3B2A5A"), Hex("#9C7BD8"), FormMove::Swim},    // Shadow
    {Hex("#3FA34D"), Hex("#F2E05A"), FormMove::Attack},  // CactusBoss
    {Hex("#B3261E"), Hex("#2B2B2B"), FormMove::Climb},   // Horror
    {Hex("#222233"), Hex("#E0303A"), FormMove::Fly},     // Nightmare
    {Hex("#E0782B"), Hex("#1E1E1E"), FormMove::Climb},   // SpiderKing
    {Hex("#F2C94C"), Hex("#F08A24"), FormMove::Fly},     // Bird
    {Hex("#6FD3E0"), Hex("#FFFFFF"), FormMove::Fly},     // Soulmage
    {Hex("#C2417A"), Hex("#F5B7D0"), FormMove::Climb},   // Sting
    {Hex("#2F6FD6"), Hex("#A8C8F0"), FormMove::Swim},    // Tidecannon
    {Hex("#1E9E8C"), Hex("#F2B8A0"),
     FormMove::Swim},  // Hermit: a teal shell, apart from the orange SpiderKing
    {Hex("#2E5E3A"), Hex("#C8D84A"), FormMove::Attack},  // Thornback
};

const engine::Color kIconDisc = Hex("#FBF8F0");
const engine::Color kIconDiscDark = Hex("#2B3040");
const engine::Color kGlove = Hex("#E0312B");
const engine::Color kCuff = Hex("#FFFFFF");

// The largest an icon's model may be on its disc, in pad units: as large as the lanes leave room
// for, so a pad reads from as far as the choice must be made.
constexpr float kIconWidth = 3.6f;
constexpr float kIconHeight = 3.9f;
// Keeps a small form from being blown up to fill the disc: Egg, 1.1 wide and 1.5 tall, could grow
// 2.6 times by its height but stops at 2.
constexpr float kIconMaxScale = 2.f;
// At scale 1, rings in neighbouring lanes keep a gap of 4 - 3.7 = 0.3.
constexpr float kIconRing = 3.7f;  // lanes lie 4 apart

// Parts in model units: the model stands on y = 0 and is about 2 tall and 1.2 wide.
std::vector<Piece> PiecesOf(TypeMorphlet form) {
    using P = PrimitiveType;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a form without a shape. Pieces are centred on x = 0 and face +z, and their order counts,
    // because BuildPieces can be told to stop after the first few.
    switch (form) {
        case TypeMorphlet::Egg:
            return {{P::Sphere, {0, 0.75f, 0}, {1.1f, 1.5f, 1.1f}, false},
                    {P::Sphere, {0, 0.9f, 0.45f}, {0.5f, 0.35f, 0.3f}, true}};
        case TypeMorphlet::WereWolf:
            return {{P::Capsule, {0, 1.f, 0}, {1.f, 0.55f, 0.8f}, false},
                    {P::Cube, {-0.3f, 2.f, 0}, {0.22f, 0.4f, 0.2f}, true},
                    {P::Cube, {0.3f, 2.f, 0}, {0.22f, 0.4f, 0.2f}, true},
                    {P::Sphere, {-0.75f, 0.9f, 0.3f}, {0.5f, 0.5f, 0.5f}, true},
                    {P::Sphere, {0.75f, 0.9f, 0.3f}, {0.5f, 0.5f, 0.5f}, true}};
        case TypeMorphlet::Shadow:
            return {{P::Sphere, {0, 0.6f, 0}, {1.8f, 0.9f, 1.4f}, false},
                    {P::Sphere, {0, 1.1f, 0.1f}, {0.9f, 0.7f, 0.9f}, false},
                    {P::Cube, {0, 0.55f, -1.1f}, {0.15f, 0.15f, 1.2f}, true},
                    {P::Sphere, {-0.95f, 0.55f, 0}, {0.7f, 0.18f, 0.7f}, true},
                    {P::Sphere, {0.95f, 0.55f, 0}, {0.7f, 0.18f, 0.7f}, true},
                    {P::Sphere, {-0.2f, 1.2f, 0.5f}, {0.2f, 0.22f, 0.1f}, true},
                    {P::Sphere, {0.2f, 1.2f, 0.5f}, {0.2f, 0.22f, 0.1f}, true}};
        case TypeMorphlet::CactusBoss:
            return {{P::Cylinder, {0, 1.f, 0}, {0.8f, 1.f, 0.8f}, false},
                    {P::Cylinder, {-0.65f, 1.2f, 0}, {0.3f, 0.45f, 0.3f}, false},
                    {P::Cylinder, {0.65f, 1.2f, 0}, {0.3f, 0.45f, 0.3f}, false},
                    {P::Sphere, {0, 2.05f, 0}, {0.5f, 0.3f, 0.5f}, true}};
        case TypeMorphlet::Horror:
            return {{P::Cube, {0, 0.9f, 0}, {1.2f, 1.4f, 1.f}, false},
                    {P::Cube, {0, 1.85f, 0}, {0.5f, 0.5f, 0.5f}, true},
                    {P::Cube, {-0.7f, 0.9f, 0}, {0.25f, 0.9f, 0.25f}, true},
                    {P::Cube, {0.7f, 0.9f, 0}, {0.25f, 0.9f, 0.25f}, true}};
        case TypeMorphlet::Nightmare:
            return {{P::Capsule, {0, 1.f, 0}, {0.7f, 0.6f, 0.7f}, false},
                    {P::Cube, {-1.1f, 1.3f, 0}, {1.6f, 0.08f, 0.8f}, false},
                    {P::Cube, {1.1f, 1.3f, 0}, {1.6f, 0.08f, 0.8f}, false},
                    {P::Sphere, {-0.15f, 1.45f, 0.32f}, {0.15f, 0.15f, 0.15f}, true},
                    {P::Sphere, {0.15f, 1.45f, 0.32f}, {0.15f, 0.15f, 0.15f}, true}};
        case TypeMorphlet::SpiderKing:
            return {{P::Sphere, {0, 0.9f, 0}, {1.2f, 1.f, 1.2f}, false},
                    {P::Cube, {-0.9f, 0.5f, 0.3f}, {0.9f, 0.12f, 0.12f}, true},
                    {P::Cube, {0.9f, 0.5f, 0.3f}, {0.9f, 0.12f, 0.12f}, true},
                    {P::Cube, {-0.9f, 0.5f, -0.3f}, {0.9f, 0.12f, 0.12f}, true},
                    {P::Cube, {0.9f, 0.5f, -0.3f}, {0.9f, 0.12f, 0.12f}, true},
                    {P::Sphere, {0, 1.5f, 0.35f}, {0.5f, 0.4f, 0.5f}, true}};
        case TypeMorphlet::Bird:
            return {{P::Sphere, {0, 0.9f, 0}, {1.f, 1.f, 1.f}, false},
                    {P::Cube, {0, 1.f, 0.6f}, {0.2f, 0.2f, 0.4f}, true},
                    {P::Cube, {-0.85f, 1.15f, 0}, {0.8f, 0.45f, 0.14f}, false},
                    {P::Cube, {0.85f, 1.15f, 0}, {0.8f, 0.45f, 0.14f}, false}};
        case TypeMorphlet::Soulmage:
            return {{P::Capsule, {0, 1.f, 0}, {0.7f, 0.6f, 0.7f}, false},
                    {P::Cylinder, {0, 2.1f, 0}, {0.9f, 0.04f, 0.9f}, true},
                    {P::Sphere, {-0.6f, 1.1f, 0}, {0.3f, 0.3f, 0.3f}, true},
                    {P::Sphere, {0.6f, 1.1f, 0}, {0.3f, 0.3f, 0.3f}, true}};
        case TypeMorphlet::Sting:
            return {{P::Sphere, {0, 0.5f, 0}, {1.f, 0.6f, 1.4f}, false},
                    {P::Sphere, {0, 1.f, -0.7f}, {0.4f, 0.4f, 0.4f}, false},
                    {P::Sphere, {0, 1.5f, -0.4f}, {0.3f, 0.3f, 0.3f}, true},
                    {P::Cube, {-0.7f, 0.5f, 0.6f}, {0.4f, 0.2f, 0.5f}, true},
                    {P::Cube, {0.7f, 0.5f, 0.6f}, {0.4f, 0.2f, 0.5f}, true}};
        case TypeMorphlet::Tidecannon:
            return {{P::Cylinder, {0, 0.8f, 0}, {1.1f, 0.8f, 1.1f}, false},
                    {P::Cylinder, {0, 1.3f, 0.6f}, {0.35f, 0.6f, 0.35f}, true},
                    {P::Cube, {-0.7f, 0.5f, 0}, {0.5f, 0.15f, 0.6f}, true},
                    {P::Cube, {0.7f, 0.5f, 0}, {0.5f, 0.15f, 0.6f}, true}};
        case TypeMorphlet::Hermit:
            // A spiral shell rising in three whorls, two big claws held out in front.
            return {{P::Sphere, {0, 0.8f, -0.1f}, {1.3f, 1.1f, 1.3f}, false},
                    {P::Sphere, {0.1f, 1.45f, -0.2f}, {0.85f, 0.75f, 0.85f}, false},
                    {P::Sphere, {0.15f, 1.95f, -0.25f}, {0.45f, 0.45f, 0.45f}, false},
                    {P::Cube, {0, 0.35f, 0.5f}, {0.7f, 0.4f, 0.5f}, true},
                    {P::Sphere, {-0.75f, 0.45f, 0.75f}, {0.5f, 0.35f, 0.45f}, true},
                    {P::Sphere, {0.75f, 0.45f, 0.75f}, {0.5f, 0.35f, 0.45f}, true}};
        case TypeMorphlet::Thornback:
            return {{P::Cube, {0, 0.8f, 0}, {1.2f, 1.1f, 1.4f}, false},
                    {P::Cube, {0, 1.55f, 0.4f}, {0.3f, 0.5f, 0.3f}, true},
                    {P::Cube, {0, 1.55f, -0.1f}, {0.3f, 0.6f, 0.3f}, true},
                    {P::Cube, {0, 1.5f, -0.6f}, {0.3f, 0.45f, 0.3f}, true},
                    {P::Sphere, {-0.75f, 0.8f, 0.4f}, {0.45f, 0.45f, 0.45f}, true},
                    {P::Sphere, {0.75f, 0.8f, 0.4f}, {0.45f, 0.45f, 0.45f}, true}};
    }
    // Reached only by a value that matches no case. Such a form has no pieces, and ExtentOf then
    // reports its minimum size.
    return {};
}

struct Extent {
    float width;
    float height;
};

// How wide and how tall a form stands, in model units. Cylinders and capsules are two units tall
// at scale 1, spheres and cubes one.
Extent ExtentOf(TypeMorphlet form) {
    // The small starting size keeps both values above zero, because the callers divide by them.
    Extent e{0.1f, 0.1f};
    for (const Piece& piece : PiecesOf(form)) {
        const bool tall = piece.type == PrimitiveType::Cylinder || piece.type == PrimitiveType::Capsule;
        // Width is twice the farthest reach to either side, which keeps the box centred on x = 0
        // even for a lopsided form. Nightmare's wing reaches 1.1 + 0.8 = 1.9, so the form is 3.8
        // wide. Depth along z is not measured.
        e.width = std::max(e.width, 2.f * (std::abs(piece.position.x) + piece.scale.x * 0.5f));
        // Height is counted from y = 0 to the highest top. CactusBoss has a cylinder reaching 1 +
        // 1 = 2 and a sphere reaching 2.05 + 0.15 = 2.2, so it is 2.2 tall.
        e.height = std::max(e.height, piece.position.y + piece.scale.y * (tall ? 1.f : 0.5f));
    }
    return e;
}

// The runner's forms are drawn about one height, so a squat form is as easy to see as a tall one;
// a wide one grows only as far as the track leaves room.
float EvenHeightScaleOf(TypeMorphlet form) {
    constexpr float kHeight = 1.9f;
    constexpr float kWidth = 3.2f;
    constexpr float kMaxGrowth = 1.5f;
    const Extent e = ExtentOf(form);
    // The tighter of the two limits wins, and the lower bound of 1 means a form is never shrunk.
    // Egg grows by 1.9 / 1.5 = 1.27; Bird, 2.5 wide and 1.4 tall, is held by its width to 3.2 /
    // 2.5 = 1.28; Nightmare would get 3.2 / 3.8 = 0.84 and stays at 1.
    return std::clamp(std::min(kHeight / e.height, kWidth / e.width), 1.f, kMaxGrowth);
}

// The first `count` pieces (all when negative): the body comes first, then its most telling part.
void BuildPieces(TypeMorphlet form, engine::Transform* parent, float scale, int count = -1) {
    const FormLook& look = LookOf(form);
    int i = 0;
    for (const Piece& piece : PiecesOf(form)) {
        if (count >= 0 && i >= count) break;
        // Position and size are scaled alike, so the model grows from its origin and its feet stay
        // on y = 0. The index advances here, which numbers the parts from Part0 and also drives
        // the count check above.
        content::Part("Part" + std::to_string(i++), piece.type, parent, piece.position * scale,
                      piece.scale * scale, piece.accent ? look.accent : look.main);
    }
}

BaseMorphlet* AddBehaviour(engine::GameObject* go, FormMove move) {
    switch (move) {
        case FormMove::Swim:
            return go->AddComponent<SwimMorphlet>();
        case FormMove::Climb:
            return go->AddComponent<ClimbMorphlet>();
        case FormMove::Fly:
            return go->AddComponent<FlyMorphlet>();
        case FormMove::Attack:
            return go->AddComponent<AttackMorphlet>();
        case FormMove::None:
            break;
    }
    // FormMove::None ends up here, and so would a move added to the enum without a case: the model
    // still gets a behaviour, just the plain base one, so the caller has a component to fill.
    return go->AddComponent<BaseMorphlet>();
}

engine::Color EffectColour(FormMove move) {
    switch (move) {
        case FormMove::Swim:
            return Hex("#7FC8F8");
        case FormMove::Climb:
            return Hex("#B8A890");
        case FormMove::Fly:
            return Hex("#FFFFFF");
        case FormMove::Attack:
            return Hex("#FFB020");
        case FormMove::None:
            break;
    }
    return engine::Color::white();
}

}  // namespace

// An index outside the table falls back to row 0, so the reference is valid for any value. It
// points into a constant table and may be kept.
const FormLook& LookOf(TypeMorphlet form) {
    const int i = int(form);
    return kLooks[i >= 0 && i < kTypeMorphletCount ? i : 0];
}

// Resolves the accent flag into a real colour, so the caller needs no look. The parts are at scale
// 1, without the even-height growth.
std::vector<PetPiece> FormPartsOf(TypeMorphlet form) {
    const FormLook& look = LookOf(form);
    std::vector<PetPiece> parts;
    for (const Piece& piece : PiecesOf(form))
        parts.push_back({piece.type, piece.position, piece.scale, piece.accent ? look.accent : look.main});
    return parts;
}

const engine::AnimatorControllerPtr& SharedFormController() {
    // Built on the first call and kept for the rest of the program. Every animator made from it
    // shares this one object, so a change to a state here reaches all of them.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Form");
        c->AddTriggeredState("Idle", 1.f, true);
        // The fourth argument names the state to go back to. Of the states that do not loop, only
        // Die and DieFly leave it out, so a dead form is not sent back to Idle.
        c->AddTriggeredState("Begin", 0.5f, false, "Idle");
        c->AddTriggeredState("Run", 0.6f, true);
        c->AddTriggeredState("TakeDamage", 0.3f, false, "Idle");
        c->AddTriggeredState("Die", 1.f, false);
        c->AddTriggeredState("DieFly", 1.f, false);
        c->AddTriggeredState("Hang", 1.f, true);
        c->AddTriggeredState("Slip", 1.2f, false, "Idle");
        c->AddTriggeredState("Jump", 1.f, false, "Idle");
        c->AddTriggeredState("Attack", 0.85f, false, "Idle");
        c->AddTriggeredState("Fly", 0.8f, true);
        c->AddTriggeredState("Swim", 0.8f, true);
        c->AddTriggeredState("Climb", 0.5f, true);
        c->AddTriggeredState("Sad", 1.f, true);
        c->AddTriggeredState("Cheer", 1.f, true);
        c->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

// The new object hangs under the parent, and the returned behaviour is a component on it, not
// something the caller has to free. The scale is applied to the pieces rather than to the object's
// transform, so the effects added below keep their fixed offsets whatever the form's growth.
BaseMorphlet* BuildFormModel(TypeMorphlet form, engine::Transform* parent, bool active, bool evenHeight) {
    engine::GameObject* go = engine::GameObject::Create(TypeMorphletName(form), parent);
    BuildPieces(form, go->transform(), evenHeight ? EvenHeightScaleOf(form) : 1.f);
    const FormLook& look = LookOf(form);
    // The behaviour must exist before the lines below, which store the animator and the effects in
    // it.
    BaseMorphlet* model = AddBehaviour(go, look.move);
    model->animator = go->AddComponent<engine::Animator>(SharedFormController());
    model->effectAction.push_back(
        content::Effect("FxAction", go->transform(), {0.f, 0.3f, 0.f}, EffectColour(look.move), 12, true));
    model->effectAttackBoss.push_back(
        content::Effect("FxAttackBoss", go->transform(), {0.f, 1.f, 1.f}, look.accent));
    model->timeDelayEffectAttack = 0.1f;
    // Comes last, when the behaviour already has its animator, effects and delay.
    go->SetActive(active);
    return model;
}

// A pad shows the whole form standing before an upright disc ringed in its colour, so a player
// tells the pads apart by shape and colour from far down the track.
void BuildFormIcon(TypeMorphlet form, engine::Transform* parent, float scale) {
    const FormLook& look = LookOf(form);
    // Two flat discs make a coloured rim on the ground: diameters 3.2 and 2.7 leave a band 0.25
    // wide at scale 1. The inner one lies 0.02 higher so that its top is not hidden in the outer
    // one.
    content::Part("IconGround", PrimitiveType::Cylinder, parent, {0.f, 0.12f, 0.f},
                  {3.2f * scale, 0.02f, 3.2f * scale}, look.main);
    content::Part("IconGroundInner", PrimitiveType::Cylinder, parent, {0.f, 0.14f, 0.f},
                  {2.7f * scale, 0.02f, 2.7f * scale}, kIconDisc);
    // A cylinder's axis runs along y; a quarter turn about x lays it along z, so the flat face
    // looks down the track.
    const engine::Quaternion upright = engine::Quaternion::Euler(90.f, 0.f, 0.f);
    const float discY = 2.f * scale;
    // The ring is a full disc behind a smaller one: the inner disc, at z = 0.82 against 0.9,
    // stands nearer to the approaching runner and leaves a rim 0.25 wide at scale 1. Equal depths
    // would make the two faces flicker.
    content::Part("IconRing", PrimitiveType::Cylinder, parent, {0.f, discY, 0.9f * scale},
                  {kIconRing * scale, 0.05f, kIconRing * scale}, look.main)
        ->transform()
        ->SetLocalRotation(upright);
    // A light body stands out on a dark disc, a dark one on a light disc.
    const engine::Color& m = look.main;
    // Weighted brightness of the main colour, from 0 to 1. Egg's #F4F1E8 comes to about 0.94 and
    // gets the dark disc; Nightmare's #222233 comes to about 0.14 and gets the light one.
    const engine::Color disc = 0.3f * m.r + 0.59f * m.g + 0.11f * m.b > 0.6f ? kIconDiscDark : kIconDisc;
    content::Part("IconDisc", PrimitiveType::Cylinder, parent, {0.f, discY, 0.82f * scale},
                  {(kIconRing - 0.5f) * scale, 0.05f, (kIconRing - 0.5f) * scale}, disc)
        ->transform()
        ->SetLocalRotation(upright);

    const Extent size = ExtentOf(form);
    // Unlike the runner's scale, this one may shrink a form: Nightmare, 3.8 wide, gets 3.6 / 3.8 =
    // 0.95. WereWolf, 2 wide and 2.2 tall, is held by its height to 3.9 / 2.2 = 1.77.
    const float fit = std::min({kIconMaxScale, kIconWidth / size.width, kIconHeight / size.height});
    // Stood before the middle of the disc, so the disc frames the whole silhouette.
    const float lift = std::max(0.2f, discY - 0.5f * size.height * fit * scale);
    engine::GameObject* model = content::Node("IconModel", parent, {0.f, lift, 0.f});
    BuildPieces(form, model->transform(), fit * scale);
}

engine::GameObject* BuildFighterGear(engine::Transform* parent) {
    engine::GameObject* gear = content::Node("FighterGear", parent);
    // Mirrors one glove and cuff to both sides. The cuff is turned to point along z and ends at
    // 0.30, slightly inside the glove that starts at 0.25, so no gap shows at the wrist.
    for (float side : {-1.f, 1.f}) {
        content::Part("Glove", PrimitiveType::Sphere, gear->transform(), {side * 0.78f, 0.95f, 0.55f},
                      {0.6f, 0.6f, 0.6f}, kGlove);
        content::Part("Cuff", PrimitiveType::Cylinder, gear->transform(), {side * 0.78f, 0.95f, 0.22f},
                      {0.42f, 0.08f, 0.42f}, kCuff)
            ->transform()
            ->SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    }
    content::Part("Headband", PrimitiveType::Cylinder, gear->transform(), {0.f, 1.45f, 0.f},
                  {1.06f, 0.12f, 1.06f}, kGlove);
    // Hidden from the start; whoever receives the object has to switch it on.
    gear->SetActive(false);
    return gear;
}

}  // namespace game

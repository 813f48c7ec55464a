/*
 * Tests the camera's mapping between world, viewport and screen space, and the choice of the main
 * camera. Points are sent to the screen and brought back by each inverse path, so an error on one
 * side alone shows as a gap. Screen supplies the size in pixels, and the tests rely on the 1080 by
 * 1920 that SetUp gives it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // Screen's size is static and outlives a test. One test below leaves the width at 1920, so it
    // has to be set again each time.
    void SetUp() override {
        Screen::width = 1080;
        Screen::height = 1920;
    }
    Camera* MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    Engine engine;
};

// Compares each axis on its own, so a failure shows which one is off. The tolerance is per axis,
// not a distance.
void ExpectNear(Vector3 actual, Vector3 expected, float tol, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

}  // namespace

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePoint) {
    // A camera like the chase view: above, behind, pitched down and a little yawed.
    Camera* cam = MakeCamera({2.f, 20.f, -30.f}, {30.f, 10.f, 0.f});
    // Points are built from the camera's own axes, so their depth is known: eye + fwd * 40 + right
    // * 6 lies at depth 40, because right and up add nothing along fwd.
    const Vector3 fwd = cam->transform()->forward();
    const Vector3 right = cam->transform()->right();
    const Vector3 up = cam->transform()->up();
    const Vector3 eye = cam->transform()->position();
    const Vector3 points[] = {
        eye + fwd * 5.f,
        eye + fwd * 40.f + right * 6.f + up * 3.f,
        eye + fwd * 40.f - right * 6.f - up * 9.f,
        eye + fwd * 300.f + right * 50.f,
        {0.f, 0.f, 0.f},
        {-4.f, 0.5f, 60.f},
    };
    for (Vector3 p : points) {
        Vector3 screen = cam->WorldToScreenPoint(p);
        Vector3 back = cam->ViewportToWorldPoint(cam->ScreenToViewportPoint(screen));
        // The allowed error grows with depth, since a small error on the screen spreads with
        // distance: 0.005 at depth 5, 0.3 at depth 300. Below depth 1 it stays at 0.001.
        ExpectNear(back, p, 1e-3f * std::max(1.f, screen.z), "round trip");
        EXPECT_NEAR(screen.z, Vector3::Dot(p - eye, fwd), 1e-3f) << "z is the distance along the view";
        ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f * std::max(1.f, screen.z), "ScreenToWorldPoint");
        Camera::Ray ray = cam->ScreenPointToRay(screen);
        // The ray begins on the near plane and not at the eye, so distances along it are measured
        // from ray.origin, as the next check does.
        EXPECT_NEAR(Vector3::Dot(ray.origin - eye, fwd), cam->nearClipPlane, 1e-4f)
            << "starts on the near plane";
        ExpectNear(ray.GetPoint(Vector3::Distance(ray.origin, p)), p, 1e-3f * std::max(1.f, screen.z), "ray");
    }
}

TEST_F(CameraTest, PointStraightAheadIsTheScreenCentre) {
    Camera* cam = MakeCamera({3.f, 7.f, -12.f}, {25.f, -40.f, 0.f});
    for (float d : {0.5f, 10.f, 900.f}) {
        Vector3 p = cam->transform()->position() + cam->transform()->forward() * d;
        // Half of 1080 by 1920 is (540, 960). The depth passes through unchanged as z, both in
        // pixels and in viewport units.
        ExpectNear(cam->WorldToScreenPoint(p), {540.f, 960.f, d}, 1e-2f, "centre");
        ExpectNear(cam->WorldToViewportPoint(p), {0.5f, 0.5f, d}, 1e-4f, "viewport centre");
    }
    // Depth 0 is the camera itself, whatever the viewport position.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.3f, 0.f}), cam->transform()->position(), 1e-4f, "depth 0");
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndAspectComesFromTheScreen) {
    Camera* cam = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    // At depth 10 the view reaches tan(30°) * 10, about 5.77, up and down. The aspect of 0.5625
    // narrows that to about 3.25 on each side, so these points land exactly on the picture's
    // edges.
    const float halfH = std::tan(30.f * Mathf::Deg2Rad) * 10.f;  // default 60° vertical
    const float halfW = halfH * cam->aspect();
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0.f, halfH, 10.f}, {540.f, 1920.f, 10.f}},   // top edge
        {{0.f, -halfH, 10.f}, {540.f, 0.f, 10.f}},     // bottom edge: origin is bottom-left
        {{halfW, 0.f, 10.f}, {1080.f, 960.f, 10.f}},   // right edge: +x is right
        {{-halfW, halfH, 10.f}, {0.f, 1920.f, 10.f}},  // top-left corner
    };
    for (const Case& c : cases)
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f, "edge");
    // 0.25 * 1080 = 270 and 0.75 * 1920 = 1440; z is a depth and is not scaled.
    ExpectNear(cam->ViewportToScreenPoint({0.25f, 0.75f, 3.f}), {270.f, 1440.f, 3.f}, 1e-3f,
               "viewport to screen");
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera* first = MakeCamera({}, {});
    Camera* tagged = MakeCamera({}, {});
    tagged->gameObject()->tag = "MainCamera";
    // Both cameras are enabled here, so only the tag decides between them.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    // An enabled camera without the tag is the fallback once the tagged one is disabled.
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    // One camera is disabled and the other sits on an inactive object, so nothing is left and
    // callers must expect null.
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::main(), tagged);
    Object::DestroyImmediate(tagged->gameObject());
    // The tagged camera was the answer a moment ago; once it is destroyed, main() must not go on
    // returning it.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, LensShiftSlidesThePictureWithoutTurningTheCamera) {
    Camera* cam = MakeCamera({2.f, 20.f, -30.f}, {30.f, -34.f, 0.f});
    cam->fieldOfView = 24.f;
    cam->lensShift = {-0.2f, 0.15f};
    const Vector3 eye = cam->transform()->position();
    const Vector3 ahead = eye + cam->transform()->forward() * 40.f;
    // The shift is a fraction of the picture, added to the centre: 0.5 - 0.2 = 0.3 across and 0.5
    // + 0.15 = 0.65 up. Depth stays at 40.
    ExpectNear(cam->WorldToViewportPoint(ahead), {0.3f, 0.65f, 40.f}, 1e-4f, "the view axis moves");
    // Every point moves alike, and the way back and the rays agree with the shifted picture.
    for (Vector3 p : {ahead + cam->transform()->right() * 3.f, Vector3{-4.f, 0.5f, 10.f}}) {
        const Vector3 screen = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f * std::max(1.f, screen.z), "round trip");
        Camera::Ray ray = cam->ScreenPointToRay(screen);
        ExpectNear(ray.GetPoint(Vector3::Distance(ray.origin, p)), p, 1e-2f, "ray");
    }
    // A second camera with the same pose and no shift must face exactly the same way, which shows
    // that the shift lives in the lens and not in the transform.
    EXPECT_EQ(cam->transform()->forward(),
              MakeCamera({2.f, 20.f, -30.f}, {30.f, -34.f, 0.f})->transform()->forward());
}

// The view and the lens are kept between reads; each change that moves the picture must show.
TEST_F(CameraTest, TheKeptViewFollowsEveryChange) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; each gets the
        // camera and its rig as arguments.
        void (*change)(Camera&, Transform& rig);
    };
    const Case cases[] = {
        {"camera moved",
         [](Camera& c, Transform&) {
             c.transform()->SetPosition({0.f, 1.f, -4.f});
         }},
        {"camera turned",
         [](Camera& c, Transform&) {
             c.transform()->SetEulerAngles({0.f, 10.f, 0.f});
         }},
        {"rig moved",
         [](Camera&, Transform& rig) {
             rig.SetPosition({3.f, 0.f, 0.f});
         }},
        {"taken off the rig", [](Camera& c, Transform&) { c.transform()->SetParent(nullptr, false); }},
        {"field of view", [](Camera& c, Transform&) { c.fieldOfView = 40.f; }},
        {"lens shift",
         [](Camera& c, Transform&) {
             c.lensShift = {0.1f, 0.f};
         }},
        {"screen size", [](Camera&, Transform&) { Screen::width = 1920; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen case leaves the width at 1920, so each round sets it back and the order of
        // the cases does not matter.
        Screen::width = 1080;
        Transform* rig = GameObject::Create("Rig")->transform();
        rig->SetPosition({0.f, 0.f, -2.f});
        Camera* cam = MakeCamera({}, {});
        cam->transform()->SetParent(rig, false);
        // With the rig at z = -2 this puts the camera at (0, 2, -2), so the point below is 10
        // ahead and 1 to the right. Being off the axis, it also moves on the screen when only the
        // depth changes.
        cam->transform()->SetLocalPosition({0.f, 2.f, 0.f});
        const Vector3 p{1.f, 2.f, 8.f};
        // This read has to come before the change: it makes the camera keep a view, which a missed
        // update would then go on using.
        const Vector3 before = cam->WorldToScreenPoint(p);
        c.change(*cam, *rig);
        // The way back goes through neither kept matrix.
        const Vector3 after = cam->WorldToScreenPoint(p);
        // The distance mixes pixels in x and y with depth in z. More than 1 is a clear move: the
        // lens shift alone gives 0.1 * 1080 = 108 pixels, and the wider screen moves the centre
        // from 540 to 960.
        EXPECT_GT(Vector3::Distance(after, before), 1.f);
        ExpectNear(cam->ScreenToWorldPoint(after), p, 1e-3f * std::max(1.f, after.z), "round trip");
    }
}

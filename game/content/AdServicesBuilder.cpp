/*
 * Builds the advertising objects and the loading screen in code and wires their references. The
 * ads object carries a facade and a mediation controller that refer to each other, and the
 * controller also receives the services. The loading screen is a separate canvas whose manager is
 * given the group of the overlay and the bar image, the two parts it needs to drive the screen.
 */
#include "game/content/AdServicesBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "game/content/SplashLogo.h"
#include "game/services/AdManager.h"
#include "game/services/LoadingStartManager.h"
#include "game/services/MaxMediationController.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kLoadingSortingOrder = 1000;  // over every screen, under the ads

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

engine::GameObject* Box(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // Both anchors are the same point, so the size delta is the box's real size instead of an
    // offset from its parent's size.
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    return go;
}

void BuildLoadingOverlay() {
    engine::GameObject* canvas = engine::CreateCanvas("LoadingStartCanvas", kLoadingSortingOrder);
    auto* manager = canvas->AddComponent<LoadingStartManager>();

    engine::GameObject* overlay = engine::CreateUIObject("LoadingStart", canvas->transform());
    // Anchors at opposite corners with a zero size delta make the overlay fill the canvas at any
    // resolution. The bar below fills its track in the same way, so resizing the track is enough.
    Rect(overlay)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(overlay)->SetSizeDelta({0.f, 0.f});
    overlay->AddComponent<engine::Image>()->color = Color{0.1f, 0.12f, 0.22f, 1.f};
    // The group sits on the overlay while the manager sits on the canvas above it, so the group
    // affects the picture and not the object that carries the manager.
    manager->group = overlay->AddComponent<engine::CanvasGroup>();

    BuildSplashLogo(overlay->transform());

    engine::GameObject* track = Box("BarBack", overlay->transform(), {0.5f, 0.3f}, {760.f, 56.f});
    auto* back = track->AddComponent<engine::Image>();
    back->color = Color{1.f, 1.f, 1.f, 0.2f};
    back->raycastTarget = false;

    engine::GameObject* fill = engine::CreateUIObject("Bar", track->transform());
    Rect(fill)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(fill)->SetSizeDelta({0.f, 0.f});
    auto* bar = fill->AddComponent<engine::Image>();
    bar->color = Color{0.35f, 0.85f, 0.45f, 1.f};
    // Progress is shown by the fill amount, not by resizing the rectangle: 0.5 shows half of the
    // bar. It starts empty.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0.f);
    bar->raycastTarget = false;
    manager->imgLoading = bar;
}

}  // namespace

void BuildAdServices(const ServicesRef& services) {
    engine::GameObject* ads = engine::GameObject::Create("AdManager");
    auto* facade = ads->AddComponent<AdManager>();
    auto* mediation = ads->AddComponent<MaxMediationController>();
    // The links run both ways, so both components have to exist before either pointer is set.
    facade->MaxMediation = mediation;
    mediation->adsManager = facade;
    mediation->services = services;
    BuildLoadingOverlay();
}

}  // namespace game

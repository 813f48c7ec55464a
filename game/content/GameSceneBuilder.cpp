/*
 * Creates the long-lived objects of the game scene and wires them to one another by pointer.
 * Components receive the shared services object while it is still being prepared; its fields are
 * assigned in one go as the last step, once the manager, interface, camera, store and purchases
 * exist. Code run during the build must therefore not count on those fields. The order of the
 * steps follows the pointers: the camera comes before the speed lines and the shop stage, the
 * interface before the duel display, and the manager after everything it refers to.
 */
#include "game/content/GameSceneBuilder.h"

#include <fmt/format.h>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "game/common/PrefabStorage.h"
#include "game/content/AdServicesBuilder.h"
#include "game/content/DuelHudBuilder.h"
#include "game/content/GameUiBuilder.h"
#include "game/content/HatModelBuilder.h"
#include "game/content/PetModelBuilder.h"
#include "game/content/PopupBuilder.h"
#include "game/content/RunHudBuilder.h"
#include "game/content/ShopBuilder.h"
#include "game/content/SoundRigBuilder.h"
#include "game/data/DataTexture.h"
#include "game/data/DataTextureSkin.h"
#include "game/duel/CameraShake.h"
#include "game/duel/DuelFraming.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameServices.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/CameraController.h"
#include "game/run/CameraSpeedFeel.h"
#include "game/run/SpeedLines.h"
#include "game/services/GameService.h"
#include "game/services/IapController.h"
#include "game/services/NotificationManager.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/UiController.h"

namespace game {

namespace {
constexpr int kBackgroundCount = 6;     // lobby pictures, cycled by the display level
constexpr int kGroundTextureCount = 4;  // track grounds, cycled by the display level
}  // namespace

void BuildGameScene(engine::Scene& /*scene*/, const std::shared_ptr<GameServices>& services) {
    engine::GameObject* storageObject = engine::GameObject::Create("PrefabStorage");
    auto* storage = storageObject->AddComponent<PrefabStorage>();
    // Pictures are looked up by number, bg_0 to bg_5 and below ground_0 to ground_3, and the list
    // order matches the number. Raising a count needs a picture of the next name.
    for (int i = 0; i < kBackgroundCount; ++i)
        storage->BG.push_back(engine::SpriteLibrary::Get(fmt::format("bg_{}", i)));
    for (int i = 0; i < kGroundTextureCount; ++i)
        storage->textures_map.push_back(engine::TextureLibrary::Get(fmt::format("ground_{}", i)));
    storage->Pets = BuildPetTemplates();
    storage->Hats = BuildHatTemplates();

    engine::GameObject* dataObject = engine::GameObject::Create("PlayerDataManager");
    auto* store = dataObject->AddComponent<PlayerDataManager>();
    store->DataLuckyWheel = engine::DataAssets::Get<DataLuckyWheel>("DataLuckyWheel");
    store->DataTexture = engine::DataAssets::Get<game::DataTexture>("DataTexture");

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPositionAndRotation({0.f, 20.f, -30.f},
                                                      engine::Quaternion::Euler(25.f, 0.f, 0.f));
    auto* rig = cameraObject->AddComponent<CameraController>();
    // Only the pointer is shared here. The rig sees the real services later, because the final
    // assignment writes into the same object instead of replacing it.
    rig->services = services;
    rig->camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<CameraShake>();  // after the rig: it wobbles where the rig placed it
    cameraObject->AddComponent<DuelFraming>();
    auto* feel = cameraObject->AddComponent<CameraSpeedFeel>();
    // Uses the same rig and camera component as the controller, so both act on one view. The
    // pointer to this component is kept for the speed lines, which are made later with the
    // interface.
    feel->rig = rig;
    feel->services = services;
    feel->camera = rig->camera;

    engine::GameObject* light = engine::GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50.f, -30.f, 0.f});
    light->AddComponent<engine::Light>();

    BuildAdServices(services);
    engine::GameObject::Create("GameService")->AddComponent<GameService>()->services = services;
    BuildSoundManager();
    engine::GameObject* notifications = engine::GameObject::Create("NotificationManager");
    notifications->AddComponent<NotificationManager>()->data =
        engine::DataAssets::Get<DataNotification>("DataNotification");
    // Must come before the duel display, which takes the controller by reference; the controller
    // is dereferenced without a check, so the interface has to provide one.
    GameUi ui = BuildGameUi(services);
    ui.speedLines->feel = feel;
    BuildDuelHud(*ui.controller, services);
    BuildRunHud(services);
    // The stage is built only if the interface has a shop, and it is given the camera's transform,
    // which is why the camera has to exist by now.
    if (ShopCharacter* shop = ui.controller->ShopCharater.Get())
        BuildShopStage(*shop, cameraObject->transform(), services);
    BuildGlobalPopups();
    auto* iap = engine::GameObject::Create("IapController")->AddComponent<IapController>();
    iap->services = services;

    // Made after the interface, camera, store and purchases, since it takes a pointer to each of
    // them.
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->uiController = ui.controller;
    manager->mainCamera = rig;
    manager->playerDataManager = store;
    manager->iap = iap;
    manager->BG_Game = ui.background;
    // Has to be set before the services are filled, because their skins entry is read back from
    // this field and both then refer to the same asset.
    manager->dataTextureSkin = engine::DataAssets::Get<DataTextureSkin>("DataTextureSkin");

    *services = GameServices{.manager = manager,
                             .ui = ui.controller,
                             .camera = rig,
                             .store = store,
                             .iap = iap,
                             .skins = manager->dataTextureSkin};
}

}  // namespace game

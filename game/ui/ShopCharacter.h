#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/DataShopSkin.h"
#include "game/flow/GameServices.h"
#include "game/ui/ElementTabBottom.h"
#include "game/ui/TabEquipmentCharacter.h"
#include "game/ui/TabTopShopCharacter.h"
#include "game/ui/UICanvas.h"

namespace game {

class PetController;
class SkinCharacterController;

// The character shop: a skin tab and a pet tab of item cells, a preview model wearing the previewed
// skin and the chosen pet beside it, doing its action every few seconds.
class ShopCharacter : public UICanvas {
public:
    static constexpr float kFirstPetAction = 10.f;  // seconds
    static constexpr float kPetActionEvery = 5.f;

    std::shared_ptr<DataShopSkin> dataShopSkin;
    ServicesRef services;

    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "ShopCharacter");
    }
    std::vector<engine::Handle<TabEquipmentCharacter>> listContents;  // 0 skins, 1 pets
    std::vector<engine::Handle<TabTopShopCharacter>> listTabsTop;
    engine::Handle<game::SkinCharacterController> skinCharacterController;
    engine::Handle<engine::Transform> transPets;
    std::map<int, engine::Handle<PetController>> dictObjPets;
    engine::Handle<PetController> currentPet;
    std::vector<engine::Handle<ElementTabBottom>> listObjTabBottom;
    engine::Handle<engine::GameObject> objNotEnoughtGold;
    engine::Handle<engine::Button> btnBack;
    // The 3D stage of the preview model and pets, shown with the screen.
    engine::Handle<engine::GameObject> objPreviewStage;
    // On the screen the shop opens over (the lobby): hides it while the shop shows, or it would
    // show through the preview window and take presses there.
    engine::Handle<engine::CanvasGroup> groupScreenBehind;

    game::SkinCharacterController* SkinCharacterController() const;

    void Show(bool _isShown, bool isHideMain) override;
    void OnBackPressed() override;
    bool ClosesOnBack() const override { return true; }
    void Init();
    void ActiveContentTab(int idTab);
    void SetupTabBottom(int currentTab, int countTab);
    void ReloadLayoutShopSkin();
    void ReloadLayoutShopPet();
    void ReloadLayoutShopHat() {}
    void ReloadLayoutShopSkill() {}
    void InitPet();
    void ChangePet(int id);
    void MakePetDoActionRepeating();
    void MakePetDoAction();
    void ActiveNotiNotEnoughtGold(engine::Transform* trans);
    void DisableNotiNotEnoughtGold();

    // The tab shown, -1 when none is.
    int ActiveTab() const;

private:
    void HideAllPets();
    // The preview pet `id`, created from its template on first use; null for an unknown id.
    PetController* PreviewPet(int id);
    void ReloadTab(TypeTabShopCharacter tab, const std::vector<DataShop>& list);
};

}  // namespace game

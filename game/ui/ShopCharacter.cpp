/*
 * Runs the character shop screen. Showing it goes through the base class first, then switches on
 * the 3D stage and ends in Init, which fills the skin and pet tabs from the catalogue, hands the
 * top buttons their shop, opens the skin tab and sets up the preview. A top button comes back in
 * through ActiveContentTab, whose Reset call on the tab leads on to SetupTabBottom for the page
 * dots. Preview pets are kept by id in dictObjPets and switched by activation, while a repeating
 * timer triggers the action of whatever currentPet holds.
 */
#include "game/ui/ShopCharacter.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "game/common/PrefabStorage.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/CharacterAnimatorHashedKey.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/PetController.h"
#include "game/run/SkinCharacterController.h"

namespace game {

// The method hides the type of the same name inside the class, so the type needs its namespace
// here.
game::SkinCharacterController* ShopCharacter::SkinCharacterController() const {
    return skinCharacterController.Get();
}

void ShopCharacter::Show(bool _isShown, bool /*isHideMain*/) {
    // Goes first because it settles isShow, which the rest reads. Its early return on a repeated
    // call does not end this method, so a second show runs Init again and goes back to the skin
    // tab.
    UICanvas::Show(_isShown, false);
    if (engine::GameObject* stage = objPreviewStage.Get()) stage->SetActive(isShow);
    if (engine::CanvasGroup* behind = groupScreenBehind.Get()) behind->SetEnabled(isShow);
    if (isShow) {
        Init();
        return;
    }
    // Only a hide gets here. Without a level or a player there is no run character to update, and
    // the screen still closes.
    GameController* level = services->Level();
    if (MorphletController* runner = level ? level->Player() : nullptr) {
        runner->InitPet();
        runner->SetCharacterInLobby();
    }
}

void ShopCharacter::OnBackPressed() {
    Show(false, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ShopCharacter::Init() {
    static const DataShopSkin kEmpty;
    // Without a catalogue the tabs still get an empty list, so their pages are rewound all the
    // same. The reference binds to either object without copying it.
    const DataShopSkin& catalogue = dataShopSkin ? *dataShopSkin : kEmpty;
    if (TabEquipmentCharacter* skins = listContents.size() > 0 ? listContents[0].Get() : nullptr)
        skins->Init(catalogue.listDataShopSkins, true);
    if (TabEquipmentCharacter* pets = listContents.size() > 1 ? listContents[1].Get() : nullptr)
        pets->Init(catalogue.listDataShopPets, true);
    // The buttons need this pointer before a press can switch tabs.
    for (const auto& tab : listTabsTop)
        if (TabTopShopCharacter* button = tab.Get()) button->Init(this);
    ActiveContentTab(0);
    if (game::SkinCharacterController* model = skinCharacterController.Get()) model->Init();
    InitPet();
}

// Hides every content and dims every button before picking one, so at most one tab is left on. The
// same index selects from both lists, so listTabsTop must follow the order of listContents: 1
// opens the pets and lights the second button.
void ShopCharacter::ActiveContentTab(int idTab) {
    for (const auto& content : listContents)
        if (TabEquipmentCharacter* tab = content.Get()) tab->gameObject()->SetActive(false);
    for (const auto& button : listTabsTop)
        if (TabTopShopCharacter* tab = button.Get()) tab->DisableTab();
    // A negative index leaves all tabs off, and must stop here before the casts to size_t turn it
    // into a huge number.
    if (idTab < 0) return;
    if (size_t(idTab) < listContents.size())
        if (TabEquipmentCharacter* tab = listContents[size_t(idTab)].Get()) {
            tab->gameObject()->SetActive(true);
            tab->Reset();
        }
    if (size_t(idTab) < listTabsTop.size())
        if (TabTopShopCharacter* tab = listTabsTop[size_t(idTab)].Get()) tab->ActiveTab();
}

// Read from the content objects themselves, so there is no stored index to keep in step; the first
// active one wins.
int ShopCharacter::ActiveTab() const {
    for (size_t i = 0; i < listContents.size(); ++i)
        if (const TabEquipmentCharacter* tab = listContents[i].Get(); tab && tab->gameObject()->activeSelf())
            return int(i);
    return -1;
}

void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    for (const auto& dot : listObjTabBottom)
        if (ElementTabBottom* element = dot.Get()) element->gameObject()->SetActive(false);
    // With 3 pages and 5 dots, dots 0 to 2 come on unlit and 3 and 4 stay hidden. Pages beyond the
    // last dot get none.
    for (int i = 0; i < countTab && size_t(i) < listObjTabBottom.size(); ++i)
        if (ElementTabBottom* element = listObjTabBottom[size_t(i)].Get()) {
            element->gameObject()->SetActive(true);
            element->Setup(false);
        }
    // After the loop, which has just set each shown dot to unlit.
    if (currentTab >= 0 && size_t(currentTab) < listObjTabBottom.size())
        if (ElementTabBottom* element = listObjTabBottom[size_t(currentTab)].Get()) element->Setup(true);
}

void ShopCharacter::ReloadTab(TypeTabShopCharacter tab, const std::vector<DataShop>& list) {
    const size_t index = size_t(tab);
    // Passing false refreshes the cells but keeps the page the player is on.
    if (TabEquipmentCharacter* content = index < listContents.size() ? listContents[index].Get() : nullptr)
        content->Init(list, false);
}

void ShopCharacter::ReloadLayoutShopSkin() {
    if (dataShopSkin) ReloadTab(TypeTabShopCharacter::SKIN, dataShopSkin->listDataShopSkins);
}

void ShopCharacter::ReloadLayoutShopPet() {
    if (dataShopSkin) ReloadTab(TypeTabShopCharacter::PET, dataShopSkin->listDataShopPets);
}

void ShopCharacter::HideAllPets() {
    for (const auto& [id, handle] : dictObjPets)
        if (PetController* pet = handle.Get()) pet->gameObject()->SetActive(false);
}

PetController* ShopCharacter::PreviewPet(int id) {
    // An entry whose handle no longer gives a pet falls through, and the new copy replaces it
    // below.
    if (auto it = dictObjPets.find(id); it != dictObjPets.end())
        if (PetController* pet = it->second.Get()) return pet;
    PrefabStorage* storage = PrefabStorage::Instance();
    // The id is the index into the templates: with 3 of them, 0 to 2 are valid and 3 is refused
    // with a warning.
    if (!storage || id < 0 || size_t(id) >= storage->Pets.size() || !storage->Pets[size_t(id)]) {
        engine::Debug::LogWarning(fmt::format("ShopCharacter: no pet template {}", id));
        return nullptr;
    }
    engine::Transform* parent = transPets.Get();
    engine::GameObject* copy = storage->Pets[size_t(id)]->Instantiate(parent);
    // On the holder, facing the viewer, who looks along the stage's forward axis.
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 180.f, 0.f));
    PetController* pet = copy->GetComponent<PetController>();
    if (pet) pet->SetId(id);
    dictObjPets[id] = pet;
    return pet;
}

void ShopCharacter::InitPet() {
    HideAllPets();
    PlayerDataManager* store = services->store.Get();
    const int id = store ? store->GetIdEquipSkin(TypeEquipment::PET) : -1;
    // Nothing equipped, or no player data to ask: the pets stay hidden.
    if (id == -1) return;
    // A pet already made is reused: switched on, made current and its action timer started afresh.
    if (auto it = dictObjPets.find(id); it != dictObjPets.end() && it->second.Get()) {
        it->second->gameObject()->SetActive(true);
        currentPet = it->second;
        MakePetDoActionRepeating();
        return;
    }
    PreviewPet(id);
}

// Previews a pet without equipping it. For an unknown id currentPet becomes null and no pet is
// shown; the timer still runs, but its ticks find nothing to animate.
void ShopCharacter::ChangePet(int id) {
    HideAllPets();
    PetController* pet = PreviewPet(id);
    if (pet) pet->gameObject()->SetActive(true);
    currentPet = pet;
    MakePetDoActionRepeating();
}

void ShopCharacter::MakePetDoActionRepeating() {
    // Without this each pet change would add another timer and the actions would come too often.
    // With the present constants they fall at 10, 15, 20 seconds and so on after the latest
    // change.
    CancelInvoke();
    InvokeRepeating([this] { MakePetDoAction(); }, kFirstPetAction, kPetActionEvery);
}

void ShopCharacter::MakePetDoAction() {
    // Looked up on each tick and not captured by the timer, so the action goes to the pet that is
    // current then.
    PetController* pet = currentPet.Get();
    if (engine::Animator* animator = pet ? pet->Animator() : nullptr)
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

void ShopCharacter::ActiveNotiNotEnoughtGold(engine::Transform* trans) {
    engine::GameObject* notice = objNotEnoughtGold.Get();
    if (!notice) return;
    // A single notice serves all callers: it moves under the given transform, and its local
    // position is then zeroed to sit at that parent's origin.
    notice->transform()->SetParent(trans, false);
    notice->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    notice->SetActive(false);  // a second press restarts its animation
    notice->SetActive(true);
}

void ShopCharacter::DisableNotiNotEnoughtGold() {
    if (engine::GameObject* notice = objNotEnoughtGold.Get()) notice->SetActive(false);
}

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/IdPack.h"

namespace game {

// One row of the purchase shop: what the pack gives, its price, and its buy button.
class ElementPackIap : public engine::Component {
public:
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::Text> txtPrice;
    // The pet a pack gives beside its amount; hidden for packs without one.
    engine::Handle<engine::GameObject> objPet;
    IdPack id = IdPack::NONE;

    void Start() override;
    void Init();
    void OnClickBtnBuy();
    void OnPurchaseSucess(IdPack pack, bool success);
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

// The duel's two health bars; health is nothing but their fill amounts (1 full, 0 empty).
class HeartControll : public engine::Component {
public:
    engine::Handle<engine::Image> HeartFillPlayer;
    engine::Handle<engine::Image> HeartFillBoss;
    engine::Handle<engine::GameObject> HeartPlayer;
    engine::Handle<engine::GameObject> HeartBoss;
    engine::Handle<engine::Image> FillBar;
    engine::Handle<engine::GameObject> ForceBar;

    // A fresh duel always starts with full bars; hiding keeps the fills.
    void Show(bool show);
    void TrumauPlayer(float maumatdi, float maumax);
    void TrumauBoss(float maumatdi, float maumax);
    void ShowForceBar(bool show);
    void FillForce(float force);

private:
    static void Lower(engine::Image* fill, float maumatdi, float maumax);
};

}  // namespace game

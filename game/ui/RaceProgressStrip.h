#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/run/BotMorphletRace.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;

// On a race: a strip from the start to the finish with both racers on it while they run, and the
// word on who came first once one has crossed the line. Reads the racers only; looks only.
class RaceProgressStrip : public engine::Component {
public:
    engine::Handle<engine::GameObject> strip;    // shown while the race runs
    engine::Handle<engine::RectTransform> lane;  // the strip's track, start at its left end
    engine::Handle<engine::RectTransform> playerMark;
    engine::Handle<engine::RectTransform> botMark;
    engine::Handle<engine::GameObject> banner;  // the result
    engine::Handle<engine::Text> txtResult;

    // How far along from the start to the finish z is, 0 to 1.
    static float Progress(float z, float startZ, float finishZ);

    ServicesRef services;

    void LateUpdate() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "RaceProgressStrip");
    }

private:
    void Place(engine::RectTransform* mark, float progress);
    void ShowResult(RaceFirst first);

    engine::Handle<GameController> level_;
    float startZ_ = 0.f;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/run/MorphletLooter.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The coins taken in the level being run, on screen while it runs: every coin the runner takes
// flies from the runner to the counter, and the number steps up when it lands. It only reads the
// runner's count, so what is paid never depends on it.
class RunCoinCounter : public engine::Component {
public:
    static constexpr float kFlightTime = 0.45f;

    ServicesRef services;

    engine::Handle<engine::GameObject> panel;                   // the counter, shown while a level runs
    engine::Handle<engine::Text> txtCoin;                       // the number on display
    engine::Handle<engine::RectTransform> icon;                 // where the coins land
    engine::Handle<engine::RectTransform> sky;                  // full-screen layer the coins fly over
    std::vector<engine::Handle<engine::RectTransform>> flyers;  // reused in turn
    engine::Vector2 landing{0.5f, 0.5f};                        // the icon's centre, as a fraction of the sky

    // Coins taken by the player's runner in the current level (0 without a level).
    int Taken() const;
    int Shown() const { return shown_; }
    int InFlight() const;

    void LateUpdate() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "RunCoinCounter");
    }

private:
    struct Flight {
        engine::Handle<engine::RectTransform> coin;
        engine::Vector2 from;
        float t = 0.f;
    };

    bool LevelRuns() const;
    void Reset(int taken);
    void Launch();
    void Fly();
    engine::Vector2 RunnerOnSky() const;
    engine::Vector2 SkySize() const;
    void Pulse();

    engine::Handle<MorphletLooter> looter_;
    int taken_ = 0;
    int shown_ = 0;
    size_t nextFlyer_ = 0;
    float pulse_ = 0.f;
    std::vector<Flight> flights_;
};

}  // namespace game

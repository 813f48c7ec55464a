#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/flow/GameServices.h"

namespace game {

class GameController;
class MapControll;
class MorphletController;

// The first levels teach the rule at the moment it matters: the first time the runner heads for a
// trap in a form that fails it (and would keep that form running straight on), time runs slow for a
// moment while the pads that pass the trap pulse and the trap's picture swells over it, so the
// player sees what the trap asks for while there is still time to steer. Once per level scene.
class TrapLesson : public engine::Component {
public:
    ServicesRef services;

    static constexpr int kLastLevel = 2;  // display levels 1 and 2 teach
    static constexpr float kSlowScale = 0.3f;
    static constexpr float kMaxSeconds = 1.5f;   // of real time
    static constexpr float kLeadSeconds = 1.2f;  // the runner's time to the pads when it starts
    static constexpr float kPadPulse = 0.3f;     // extra scale of a passing pad at its largest
    static constexpr float kSignGrowth = 0.8f;   // extra scale of the trap's picture
    static constexpr float kPulsesPerSecond = 2.5f;

    void Update() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "TrapLesson");
    }
    void OnDisable() override;

    bool IsTeaching() const { return phase_ == Phase::Teaching; }
    bool HasTaught() const { return phase_ == Phase::Done; }

private:
    enum class Phase { Watching, Teaching, Done };

    // The section whose pads the runner heads for now and fails with its form straight on, if any.
    MapControll* WrongFormAhead(const GameController& level, const MorphletController& runner) const;
    void Begin(const GameController& level, MapControll& section);
    void Animate(float seconds);
    void End();

    Phase phase_ = Phase::Watching;
    engine::Handle<MapControll> section_;
    std::vector<engine::Handle<engine::Transform>> pads_;
    engine::Handle<engine::Transform> sign_;
    float clock_ = 0.f;
};

}  // namespace game

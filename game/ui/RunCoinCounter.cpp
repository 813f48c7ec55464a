/*
 * Turns a rising coin count into coins flying across the screen and a number that follows them.
 * LateUpdate compares the looter's count with the part already handled, launches a flight for each
 * new coin, moves the flights and then writes the label. The number is the handled count less the
 * flights still in the air, so ending a flight for whatever reason steps it up. A different looter
 * or a falling count starts the bookkeeping afresh.
 */
#include "game/ui/RunCoinCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

constexpr float kPulseTime = 0.15f;
constexpr float kPulseScale = 0.35f;
constexpr float kRunnerHeight = 1.5f;  // coins leave from about the runner's middle

// Null if the level, its runner or the looter is missing; Taken then reports 0.
MorphletLooter* PlayerLooter(const GameController* level) {
    MorphletController* runner = level ? level->Player() : nullptr;
    return runner ? runner->morphletLooter.Get() : nullptr;
}

}  // namespace

int RunCoinCounter::Taken() const {
    const MorphletLooter* looter = PlayerLooter(services->Level());
    return looter ? looter->GetCollectedCoin() : 0;
}

bool RunCoinCounter::LevelRuns() const {
    const GameManager* gm = services->manager.Get();
    if (!gm || !services->Level() || !gm->GameStateController()) return false;
    const int state = gm->GameStateController()->GetCurrentState();
    // A revive counts as running, so the panel stays up through it.
    return state == int(GameState::IN_GAME) || state == int(GameState::REVIVE);
}

int RunCoinCounter::InFlight() const {
    return int(flights_.size());
}

void RunCoinCounter::LateUpdate() {
    MorphletLooter* looter = PlayerLooter(services->Level());
    const int taken = Taken();
    // The new count is adopted as it stands, so coins taken before this looter was first seen do
    // not fly.
    if (looter != looter_.Get() || taken < taken_) {
        looter_ = looter;
        Reset(taken);
    }
    const bool runs = LevelRuns();
    if (engine::GameObject* counter = panel.Get(); counter && counter->activeSelf() != runs)
        counter->SetActive(runs);
    // Three coins taken in one frame make three launches. Outside a run the count still catches
    // up, without flights.
    while (taken_ < taken) {
        ++taken_;
        if (runs) Launch();
    }
    if (!runs) flights_.clear();
    Fly();
    Pulse();
    // With 5 coins handled and 2 in the air the label reads +3. Taken after Fly, so a coin that
    // landed this frame is included.
    const int shown = taken_ - InFlight();
    // The empty text check gets the first +0 written, when shown and shown_ are both 0.
    if (shown != shown_ || (txtCoin && txtCoin->text.empty())) {
        shown_ = shown;
        if (engine::Text* label = txtCoin.Get()) label->text = "+" + std::to_string(shown_);
    }
}

void RunCoinCounter::Reset(int taken) {
    taken_ = taken;
    for (Flight& flight : flights_)
        if (engine::RectTransform* coin = flight.coin.Get()) coin->gameObject()->SetActive(false);
    flights_.clear();
}

void RunCoinCounter::Launch() {
    // Without flyers no flight is added, and the coin appears in the number at once.
    if (flyers.empty()) return;
    // A coin still in the air when its flyer is needed again lands at once.
    engine::Handle<engine::RectTransform> coin = flyers[nextFlyer_ % flyers.size()];
    ++nextFlyer_;
    // Keeps a coin to a single flight, or two would set its position in turn. With 3 flyers the
    // fourth launch takes the first one again.
    std::erase_if(flights_, [&](const Flight& f) { return f.coin.Get() == coin.Get(); });
    if (!coin) return;
    Flight flight;
    flight.coin = coin;
    flight.from = RunnerOnSky();
    flights_.push_back(flight);
    coin->gameObject()->SetActive(true);
    coin->SetAnchoredPosition(flight.from);
}

void RunCoinCounter::Fly() {
    const engine::Vector2 size = SkySize();
    const engine::Vector2 to{landing.x * size.x, landing.y * size.y};
    // The share of a flight covered this frame: 0.015 s of 0.45 s is 1/30.
    const float step = engine::Time::deltaTime / kFlightTime;
    bool landed = false;
    for (Flight& flight : flights_) {
        flight.t = std::min(1.f, flight.t + step);
        engine::RectTransform* coin = flight.coin.Get();
        if (!coin) continue;
        // Sideways first, up late: the coin swings round towards the counter.
        const float t = flight.t;
        // Halfway, at t = 0.5, the coin has covered 0.75 of the way across but only 0.25 of the
        // way up.
        const float ex = 1.f - (1.f - t) * (1.f - t);
        const float ey = t * t;
        coin->SetAnchoredPosition(
            {flight.from.x + (to.x - flight.from.x) * ex, flight.from.y + (to.y - flight.from.y) * ey});
        const float scale = 1.f - 0.35f * t;
        coin->SetLocalScale({scale, scale, 1.f});
        if (t >= 1.f) {
            coin->gameObject()->SetActive(false);
            landed = true;
        }
    }
    // A flight whose coin object is gone is dropped too, so it cannot hold the number back; it
    // causes no pulse.
    std::erase_if(flights_, [](const Flight& f) { return f.t >= 1.f || !f.coin; });
    if (landed) pulse_ = kPulseTime;
}

engine::Vector2 RunCoinCounter::SkySize() const {
    const engine::RectTransform* layer = sky.Get();
    return layer ? layer->size() : engine::Vector2{1080.f, 1920.f};
}

engine::Vector2 RunCoinCounter::RunnerOnSky() const {
    const engine::Vector2 size = SkySize();
    GameController* level = services->Level();
    MorphletController* runner = level ? level->Player() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!runner || !camera) return {size.x * 0.5f, size.y * 0.3f};
    const engine::Vector3 at =
        camera->WorldToViewportPoint(runner->transform()->position() + engine::Vector3::up() * kRunnerHeight);
    // The point is not in front of the camera, so its projection is no use; the same default spot
    // serves as when there is no runner or camera.
    if (at.z <= 0.f) return {size.x * 0.5f, size.y * 0.3f};
    // A runner outside the view sends its coins from the nearest screen edge.
    return {std::clamp(at.x, 0.f, 1.f) * size.x, std::clamp(at.y, 0.f, 1.f) * size.y};
}

void RunCoinCounter::Pulse() {
    engine::RectTransform* target = icon.Get();
    if (!target) return;
    pulse_ = std::max(0.f, pulse_ - engine::Time::deltaTime);
    const float scale = 1.f + kPulseScale * (pulse_ / kPulseTime);
    target->SetLocalScale({scale, scale, 1.f});
}

}  // namespace game

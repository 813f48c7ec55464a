#include "game/pilot/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/pilot/HazardDodge.h"
#include "game/pilot/SpeedUpChase.h"
#include "game/run/BotMorphletMover.h"
#include "game/run/GameController.h"
#include "game/run/KeyPickup.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace game {
namespace {

constexpr int kFinger = 0;
constexpr float kLaneTolerance = 0.05f;  // world units: close enough to the chosen lane
constexpr float kGain = 0.8f;            // share of the remaining distance asked for per frame
constexpr float kRetapAfter = 1.f;       // the play button did not react: tap it again
constexpr float kLookAgain = 0.25f;      // while something covers the play button

int IndexOf(const std::vector<std::string>& list, const std::string& value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return int(i);
    return -1;
}

// The trap of a section, as its tagged trap object shows it.
int TrapOf(const engine::GameObject& go, const GameConfig& config) {
    const int trap = IndexOf(config.TagTrap, go.tag);
    if (trap > 0) return trap;
    for (const engine::GameObject* child : go.children())
        if (const int found = TrapOf(*child, config); found > 0) return found;
    return 0;
}

// The form a pad shows: the tag of its visible visual.
int FormShownBy(const engine::GameObject& pad, const GameConfig& config) {
    for (const engine::GameObject* visual : pad.children())
        if (visual->activeSelf()) return IndexOf(config.TagMorphlet, visual->tag);
    return -1;
}

bool PadsShowForms(const MapControll& section, const GameConfig& config) {
    const engine::GameObject* pads = section.LootParent.Get();
    if (!pads) return false;
    for (const engine::GameObject* pad : pads->children())
        if (FormShownBy(*pad, config) > 0) return true;
    return false;
}

engine::RectTransform* RectOf(const engine::Button& button) {
    return dynamic_cast<engine::RectTransform*>(button.transform());
}

// What a tap at `point` would reach first; null without an event system.
engine::GameObject* FrontMost(engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    return events ? events->RaycastObject(point) : nullptr;
}

bool IsUnder(const engine::GameObject* hit, const engine::GameObject* target) {
    for (; hit; hit = hit->parent())
        if (hit == target) return true;
    return false;
}

bool Usable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable() && RectOf(*button);
}

}  // namespace

AutoPilot::AutoPilot(PilotFinger* finger, PilotSettings settings)
    : finger_(finger),
      settings_(settings),
      rng_(settings.seed),
      screens_(finger, ScreenPilotSettings{.watchesVideos = settings.watchesVideos}),
      duel_(settings.seed),
      lobby_(finger, settings.watchesVideos),
      shop_(finger) {}

AutoPilot* AutoPilot::Install(PilotFinger& finger, PilotSettings settings) {
    engine::GameObject* go = engine::GameObject::Create("AutoPilot");
    engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<AutoPilot>(&finger, settings);
}

void AutoPilot::Update() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !finger_) return;
    phaseTime_ += engine::Time::unscaledDeltaTime;
    if (Stalled(*gm)) return;
    if (releaseNext_) {
        finger_->Release(kFinger);
        releaseNext_ = false;
        fingerDown_ = false;
        return;
    }
    // A screen or popup in front belongs to the screen hand.
    if (screens_.Update()) {
        LiftFinger();
        return;
    }
    GameController* level = gm->CurrentLevelManager();
    if (!level) {
        phase_ = Phase::Waiting;
        level_.Reset();
        return;
    }
    if (level_.Get() != level) {
        level_ = level;
        section_.Reset();
        haveTarget_ = false;
        LiftFinger();
        duel_.Reset();
        phase_ = Phase::Lobby;
        phaseTime_ = 0.f;
    }
    switch (gm->GameStateController()->CurrentGameState()) {
        case GameState::LOBBY:
            InLobby();
            break;
        case GameState::IN_GAME:
        case GameState::REVIVE:
            phase_ = Phase::Running;
            if (MorphletController* runner = level->Player()) InRun(*level, *runner);
            break;
        case GameState::END_GAME:
            if (phase_ != Phase::Ended) {
                phase_ = Phase::Ended;
                phaseTime_ = 0.f;
                LiftFinger();
            }
            AfterEnd();
            break;
    }
}

// ---------------------------------------------------------------- lobby

void AutoPilot::InLobby() {
    if (phaseTime_ < kLobbyWait) return;
    // The wheel and the chests first; play waits for them.
    if (!settings_.newcomer && lobby_.Update(engine::Time::unscaledDeltaTime)) {
        phaseTime_ = kLobbyWait;
        return;
    }
    // Then the character shop, after a win that pays for something.
    if (!settings_.newcomer && shop_.Update()) {
        phaseTime_ = kLobbyWait;
        return;
    }
    UiController* ui = GameManager::Instance->UiController();
    UiMainLobby* lobby = ui ? ui->UiMainLobby.Get() : nullptr;
    engine::Button* play = lobby ? lobby->BtnPlay() : nullptr;
    if (!lobby || !lobby->IsShow() || !Usable(play)) return;
    // Tired of ads, the player buys them away once, then plays on.
    engine::Button* noAds = lobby->BtnNoAds();
    if (!settings_.newcomer && !noAdsPressed_ && settings_.noAdsFromLevel > 0 &&
        GameManager::Instance->DataLevel().DisplayLevel() >= settings_.noAdsFromLevel && Usable(noAds)) {
        if (PressButton(*noAds)) noAdsPressed_ = true;
        phaseTime_ = 0.f;
        return;
    }
    if (PressButton(*play)) {
        ++playPresses_;
        phaseTime_ = kLobbyWait - kRetapAfter;
    } else {
        phaseTime_ = kLobbyWait - kLookAgain;  // the loading overlay is still in front
    }
}

bool AutoPilot::PressButton(engine::Button& button) {
    const engine::Vector2 centre = RectOf(button)->ScreenCenter();
    if (engine::EventSystem::current() && !IsUnder(FrontMost(centre), button.gameObject())) return false;
    Tap(centre);
    return true;
}

// ---------------------------------------------------------------- run

void AutoPilot::InRun(GameController& level, MorphletController& runner) {
    if (level.isEndGame) {
        // Dead or at the finish: the steering finger lets go (after a revive the section is read
        // again) and the duel hand takes over.
        LiftFinger();
        section_.Reset();
        haveTarget_ = false;
        if (UiController* ui = GameManager::Instance->UiController())
            duel_.Step(level, *ui, [this](engine::Vector2 p) { Tap(p); });
        return;
    }
    if (settings_.newcomer) return;
    const engine::Vector3 p = runner.transform()->position();
    MapControll* coming = ComingSection(level, p.z);
    if (coming && coming != section_.Get()) {
        section_ = coming;
        ChooseLane(level, *coming);
    }
    // A key waiting ahead is taken first; the pads lie far enough beyond it.
    if (KeyPickup* key = KeyPickup::Active(); key && key->transform()->position().z > p.z - 1.f) {
        SteerTowards(level, p.x, key->transform()->position().x);
        return;
    }
    if (!haveTarget_) return;
    AvoidTheBot(level, p);
    // On the way to the pad, over a speed-up when racing and around a hazard or a slow-down, as a
    // careful player would.
    float x = targetX_;
    const MorphletMover* mover = runner.morphletMover.Get();
    const engine::Transform* right = mover ? mover->BlockR.Get() : nullptr;
    if (MapControll* section = section_.Get(); section && mover && right) {
        if (const MorphletController* bot = level.bot.Get(); bot && bot->gameObject()->activeInHierarchy()) {
            const GameConfig& config = *level.gameConfig;
            const RunnerPace pace{mover->Speed * mover->SpeedBooster,
                                  std::fabs(config.ControlLimit) * config.SpeedTouch};
            x = SpeedUpChaseX(*section, p, targetX_, section->LootParent->transform()->position().z, pace);
            // A speed-up behind a hazard is not worth the detour.
            if (x != targetX_ && HazardDodgeX(*section, p, x, std::fabs(right->position().x)) != x)
                x = targetX_;
        }
        x = HazardDodgeX(*section, p, x, std::fabs(right->position().x));
    }
    SteerTowards(level, p.x, x);
}

MapControll* AutoPilot::ComingSection(const GameController& level, float runnerZ) const {
    if (!level.gameConfig) return nullptr;
    MapControll* best = nullptr;
    float bestZ = 0.f;
    for (const auto& handle : level.map) {
        MapControll* section = handle.Get();
        if (!section || !section->hasTrap) continue;
        const engine::GameObject* pads = section->LootParent.Get();
        if (!pads) continue;
        const float z = pads->transform()->position().z;
        if (z <= runnerZ + 0.5f || !PadsShowForms(*section, *level.gameConfig)) continue;
        if (!best || z < bestZ) {
            best = section;
            bestZ = z;
        }
    }
    return best;
}

void AutoPilot::ChooseLane(const GameController& level, MapControll& section) {
    const GameConfig& config = *level.gameConfig;
    const int trap = TrapOf(*section.gameObject(), config);
    const std::vector<int> none;
    const std::vector<int>& passing =
        trap > 0 && trap < int(config.ListTrap.size()) ? config.ListTrap[size_t(trap)] : none;
    std::vector<float> good, bad;
    for (const engine::GameObject* pad : section.LootParent->children()) {
        const int form = FormShownBy(*pad, config);
        if (form <= 0) continue;
        const float x = pad->transform()->position().x;
        if (std::find(passing.begin(), passing.end(), form) != passing.end())
            good.push_back(x);
        else
            bad.push_back(x);
    }
    if (good.empty() && bad.empty()) return;
    std::uniform_real_distribution<float> chance(0.f, 1.f);
    const bool pickGood = chance(rng_) < settings_.skill;
    std::vector<float>& from = (pickGood && !good.empty()) || bad.empty() ? good : bad;
    std::uniform_int_distribution<size_t> which(0, from.size() - 1);
    targetX_ = from[which(rng_)];
    haveTarget_ = true;
    ++sectionsChosen_;
    if (&from == &good) ++passingChoices_;
    passingLanes_ = &from == &good ? good : std::vector<float>{};
}

// The first racer over a pad takes it: a bot level with the runner or ahead in the same lane would
// leave it nothing. Its lane is where it slides to in the section it runs in, else where it is.
void AutoPilot::AvoidTheBot(const GameController& level, engine::Vector3 runner) {
    constexpr float kSameLane = 1.f;
    constexpr float kBehind = 2.f;  // a bot this far behind cannot reach the pad first
    const MorphletController* bot = level.bot.Get();
    if (!bot || passingLanes_.size() < 2 || !bot->gameObject()->activeInHierarchy()) return;
    const engine::Vector3 at = bot->transform()->position();
    if (at.z < runner.z - kBehind) return;
    float botX = at.x;
    const auto* mover = dynamic_cast<const BotMorphletMover*>(bot->morphletMover.Get());
    // Until its first revive the bot has no lane target and keeps to its starting lane.
    if (mover && mover->currentMapId >= 0 && section_.Get() && bot->CurrentMapController() == section_.Get())
        botX = mover->targetv3.x;
    if (std::fabs(botX - targetX_) >= kSameLane) return;
    float best = targetX_;
    for (float x : passingLanes_)
        if (std::fabs(x - botX) >= kSameLane &&
            (best == targetX_ || std::fabs(x - runner.x) < std::fabs(best - runner.x)))
            best = x;
    targetX_ = best;
}

// The mover turns the finger's movement across the screen since the last frame into a sideways
// move: finger pixels × sensitivity ÷ screen width, capped at the limit, × steering speed × dt.
void AutoPilot::SteerTowards(const GameController& level, float runnerX, float targetX) {
    const float dx = targetX - runnerX;
    const float width = float(std::max(1, engine::Screen::width));
    const float height = float(std::max(1, engine::Screen::height));
    if (!fingerDown_) {
        if (std::fabs(dx) < kLaneTolerance) return;
        fingerAt_ = {width * 0.5f, height * 0.25f};
        finger_->Press(kFinger, fingerAt_);
        fingerDown_ = true;
        return;
    }
    if (std::fabs(dx) < kLaneTolerance) return;
    const GameConfig defaults;
    const GameConfig& config = level.gameConfig ? *level.gameConfig : defaults;
    const float dt = engine::Time::deltaTime > 0.f ? engine::Time::deltaTime : 1.f / 60.f;
    const float sensitivity = std::max(config.ControlSensitivity, 1e-3f);
    const float unitsPerPixel = sensitivity / width * config.SpeedTouch * dt;
    const float maxPixels = std::fabs(config.ControlLimit) / sensitivity * width;
    float pixels = dx * kGain / std::max(unitsPerPixel, 1e-6f);
    pixels = std::clamp(pixels, -maxPixels, maxPixels);
    const float x = fingerAt_.x + pixels;
    if (x < width * 0.05f || x > width * 0.95f) {
        // Out of room on the screen: lift and put the finger down again in the middle.
        finger_->Release(kFinger);
        fingerDown_ = false;
        return;
    }
    fingerAt_.x = x;
    finger_->MoveTo(kFinger, fingerAt_);
}

// ---------------------------------------------------------------- end of a level

// The end screens are the screen hand's. Should none come up, the pilot moves on by loading the
// next level (the same one after a loss) itself.
void AutoPilot::AfterEnd() {
    if (phaseTime_ < kGiveUpOnScreens) return;
    engine::Debug::LogWarning("AutoPilot: no end screen came up; loading the next level");
    phaseTime_ = 0.f;
    GameManager::Instance->LoadLevel();
}

bool AutoPilot::Stalled(GameManager& gm) {
    const void* level = gm.CurrentLevelManager();
    const int state = int(gm.GameStateController()->CurrentGameState());
    const int screen = screens_.frontScreen();
    if (level != stallLevel_ || state != stallState_ || screen != stallScreen_) {
        stallLevel_ = level;
        stallState_ = state;
        stallScreen_ = screen;
        stallTime_ = 0.f;
        return false;
    }
    stallTime_ += engine::Time::unscaledDeltaTime;
    if (stallTime_ < kStallLimit) return false;
    engine::Debug::LogWarning(fmt::format(
        "AutoPilot: nothing has moved on for {:.0f} s (state {}, screen {}); loading the level again",
        kStallLimit, state, screen));
    stallTime_ = 0.f;
    LiftFinger();
    gm.LoadLevel();
    return true;
}

// ---------------------------------------------------------------- finger

void AutoPilot::Tap(engine::Vector2 position) {
    LiftFinger();
    finger_->Press(kFinger, position);
    releaseNext_ = true;
}

void AutoPilot::LiftFinger() {
    if (!fingerDown_ || !finger_) return;
    finger_->Release(kFinger);
    fingerDown_ = false;
}

}  // namespace game

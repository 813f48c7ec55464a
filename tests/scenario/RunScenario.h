#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "app/ScriptedFinger.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Resources.h"
#include "game/common/SimplePool.h"
#include "game/content/GameRegistry.h"
#include "game/flow/DataLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/LevelReport.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/ProcessState.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "platform/headless/ScriptedInput.h"

namespace run_scenario {

// The whole game as the application boots it headless (every engine module, scripted input, an
// empty preference store), played through the input back end.
class RunScenario : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir_ + "/prefs.db"));
        engine::Random::InitState(seed_);
        engine_ = std::make_unique<engine::Engine>();
        app::InstallEngineModules(*engine_);
        backends_ = std::make_unique<app::HeadlessBackends>(*engine_);
        finger_ = std::make_unique<app::ScriptedFinger>(&backends_->input());
    }

    void TearDown() override {
        finger_.reset();
        backends_.reset();
        engine_.reset();
        engine::PlayerPrefs::Close();
        game::ResetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Today's wheel spins already taken: the pilot goes from the lobby straight to the run.
    static void SpendTodaysSpins() {
        engine::PlayerPrefs::SetInt("FreeSpin", 0);
        engine::PlayerPrefs::SetString("TimeSpinFreeWheel", game::Helper::NowText());
        engine::PlayerPrefs::SetInt("NumberWatchDailyVideo", 0);
        engine::PlayerPrefs::SetString("TimeLoginSpinVideo", game::Helper::NowText());
    }

    // Every scene registered, the game scene loaded, frames until the first level reported.
    void BootGame() {
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::GameRegistry::kGameSceneIndex);
        TickUntil(
            [] { return game::GameManager::Instance && game::GameManager::Instance->CurrentLevelManager(); },
            5.f);
        Tick(2);  // the sections start and lay out their pads
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_->Tick(kFrame);
    }
    void TickSeconds(float seconds) { Tick(int(seconds / kFrame + 0.5f)); }
    // Frames until the condition holds or `seconds` have passed; whether it held.
    bool TickUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    static game::GameManager& Manager() { return *game::GameManager::Instance; }
    static game::GameController& Level() { return *Manager().CurrentLevelManager(); }
    static game::MorphletController& Runner() { return *Level().Player(); }
    static game::GameState State() { return Manager().GameStateController()->CurrentGameState(); }
    static engine::Vector3 RunnerPosition() { return Runner().transform()->position(); }

    // A tap on the lobby's play button, where a player's finger would touch it.
    void PressPlay() {
        engine::Button* play = Manager().UiController()->UiMainLobby->BtnPlay();
        ASSERT_NE(play, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(play->transform());
        ASSERT_NE(rect, nullptr);
        // A player taps once nothing covers the button any more (the loading overlay fades first).
        ASSERT_TRUE(TickUntil(
            [&] {
                for (auto* hit = engine::EventSystem::current()->RaycastObject(rect->ScreenCenter()); hit;
                     hit = hit->parent())
                    if (hit == play->gameObject()) return true;
                return false;
            },
            10.f));
        input().Press(1, rect->ScreenCenter());
        Tick();
        input().Release(1);
        Tick(2);
    }

    platform::ScriptedInput& input() { return backends_->input(); }

    // Starts the game at a stored level record (before BootGame).
    static void StoreLevel(int level) {
        game::DataLevel record;
        record.SetLevel(level);
        record.SetDisplayLevel(level);
        engine::PlayerPrefs::SetString(game::Helper::DataLevel, record.ToJson());
    }

    // The generated sections, nearest first.
    static std::vector<game::MapControll*> Sections() {
        std::vector<game::MapControll*> sections;
        for (const auto& handle : Level().map)
            if (game::MapControll* m = handle.Get(); m && m->hasTrap) sections.push_back(m);
        std::sort(sections.begin(), sections.end(), [](auto* a, auto* b) {
            return a->transform()->position().z < b->transform()->position().z;
        });
        return sections;
    }
    static game::MapControll* SectionWithTrap(game::TypeTrap trap) {
        for (game::MapControll* m : Sections())
            if (m->idTrap == int(trap)) return m;
        return nullptr;
    }
    static engine::Transform* Child(engine::GameObject* root, const std::string& path) {
        return root->transform()->Find(path);
    }

    // The form a pad shows, read from its visible visual's tag as the runner reads it.
    static int FormShown(const engine::GameObject& pad) {
        const auto& tags = Level().gameConfig->TagMorphlet;
        for (const engine::GameObject* visual : pad.children())
            if (visual->activeSelf())
                for (size_t i = 0; i < tags.size(); ++i)
                    if (tags[i] == visual->tag) return int(i);
        return -1;
    }
    static bool Passes(int form, int trap) {
        const auto& list = Level().gameConfig->ListTrap[size_t(trap)];
        return std::find(list.begin(), list.end(), form) != list.end();
    }
    // The x of a pad of the section that shows a form passing its trap (or one that fails it).
    static float PadX(game::MapControll& section, bool passing) {
        for (const engine::GameObject* pad : section.LootParent->children()) {
            const int form = FormShown(*pad);
            if (form > 0 && Passes(form, section.idTrap) == passing) return pad->transform()->position().x;
        }
        ADD_FAILURE() << "section " << section.idTrap << " has no " << (passing ? "passing" : "failing")
                      << " pad";
        return 0.f;
    }

    // One frame of a player's drag towards `targetX`: the finger moves across the screen as far as
    // the steering turns into the remaining distance.
    void SteerFrame(float targetX) {
        const float dx = targetX - RunnerPosition().x;
        const float width = float(engine::Screen::width);
        if (!fingerDown_) {
            if (std::fabs(dx) < 0.05f) return;
            fingerAt_ = {width * 0.5f, float(engine::Screen::height) * 0.25f};
            input().Press(0, fingerAt_);
            fingerDown_ = true;
            return;
        }
        if (std::fabs(dx) < 0.05f) return;
        const game::GameConfig& c = *Level().gameConfig;
        const float unitsPerPixel = c.ControlSensitivity / width * c.SpeedTouch * kFrame;
        const float maxPixels = c.ControlLimit / c.ControlSensitivity * width;
        const float pixels = std::clamp(dx * 0.8f / unitsPerPixel, -maxPixels, maxPixels);
        if (fingerAt_.x + pixels < 0.05f * width || fingerAt_.x + pixels > 0.95f * width) {
            LiftFinger();
            return;
        }
        fingerAt_.x += pixels;
        input().MoveTo(0, fingerAt_);
    }
    void LiftFinger() {
        if (!fingerDown_) return;
        input().Release(0);
        fingerDown_ = false;
    }
    // Steers onto the chosen pad of every section up to and including `last` (passing pads before
    // it, `passLast` for it), then lets go once its pads are behind the runner.
    void PlayThrough(game::MapControll& last, bool passLast) {
        for (game::MapControll* section : Sections()) {
            const bool isLast = section == &last;
            const float x = PadX(*section, isLast ? passLast : true);
            const float padZ = section->LootParent->transform()->position().z;
            ASSERT_TRUE(TickUntil(
                [&] {
                    SteerFrame(x);
                    return RunnerPosition().z > padZ + 1.f || Level().isEndGame;
                },
                30.f));
            LiftFinger();
            if (isLast) return;
            const float exitZ = section->transform()->position().z + 90.f;
            ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > exitZ || Level().isEndGame; }, 30.f));
            ASSERT_FALSE(Level().isEndGame) << "died at the trap of a passing pad " << section->idTrap;
        }
    }

    static constexpr float kFrame = 1.f / 60.f;

    uint64_t seed_ = 1;
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::HeadlessBackends> backends_;
    std::unique_ptr<app::ScriptedFinger> finger_;
    bool fingerDown_ = false;
    engine::Vector2 fingerAt_;
};

}  // namespace run_scenario

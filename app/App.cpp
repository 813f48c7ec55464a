#include "app/App.h"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "app/AppPaths.h"
#include "app/DataDirLock.h"
#include "app/EngineSetup.h"
#include "app/RunReport.h"
#include "app/RunSummary.h"
#include "app/ScriptedFinger.h"
#include "app/SettingsFile.h"
#include "app/SoundWarmUp.h"
#include "app/WindowLoop.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplaySetup.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Core.h"
#include "engine/core/FileOutput.h"
#include "engine/core/Screen.h"
#include "engine/core/TempFiles.h"
#include "engine/input/InputModule.h"
#include "engine/net/Application.h"
#include "engine/net/WebRequests.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/video/VideoPlayer.h"
#include "game/common/CosmeticRandom.h"
#include "game/content/GameRegistry.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameReport.h"
#include "game/flow/LevelReport.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/MetaReport.h"
#include "game/flow/ProcessState.h"
#include "game/pilot/AutoPilot.h"
#include "game/pilot/PilotProfile.h"
#include "game/services/PurchaseReport.h"
#include "game/ui/CosmeticsLedger.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/sdk/HouseAdOptions.h"
#include "platform/sdk/LocalSdks.h"

namespace app {

namespace {
constexpr long kShutdownDrainMs = 3000;
// As near to the start of the process as the program can see: static initialisation.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();
}  // namespace

App::App(AppOptions options) : options_(std::move(options)), report_(std::make_unique<RunReport>()) {}

App::~App() {
    Shutdown();
}

namespace {

int Refuse(const std::string& why) {
    std::fprintf(stderr, "morphlet: %s\n", why.c_str());
    return 1;
}

// An output that cannot be written is found before the run, not after it.
std::string CheckOutput(const char* what, const std::string& path) {
    std::string reason;
    if (path.empty() || path == "-" || engine::FileOutput::CanWrite(path, &reason)) return {};
    return fmt::format("cannot write the {} to {}: {}", what, path, reason);
}

}  // namespace

bool App::Boot() {
    engine::Debug::SetVerbose(options_.verbose);  // the process state's reset turns it off
    dataDir_ = AppPaths::DataDir(options_.dataDir);
    const std::string configPath = AppPaths::ConfigPath(options_.configPath);
    if (dataDir_.empty() || configPath.empty()) {
        Refuse(
            "no home folder: HOME is not set and the password database has none for this user; "
            "name the folders with --data-dir and --config");
        return false;
    }
    AppPaths::EnsureDir(dataDir_);
    if (!LockDataDir()) return false;
    engine::Debug::OpenLogFile(dataDir_ + "/morphlet.log");
    // With the folder locked no writer of ours is at work in it: what temporary files are there
    // were left by a run that stopped in the middle of a write.
    engine::TempFiles::CleanLeftovers(dataDir_);
    // Players without settings of their own get the example ones (the local SDKs accept any
    // well-formed ids, so ads work out of the box); their own file is merged over them.
    if (player_) {
        LoadReplaySettings();
    } else if (std::string why = SettingsFile::Load(configPath, !options_.configPath.empty()); !why.empty()) {
        Refuse(why);
        return false;
    }
    SettingsFile::ApplyIdentity();
    // Nobody is there to watch an ad through or to answer the store when the pilot plays.
    if (options_.autoplay) {
        engine::Settings::Set("ads.instant", true);
        engine::Settings::Set("store.instant", true);
    }
    engine::Application::persistentDataPath = dataDir_;
    engine::Application::SetForcedOffline(options_.offline);
    // Each start of the program throws new dice, as a player's next session would.
    engine::Random::InitState(options_.seed + uint64_t(starts_));
    game::CosmeticRandom::InitState(options_.seed + uint64_t(starts_));
    engine_ = std::make_unique<engine::Engine>();
    InstallEngineModules(*engine_, windowed_);
    if (!windowed_) headless_ = std::make_unique<HeadlessBackends>(*engine_);
    engine::VideoPlayer::SetDecodeFrames(windowed_);  // nothing would draw the frames
    engine::PlayerPrefs::Open(dataDir_ + "/prefs.db");
    // The local clock runs on the game's unscaled time from the moment of the start, so the same
    // seed and input replay the same waits and reminders (a window's session replays too).
    // Headless it starts at a fixed moment (or --start-time), so the same command gives the same
    // report at any hour and in any time zone; a window starts at the real time.
    if (starts_ == 0)
        clockStart_ = player_     ? player_->replay().header.startSeconds
                      : windowed_ ? game::LocalDateTime::Now().CalendarSeconds()
                                  : options_.startTime.value_or(
                                        game::LocalDateTime::Parse(kHeadlessStartTime)->CalendarSeconds());
    const int64_t start = clockStart_ + int64_t(secondsBefore_);
    game::LocalDateTime::SetClock([start] {
        return game::LocalDateTime::FromCalendarSeconds(start + int64_t(engine::Time::unscaledTimeExact));
    });
    game::MetaReport::SetRunStart(clockStart_);
    const bool instantSdks =
        player_ ? player_->replay().header.instantSdks : options_.headless || options_.autoplay;
    localSdks_ = platform::InstallLocalSdks(
        {dataDir_, instantSdks, [] { return game::LocalDateTime::Now().CalendarSeconds(); }});
    game::RegisterGameScenes();
    if (!engine::SceneManager::LoadScene(0)) return false;
    StartRecording(start);
    if (options_.autoplay) {
        finger_ = std::make_unique<ScriptedFinger>(headless_ ? &headless_->input() : nullptr);
        const game::PilotProfile* profile = game::PilotProfile::Find(options_.profile);
        game::AutoPilot::Install(
            *finger_, {options_.skill, options_.seed + uint64_t(starts_), options_.newcomer,
                       profile ? profile->watchesVideos : true, profile ? profile->noAdsFromLevel : 3});
    }
    ++starts_;
    return true;
}

// Two instances on one save would each overwrite the other's progress without a word.
bool App::LockDataDir() {
    lock_ = std::make_unique<DataDirLock>();
    switch (lock_->Acquire(dataDir_)) {
        case DataDirLock::Result::Locked:
            return true;
        case DataDirLock::Result::HeldByAnother:
            engine::Debug::LogError("the data folder " + dataDir_ + " is in use by another instance");
            std::fprintf(stderr,
                         "morphlet: the data folder %s is in use by another running instance; close it or "
                         "give this one another folder with --data-dir\n",
                         dataDir_.c_str());
            return false;
        case DataDirLock::Result::Unavailable:
            // Nothing can be saved there either; the store says so and the game goes on.
            engine::Debug::LogWarning("cannot lock the data folder (" + lock_->error() + ")");
            return true;
    }
    return true;
}

bool App::ShouldStop() const {
    if (options_.frames > 0 && engine::Time::frameCount >= options_.frames) return true;
    // The level after it has begun: the win's screens have paid what they pay.
    if (options_.untilLevel > 0 && !game::LevelReport::Entries().empty() &&
        game::LevelReport::Entries().back().display_level > options_.untilLevel)
        return true;
    if (options_.maxSeconds > 0.f && engine::Time::unscaledTime >= options_.maxSeconds) return true;
    if (options_.levels > 0 && levelsBefore_ + game::LevelReport::FinishedLevels() >= options_.levels)
        return true;
    return false;
}

// The boot is over when the level scene has loaded and the game waits in the lobby. The time goes
// to the log (on stderr with --verbose), where the boot benchmark reads it.
void App::NoteLobbyReady() {
    if (lobbyReady_) return;
    const game::GameManager* manager = game::GameManager::Instance;
    if (!manager || !manager->GameStateController() || engine::SceneManager::sceneCount() < 2 ||
        manager->GameStateController()->CurrentGameState() != game::GameState::LOBBY)
        return;
    lobbyReady_ = true;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
    engine::Debug::Log(
        fmt::format("boot: lobby ready after {:.1f} ms (frame {})", ms, engine::Time::frameCount));
}

int App::Run() {
    for (const std::string& why :
         {CheckOutput("report", options_.reportPath), CheckOutput("screenshot", options_.screenshotPath),
          CheckOutput("replay", options_.recordPath)})
        if (!why.empty()) return Refuse(why);
    for (const auto& [frame, path] : options_.screenshotsAt)
        if (std::string why = CheckOutput("screenshot", path); !why.empty()) return Refuse(why);
    if (!options_.replayPath.empty() && !PrepareReplay()) return 1;
    // A window needs the front end and either a display or a screenshot to take offscreen.
    // Asked last: it loads the window front end.
    windowed_ = !options_.headless &&
                (DisplayAvailable() || !options_.screenshotPath.empty() || !options_.screenshotsAt.empty()) &&
                WindowLoopAvailable();
    if (!options_.headless && !windowed_) {
        std::fprintf(stderr, "morphlet: no display; running headless\n");
        options_.headless = true;
    }
    if (windowed_) WindowHeap::Settle();
    if (options_.headless && !player_ && options_.frames == 0 && options_.levels == 0 &&
        options_.maxSeconds == 0.f && options_.untilLevel == 0) {
        // A headless run must end on its own.
        options_.frames = 600;
        engine::Debug::LogWarning(
            "headless run without --frames, --levels or --max-seconds: stopping after 600 frames");
    }
    if (!Boot()) return 1;
    int rc = windowed_ ? RunWindow() : RunHeadless();
    Shutdown();
    return FinishReplay(rc);
}

int App::RunHeadless() {
    platform::HeadlessClock clock;
    auto start = std::chrono::steady_clock::now();
    ReplayLoop* replay = Replay();
    engine::InputModule* input = engine_->Module<engine::InputModule>();
    if (replay && input) replay->AttachInput(*input);
    while (!ShouldStop()) {
        const float dt = replay ? replay->FrameSeconds(clock.Next()) : clock.Next();
        if (options_.onHeadlessFrame) {
            const auto frame = std::chrono::steady_clock::now();
            engine_->Tick(dt);
            options_.onHeadlessFrame(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - frame).count());
        } else {
            engine_->Tick(dt);
        }
        NoteLobbyReady();
        if (replay && replay->AfterFrame()) break;
        if (!replay && options_.restartEvery > 0 &&
            game::LevelReport::FinishedLevels() >= options_.restartEvery && !ShouldStop() && !Restart())
            return 1;
    }
    if (replay && input) replay->DetachInput(*input);
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report_->SetTotals(framesBefore_ + engine::Time::frameCount,
                       secondsBefore_ + engine::Time::unscaledTimeExact, wallMs);
    if (!WriteReport()) return 1;
    // The no-internet pause holds the game until the network is back, so a run offline throughout
    // has played nothing: a clean exit would read as a run that worked.
    const game::GameManager* manager = game::GameManager::Instance;
    if (manager && manager->isNointernet && !RunSummary::AnyPlayed(report_->levels())) {
        std::fprintf(stderr,
                     "morphlet: no level was played: the game stayed paused waiting for the network (no "
                     "network, or --offline); config_check_internet set to false turns that check off\n");
        return 1;
    }
    return 0;
}

bool App::Restart() {
    // The levels left so far are over; the one in the lobby is played again after the start.
    for (auto& level : game::LevelReport::LeftLevelsJson())
        report_->AddLevel(level);
    levelsBefore_ += game::LevelReport::FinishedLevels();
    framesBefore_ += engine::Time::frameCount;
    secondsBefore_ += engine::Time::unscaledTimeExact;
    goldSpentBefore_ += game::CosmeticsLedger::GoldSpent();
    finger_.reset();
    headless_.reset();
    engine_.reset();
    localSdks_.reset();
    engine::PlayerPrefs::Close();
    game::ResetProcessState();
    lock_.reset();
    lobbyReady_ = false;
    return Boot();
}

int App::RunWindow() {
    auto start = std::chrono::steady_clock::now();
    const SoundWarmUp warmUp;
    options_.replay = Replay();
    int rc = RunWindowLoop(*engine_, options_, [this] {
        NoteLobbyReady();
        heap_.AfterFrame();
        return ShouldStop();
    });
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report_->SetTotals(engine::Time::frameCount, engine::Time::unscaledTimeExact, wallMs);
    return WriteReport() ? rc : 1;
}

bool App::WriteReport() {
    for (auto& level : game::LevelReport::FinishedLevelsJson())
        report_->AddLevel(level);
    report_->Set("game", game::BuildGameReport());
    report_->Set("purchases", game::PurchaseReport::ToJson());
    const nlohmann::ordered_json meta = game::MetaReport::ToJson();
    for (const auto& [key, value] : meta.items())
        report_->Set(key, value);
    report_->Set("cosmetics", game::CosmeticsLedger::Report());
    report_->Set("gold_spent", goldSpentBefore_ + game::CosmeticsLedger::GoldSpent());
    const platform::HouseAdOptions ads = platform::HouseAdOptions::FromSettings(false);
    report_->Set("ad_lengths", {{"interstitial", ads.interstitialSeconds},
                                {"rewarded", ads.rewardedSeconds},
                                {"app_open", ads.appOpenSeconds}});
    if (options_.autoplay) {
        report_->Set("profile", options_.profile);
        if (const game::PilotProfile* p = game::PilotProfile::Find(options_.profile))
            report_->Set("profile_description", std::string(p->description));
    }
    report_->Set("program_starts", starts_);
    if (options_.summary) {
        // Beside a report on standard output, not inside it.
        const std::string text = RunSummary::Text(report_->levels());
        std::fputs(text.c_str(), options_.reportPath == "-" ? stderr : stdout);
        std::fflush(stdout);
    }
    std::string reason;
    if (options_.reportPath.empty() || report_->Write(options_.reportPath, &reason)) return true;
    Refuse(fmt::format("cannot write the report to {}: {}", options_.reportPath, reason));
    return false;
}

void App::Shutdown() {
    if (recorder_) recorder_->Close();
    if (!engine_) return;
    // Reports already sent get a moment to arrive; none is retried.
    if (auto* web = engine_->Module<engine::WebRequests>()) web->PollUntilIdle(kShutdownDrainMs);
    headless_.reset();
    engine_.reset();
    localSdks_.reset();
    engine::PlayerPrefs::Close();
    game::ResetProcessState();
}

ReplayLoop* App::Replay() const {
    if (player_) return player_.get();
    return recorder_.get();
}

bool App::PrepareReplay() {
    std::string why;
    std::optional<app::Replay> replay = ReplayFile::Read(options_.replayPath, &why);
    if (!replay) {
        Refuse(fmt::format("cannot play {}: {}", options_.replayPath, why));
        return false;
    }
    const ReplayHeader& h = replay->header;
    if (h.gameVersion != MORPHLET_VERSION) {
        Refuse(
            fmt::format("{} was recorded by morphlet {}; this is morphlet {}, which may play it differently",
                        options_.replayPath, h.gameVersion, MORPHLET_VERSION));
        return false;
    }
    if (h.contentHash != ReplaySetup::ContentHash(engine::DataAssets::contentDir())) {
        Refuse(
            fmt::format("{} was recorded with other game content (levels, prices, tuning); it would not play "
                        "the same",
                        options_.replayPath));
        return false;
    }
    if (!replay->complete)
        std::fprintf(stderr, "morphlet: %s: %s; playing its %lld whole frames\n", options_.replayPath.c_str(),
                     replay->problem.c_str(), static_cast<long long>(replay->frameCount));
    if (replay->frames.empty()) {
        Refuse(fmt::format("{} holds no frame to play", options_.replayPath));
        return false;
    }
    options_.seed = h.seed;
    options_.offline = h.offline;
    options_.autoplay = false;
    if (options_.dataDir.empty()) {
        // A fresh save, as the recording started from; the player's own is never touched.
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-replay.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            Refuse("cannot make a folder for the replay's save: " + std::string(std::strerror(errno)));
            return false;
        }
        scratchDir_ = options_.dataDir = pattern;
    }
    engine::Screen::width = h.screenWidth;
    engine::Screen::height = h.screenHeight;
    // The game lays out and hits at the recorded screen, so a window shows the replay at that size;
    // a window of another size would show a corner of it.
    if (!options_.headless && options_.windowSizeGiven &&
        (options_.windowWidth != h.screenWidth || options_.windowHeight != h.screenHeight)) {
        Refuse(
            fmt::format("{} was recorded on a {}x{} screen and plays back at that size; leave out "
                        "--window or give {}x{}",
                        options_.replayPath, h.screenWidth, h.screenHeight, h.screenWidth, h.screenHeight));
        return false;
    }
    options_.windowWidth = h.screenWidth;
    options_.windowHeight = h.screenHeight;
    std::map<int64_t, std::string> shots(options_.screenshotsAt.begin(), options_.screenshotsAt.end());
    player_ = std::make_unique<ReplayPlayer>(std::move(*replay), std::move(shots));
    return true;
}

void App::LoadReplaySettings() {
    SettingsFile::Load(SettingsFile::ExamplePath(), false);
    auto recorded = nlohmann::json::parse(player_->replay().header.settingsJson, nullptr, false);
    if (recorded.is_discarded() || !recorded.is_object()) {
        engine::Debug::LogWarning(
            "replay: its settings are not a JSON object; playing with the example settings");
        return;
    }
    std::vector<std::string> faults;
    engine::Settings::LoadFromJson(SettingsFile::MergeOver(engine::Settings::All(), recorded, faults));
    for (const std::string& fault : faults)
        engine::Debug::LogWarning("replay: setting " + fault);
}

void App::StartRecording(int64_t startSeconds) {
    if (player_ || (!windowed_ && options_.recordPath.empty())) return;
    ReplayHeader h;
    h.gameVersion = MORPHLET_VERSION;
    h.contentHash = ReplaySetup::ContentHash(engine::DataAssets::contentDir());
    h.seed = options_.seed;
    h.startSeconds = startSeconds;
    h.screenWidth = engine::Screen::width;
    h.screenHeight = engine::Screen::height;
    h.offline = options_.offline;
    h.instantSdks = options_.headless || options_.autoplay;
    h.settingsJson = ReplaySetup::SettingsWithoutSecrets(engine::Settings::All()).dump();
    recorder_ = std::make_unique<ReplayRecorder>();
    std::string why;
    const std::string folder = ReplaySetup::Folder(dataDir_);
    if (!options_.recordPath.empty()) {
        if (!recorder_->Open(options_.recordPath, h, false, &why)) {
            engine::Debug::LogError("replay: " + why);
            std::fprintf(stderr, "morphlet: %s; this run is not recorded\n", why.c_str());
            recorder_.reset();
            return;
        }
    } else {
        if (folder.empty()) {
            recorder_.reset();
            return;
        }
        ReplaySetup::PruneSessions(folder);
        const std::string stamp =
            ReplayRecorder::FileStamp(game::LocalDateTime::FromCalendarSeconds(startSeconds));
        bool opened = false;
        for (int n = 1; n <= 100 && !opened; ++n) {
            const std::string path = fmt::format("{}/session-{}{}.replay", folder, stamp,
                                                 n == 1 ? std::string() : fmt::format("-{}", n));
            opened = recorder_->Open(path, h, true, &why);
        }
        if (!opened) {
            engine::Debug::LogWarning("replay: " + why + "; this session is not recorded");
            recorder_.reset();
            return;
        }
    }
    recorder_->SetSaveFolder(folder);
}

int App::FinishReplay(int rc) {
    if (player_) {
        if (player_->diverged()) {
            std::fprintf(stderr, "morphlet: the replay went astray at %s\n", player_->difference().c_str());
            rc = ReplayPlayer::kDivergedExitCode;
        } else {
            std::fprintf(stderr, "morphlet: replay played %lld frames; all %d checkpoints matched\n",
                         static_cast<long long>(player_->framesPlayed()), player_->checkpointsMatched());
        }
    }
    if (!scratchDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratchDir_, ec);
        scratchDir_.clear();
    }
    return rc;
}

}  // namespace app

/*
 * Drives one runner, player or bot, through a level: changing form at pads, passing or failing
 * traps, dying, reviving, winning and losing. A pad contact sets currentTypeMorphlet, a trap tag
 * sets currentTypeTrap, and entering the trap checks the two against the config's lists. Trap
 * moves idle the state machine while a tween carries the transform, and the tween's callback
 * starts what follows. Delayed steps run as coroutines that look their objects up again after
 * waiting. Init has to run first, since it fetches the level and the starting form.
 */
#include "game/run/MorphletController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/common/PrefabStorage.h"
#include "game/common/SoundManager.h"
#include "game/duel/BossControll.h"
#include "game/duel/HeartControll.h"
#include "game/duel/PieceWallControll.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/CameraController.h"
#include "game/run/EnermyControll.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletLooter.h"
#include "game/run/MorphletMover.h"
#include "game/run/PetController.h"
#include "game/run/SkinCharacterController.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"

namespace game {
namespace {

// The position found is cast to a form or trap enum by the callers, so the config's tag lists must
// keep the enum's order; with a repeated tag the first position wins.
int IndexOf(const std::vector<std::string>& list, std::string_view value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return int(i);
    return -1;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

MorphletController::MorphletController() : morphletFSM(std::make_unique<MorphletFSM>(this)) {}

MorphletController::~MorphletController() = default;

// ---------------------------------------------------------------- properties

BaseMorphlet* MorphletController::CurrentMorphlet() const {
    return currentMorphlet.Get();
}

MapControll* MorphletController::CurrentMapController() const {
    return currentMapController.Get();
}

game::GameController* MorphletController::GameController() const {
    return gameController.Get();
}

MorphletMover* MorphletController::Mover() const {
    return morphletMover.Get();
}

MorphletLooter* MorphletController::Looter() const {
    return morphletLooter.Get();
}

float MorphletController::Speed() const {
    return Mover() ? Mover()->Speed : 0.f;
}

void MorphletController::SetSpeed(float v) {
    if (MorphletMover* mover = Mover()) mover->Speed = v;
}

float MorphletController::SpeedBooster() const {
    return Mover() ? Mover()->SpeedBooster : 1.f;
}

void MorphletController::SetSpeedBooster(float v) {
    if (MorphletMover* mover = Mover()) mover->SpeedBooster = v;
}

BossControll* MorphletController::LevelBoss() const {
    const game::GameController* level = GameController();
    return level ? level->Boss.Get() : nullptr;
}

bool MorphletController::IsOnePlayerLevel() const {
    const game::GameController* level = GameController();
    return !level || level->numberPlayer == 1;
}

// ---------------------------------------------------------------- per frame

void MorphletController::Update() {
    morphletFSM->Update();
    // Runs after the state machine, so the check sees the state this frame's update has just left.
    CheckOnTrack();
}

void MorphletController::CheckOnTrack() {
    game::GameController* level = GameController();
    if (!level || !level->isStartGame || level->isEndGame) return;
    // Only a runner moving on its own: falls and other trap moves end in their own way.
    const MorphletState state = morphletFSM->CurrentState();
    if (state != MorphletState::Run && state != MorphletState::Specific) return;
    const engine::Vector3 p = transform()->position();
    if (!level->IsOffTrack(p)) return;
    engine::Debug::LogWarning(
        fmt::format("{} left the track at ({:.1f}, {:.1f}, {:.1f}); it dies", name(), p.x, p.y, p.z));
    // Die sets isEndGame, which makes the guard above return on later frames, so leaving the track
    // kills once until a revive clears the flag.
    Die();
}

void MorphletController::LateUpdate() {
    morphletFSM->PostUpdate();
}

void MorphletController::FixedUpdate() {
    morphletFSM->PhysicsUpdate();
}

// ---------------------------------------------------------------- level start

void MorphletController::Init() {
    gameController = services->Level();
    if (game::GameController* level = GameController()) level->SetStartGame(false);
    currentMorphlet = VisualOf(TypeMorphlet::Egg);
    ChangeFSMState(MorphletState::Idle);
    // The starting position serves as the revive point until a POSITION_REVIVE marker replaces its
    // height and depth.
    positionRevive_ = transform()->position();
    canCollisionWithBot_ = true;
    deathTrap_ = TypeTrap::None;
    if (gameConfig) SetSpeed(gameConfig->BaseSpeed);
    if (!IsBot) {
        SetCharacterInLobby();
        // The pet comes along into every level, not only after a visit to the shop.
        InitPet();
    }
}

void MorphletController::ChangeFSMState(MorphletState state) {
    morphletFSM->ChageState(state);
}

void MorphletController::SetCanMoveHorizontal(bool state) {
    if (MorphletMover* mover = Mover()) mover->SetCanMove(state);
}

void MorphletController::Run() {
    if (MorphletMover* mover = Mover()) mover->Run();
}

void MorphletController::Climb() {
    if (MorphletMover* mover = Mover()) mover->Climb();
}

void MorphletController::SetTrigger(int hash) {
    if (BaseMorphlet* form = CurrentMorphlet())
        if (engine::Animator* animator = form->Animator()) animator->SetTrigger(hash);
}

// ---------------------------------------------------------------- transformation

SoundManager* MorphletController::PlayerSfx() const {
    // Returning null for a bot keeps its actions silent; callers test the pointer, which also
    // covers a missing SoundManager.
    return IsBot ? nullptr : SoundManager::Instance();
}

void MorphletController::CompareHerosTag(std::string_view tag, engine::GameObject* heroLootItem) {
    // While isChangingMorphlet is set further pads are ignored, so the form taken first stays
    // until WhenMoveDone or a return to Egg reopens the choice.
    if (!gameConfig || isChangingMorphlet) return;
    const int form = IndexOf(gameConfig->TagMorphlet, tag);
    if (form < 0) return;
    SetHero(TypeMorphlet(form));
    // Set after SetHero because SetHero clears the flag for Egg; the other order would leave an
    // Egg pad open to a second pick.
    isChangingMorphlet = true;
    if (SoundManager* sound = PlayerSfx()) sound->PlayChangeHero();
    canCollisionWithBot_ = false;
    SetActiveFalseLoot(heroLootItem);
    if (MorphletLooter* looter = Looter()) {
        looter->StopSword();
        looter->StopSpeedBooster();
    }
}

void MorphletController::ExitHerotag(std::string_view /*tag*/, engine::GameObject* /*heroItem*/) {}

// Asking for the form already worn skips the effect, the growth and the trigger and touches at
// most the flag. A form without a model is refused and the old one stays visible.
void MorphletController::SetHero(TypeMorphlet newType) {
    if (newType != currentTypeMorphlet) {
        if (!VisualOf(newType)) {
            engine::Debug::LogError(fmt::format("MorphletController: no model for form {}", int(newType)));
            return;
        }
        StartCoroutine(PlayFXChangeCharacter(kTransfigureFxTime));
        // Needs currentTypeMorphlet to still name the old form, so the fields are updated after
        // both visuals have been switched.
        TurnOffOldCloths(false, currentTypeMorphlet);
        TurnOnNewCloths(true, newType);
        currentTypeMorphlet = newType;
        currentMorphlet = VisualOf(newType);
        SetTrigger(AnimatorParameters::RUN);
    }
    if (currentTypeMorphlet == TypeMorphlet::Egg) isChangingMorphlet = false;
}

void MorphletController::TurnOffOldCloths(bool state, TypeMorphlet type) {
    if (BaseMorphlet* old = VisualOf(type)) old->gameObject()->SetActive(state);
}

// The new form grows out of nothing.
void MorphletController::TurnOnNewCloths(bool state, TypeMorphlet type) {
    if (BaseMorphlet* visual = VisualOf(type)) visual->gameObject()->SetActive(state);
    // Scales the runner's own transform, so its children shrink and grow along with the model,
    // from 0 to 1 in half a second.
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(transform(), 1.f, 0.5f);
}

// The enum value is the index into morphletDict; a value outside it or an empty handle gives null,
// which callers treat as no model.
BaseMorphlet* MorphletController::VisualOf(TypeMorphlet type) const {
    const int i = int(type);
    if (i < 0 || i >= int(morphletDict.size())) return nullptr;
    return morphletDict[size_t(i)].morphletVisual.Get();
}

// Hides the taken item and strikes its pad, the item's parent, from the section's target list, so
// a used pad is no longer offered there. The item stays hidden even when there is no section or
// parent.
void MorphletController::SetActiveFalseLoot(engine::GameObject* loot) {
    if (!loot) return;
    loot->SetActive(false);
    MapControll* map = CurrentMapController();
    engine::GameObject* pad = loot->parent();
    if (!map || !pad) return;
    auto& target = map->target;
    for (auto it = target.begin(); it != target.end(); ++it) {
        if (it->Get() == pad->transform()) {
            // Erasing invalidates the iterator, so the search has to end here.
            target.erase(it);
            return;
        }
    }
}

// ---------------------------------------------------------------- traps

void MorphletController::CompareTrapTag(std::string_view tag, engine::GameObject* /*trap*/) {
    if (!gameConfig) return;
    const int trap = IndexOf(gameConfig->TagTrap, tag);
    // A tag outside the list leaves the type alone, so coins or pads touched before the trap's
    // entry don't wipe what was recorded; WhenMoveDone resets it.
    if (trap >= 0) currentTypeTrap = TypeTrap(trap);
}

void MorphletController::ChangeStateWhenEnterTrap(engine::Vector3 positionMove, engine::Vector3 positionDie,
                                                  engine::GameObject* trap) {
    // Stops an earlier entry move first, or two tweens would write the same position.
    moveEnterTrapTween.Kill();
    if (!gameConfig || int(currentTypeTrap) >= int(gameConfig->ListTrap.size())) {
        engine::Debug::LogError(
            fmt::format("MorphletController: no passing forms listed for trap {}", int(currentTypeTrap)));
        return;
    }
    // ListTrap at the trap's index holds the form numbers that pass it: if entry 2 is {1, 4}, form
    // 4 passes trap 2 and form 3 goes to the failing branch.
    if (Contains(gameConfig->ListTrap[size_t(currentTypeTrap)], int(currentTypeMorphlet)))
        MorphletCorrespondingTrap(positionMove, trap);
    else
        MorphletUncorrespondingTrap(positionDie, trap);
}

// Shared by the entry, exit and falling moves. It idles the state machine and locks steering so
// that neither competes with the tween, and leaves it to the callback to decide what follows.
// Callers keep the returned tween so that it can be killed.
engine::Tween MorphletController::MoveInTrap(engine::Vector3 target, std::function<void()> done) {
    ChangeFSMState(MorphletState::Idle);
    SetCanMoveHorizontal(false);
    const float time = gameConfig ? gameConfig->JumpTime : game::GameConfig{}.JumpTime;
    engine::Tween tween = engine::Tweens::Move(transform(), target, time);
    tween.OnComplete(std::move(done));
    return tween;
}

void MorphletController::MorphletCorrespondingTrap(engine::Vector3 positionMove, engine::GameObject* trap) {
    const engine::Vector3 p = transform()->position();
    auto enterTrap = [this] {
        SetCanMoveHorizontal(true);
        ChangeFSMState(MorphletState::Specific);
    };
    switch (currentTypeTrap) {
        case TypeTrap::Water:
            if (SoundManager* sound = PlayerSfx()) sound->PlayDown();
            // Keeps the runner's x and aims one unit above the marker: a runner at (2, 0, 10) with
            // the marker at (0, -3, 14) moves to (2, -2, 14).
            moveEnterTrapTween = MoveInTrap({p.x, positionMove.y + 1.f, positionMove.z}, enterTrap);
            break;
        case TypeTrap::HighWall:
            moveEnterTrapTween = MoveInTrap({p.x, p.y, positionMove.z}, enterTrap);
            break;
        case TypeTrap::Abyss:
            // Measured from the runner, not the marker: from y 0, z 30 it rises to y 2, z 31. The
            // exit move takes the same 2 off again.
            moveEnterTrapTween = MoveInTrap({p.x, p.y + 2.f, p.z + 1.f}, enterTrap);
            break;
        case TypeTrap::Wall: {
            const PieceWallControll* wall = trap ? trap->GetComponent<PieceWallControll>() : nullptr;
            // No move is needed at a wall, so the state changes at once. One already broken leaves
            // the runner in its current state, and an object without the component counts as
            // unbroken.
            if (!wall || !wall->isBrooked) ChangeFSMState(MorphletState::Specific);
            break;
        }
        case TypeTrap::Enermy: {
            const EnermyControll* enemy = trap ? trap->GetComponent<EnermyControll>() : nullptr;
            if (!enemy || !enemy->isBrooked) ChangeFSMState(MorphletState::Specific);
            break;
        }
        case TypeTrap::None:
            break;
    }
}

void MorphletController::MorphletUncorrespondingTrap(engine::Vector3 positionDie, engine::GameObject* trap) {
    switch (currentTypeTrap) {
        case TypeTrap::Water:
            if (SoundManager* sound = PlayerSfx()) sound->PlayDown();
            // Stored before the fall because Die passes deathTrap_ on in the RunnerDied event.
            deathTrap_ = currentTypeTrap;
            FallToDeath(positionDie);
            break;
        case TypeTrap::Abyss:
            if (SoundManager* sound = PlayerSfx()) sound->PlayBodyImpact();
            deathTrap_ = currentTypeTrap;
            FallToDeath(positionDie);
            break;
        case TypeTrap::HighWall:
            deathTrap_ = currentTypeTrap;
            DieOnTheSpot();
            break;
        case TypeTrap::Wall: {
            const PieceWallControll* wall = trap ? trap->GetComponent<PieceWallControll>() : nullptr;
            // A broken wall doesn't kill even a form that can't pass it; the runner simply carries
            // on.
            if (!wall || !wall->isBrooked) {
                deathTrap_ = currentTypeTrap;
                DieOnTheSpot();
            }
            break;
        }
        case TypeTrap::Enermy: {
            const EnermyControll* enemy = trap ? trap->GetComponent<EnermyControll>() : nullptr;
            if (!enemy || !enemy->isBrooked) {
                deathTrap_ = currentTypeTrap;
                DieOnTheSpot();
            }
            break;
        }
        case TypeTrap::None:
            break;
    }
}

void MorphletController::FallToDeath(engine::Vector3 positionDie) {
    const engine::Vector3 p = transform()->position();
    // Death waits for the tween to end. Until then the state is Idle, so CheckOnTrack can't kill
    // the runner during the drop.
    moveEnterTrapTween = MoveInTrap({p.x, positionDie.y, positionDie.z}, [this] { Die(); });
}

void MorphletController::DieOnTheSpot() {
    StartCoroutine(PlayFXHit(kHitFxTime));
    Die();
    if (SoundManager* sound = PlayerSfx()) sound->PlayBodyImpact();
}

void MorphletController::ChangeStateWhenExitTrap(engine::Vector3 positionMove) {
    moveExitTrapTween.Kill();
    const engine::Vector3 p = transform()->position();
    auto leaveTrap = [this] {
        SetCanMoveHorizontal(true);
        WhenMoveDone();
    };
    switch (currentTypeTrap) {
        case TypeTrap::Water:
        case TypeTrap::HighWall:
            moveExitTrapTween = MoveInTrap({p.x, positionMove.y, positionMove.z}, leaveTrap);
            break;
        case TypeTrap::Abyss:
            // Undoes the 2 units gained on entry and goes 2 forward: y 2, z 40 ends at y 0, z 42.
            moveExitTrapTween = MoveInTrap({p.x, p.y - 2.f, p.z + 2.f}, leaveTrap);
            break;
        case TypeTrap::Wall:
        case TypeTrap::Enermy:
            WhenMoveDone();
            break;
        // An exit touched with no trap recorded, such as after WhenMoveDone has reset the type,
        // starts no move.
        case TypeTrap::None:
            break;
    }
}

void MorphletController::WhenMoveDone() {
    ChangeFSMState(MorphletState::Run);
    currentTypeTrap = TypeTrap::None;
    canCollisionWithBot_ = true;
    const MapControll* map = CurrentMapController();
    // Sibling indexes count from 0, so this means the second child under the section's parent, and
    // the rule applies to one-player levels alone.
    if (IsOnePlayerLevel() && map && map->transform()->GetSiblingIndex() == 1) {
        // The form taken in this section is kept into the next one.
        isChangingMorphlet = false;
        return;
    }
    if (currentTypeMorphlet != TypeMorphlet::Egg) {
        isChangingMorphlet = false;
        SetHero(TypeMorphlet::Egg);
    }
}

// Needed before the runner is placed elsewhere; a move left running would drag it back along the
// trap's path.
void MorphletController::KillTween() {
    moveEnterTrapTween.Kill();
    moveExitTrapTween.Kill();
}

// ---------------------------------------------------------------- small operations

void MorphletController::CollisionWithBot(MorphletController* /*bot*/) {}

// Coins counted by the looter times the value of one: 7 coins at 10 each give 70. No looter means
// 0.
int MorphletController::GetGoldCollect() const {
    const int coins = Looter() ? Looter()->numberCoin : 0;
    return coins * (gameConfig ? gameConfig->CoinAddInGame : game::GameConfig{}.CoinAddInGame);
}

void MorphletController::SetMap(MapControll* map) {
    currentMapController = map;
}

void MorphletController::SetAttackCollider(bool state) {
    if (engine::Collider* hand = attackCollider.Get()) hand->gameObject()->SetActive(state);
}

void MorphletController::IncreaseDifficult() {
    // Writes to the config itself, not to the mover, so the raise shows at the next Init: a base
    // of 8 becomes 9 after one win and 10 after two.
    if (gameConfig) gameConfig->BaseSpeed += 1.f;
}

void MorphletController::SetCharacterInLobby() {
    if (SkinCharacterController* skin = skinInGame.Get()) skin->Init();
    if (!IsBot) InitHat();
}

void MorphletController::EatCoin(engine::GameObject* coin) {
    if (MorphletLooter* looter = Looter()) looter->EatCoin(coin);
}
void MorphletController::SetSpeedUp() {
    if (MorphletLooter* looter = Looter()) looter->SetSpeedUp();
}
void MorphletController::SetSpeedDown() {
    if (MorphletLooter* looter = Looter()) looter->SetSpeedDown();
}
void MorphletController::SetSword() {
    if (MorphletLooter* looter = Looter()) looter->SetSword();
}
void MorphletController::BananaTrap() {
    if (MorphletLooter* looter = Looter()) looter->BananaTrap();
}
void MorphletController::PuddleTrap() {
    if (MorphletLooter* looter = Looter()) looter->PuddleTrap();
}
void MorphletController::WindTrap() {
    if (MorphletLooter* looter = Looter()) looter->WindTrap();
}

// ---------------------------------------------------------------- effects

engine::Coroutine MorphletController::ShowEffectFor(engine::Handle<engine::GameObject> effect, float fxTime) {
    if (engine::GameObject* fx = effect.Get()) fx->SetActive(true);
    co_await engine::WaitForSeconds{fxTime};
    // Looked up again because the effect may have been destroyed while waiting.
    if (engine::GameObject* fx = effect.Get()) fx->SetActive(false);
}

engine::Coroutine MorphletController::PlayFXChangeCharacter(float fxTime) {
    return ShowEffectFor(effectTransfigure, fxTime);
}

engine::Coroutine MorphletController::PlayFXHit(float fxTime) {
    return ShowEffectFor(effectHit, fxTime);
}

engine::Coroutine MorphletController::PlayFXRevival(float fxTime) {
    return ShowEffectFor(effectRevial, fxTime);
}

// ---------------------------------------------------------------- death

void MorphletController::Die() {
    if (game::GameController* level = GameController()) {
        level->isEndGame = true;
        level->result = LevelResult::Lose;
    }
    SetCanMoveHorizontal(false);
    ChangeFSMState(MorphletState::Idle);
    SetTrigger(AnimatorParameters::DIE);
    ++deathCount_;
    if (UiController* ui = services->ui.Get()) {
        ui->ShowTapBtn(false);
        ui->ShowHeart(false);
    }
    // deathTrap_ is None when the runner died off the track, since the trap branches set it and
    // Init and a revive reset it.
    GameEvents::Raise(game_event::RunnerDied{GameController(), IsBot, deathTrap_});
    // END_GAME is requested after this pause, which gives the death trigger time to play.
    StartCoroutine(WaitDieBeforeLose(kDeathPause));
}

engine::Coroutine MorphletController::WaitDieBeforeLose(float time) {
    co_await engine::WaitForSeconds{time};
    if (GameManager* manager = services->manager.Get())
        manager->GameStateController()->ChangeState(GameState::END_GAME);
}

// ---------------------------------------------------------------- revive

void MorphletController::SetCharacterWhenRevice(engine::Vector3 revivalPosition) {
    if (CameraController* camera = services->camera.Get()) camera->SetUpCamRevive();
    // A death while boxing puts the boss and the interface through Init again; otherwise the
    // section's loot is reset, since the item taken before the death was hidden.
    if (BossControll* boss = LevelBoss(); boss && boss->isBoxing) {
        boss->Init();
        if (UiController* ui = services->ui.Get()) ui->Init();
    } else if (MapControll* map = CurrentMapController()) {
        map->SetDefaulLoot();
    }
    game::GameController* level = GameController();
    // Reopens the level that Die closed; the runner stays Idle until DelayRevive ends, so
    // CheckOnTrack remains quiet meanwhile.
    if (level) level->isEndGame = false;
    StartCoroutine(DelayTrapWhenRevive(kReviveImmunity));
    if (SoundManager* sound = PlayerSfx()) sound->SetSoundWhenStartNewLevel();
    canCollisionWithBot_ = false;
    if (level) level->result = LevelResult::NotDecided;
    deathTrap_ = TypeTrap::None;
    // Comes before the BEGIN trigger and the hiding of the model, because both act on the current
    // form and SetHero may swap it and fire RUN.
    SetHero(TypeMorphlet::Egg);
    ChangeFSMState(MorphletState::Idle);
    SetTrigger(AnimatorParameters::BEGIN);
    PlaceAt(revivalPosition - engine::Vector3{0.f, kReviveDrop, 0.f}, engine::Quaternion::identity());
    SetModelActive(false);
    // The model appears after 1 second and running starts 1 second later, 2 seconds after the
    // revive.
    StartCoroutine(DelayRevive(1.f, 1.f));
    StartCoroutine(PlayFXRevival(kRevivalFxTime));
}

void MorphletController::PlaceAt(engine::Vector3 position, const engine::Quaternion& rotation) {
    // A revive is a jump: the body must not pass the triggers on the way back.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->Teleport(position, rotation);
    else
        transform()->SetPositionAndRotation(position, rotation);
}

void MorphletController::SetModelActive(bool active) {
    if (BaseMorphlet* form = CurrentMorphlet()) form->gameObject()->SetActive(active);
}

// Both steps undo what came before: the model hidden by the revive returns first, then steering,
// which Die locked, and Run.
engine::Coroutine MorphletController::DelayRevive(float timeFx, float time) {
    co_await engine::WaitForSeconds{timeFx};
    SetModelActive(true);
    co_await engine::WaitForSeconds{time};
    SetCanMoveHorizontal(true);
    ChangeFSMState(MorphletState::Run);
}

engine::Coroutine MorphletController::DelayTrapWhenRevive(float time) {
    isReviveImmune_ = true;
    co_await engine::WaitForSeconds{time};
    isReviveImmune_ = false;
}

// ---------------------------------------------------------------- victory

void MorphletController::Win(float timeDelay) {
    StartCoroutine(DelayWin(timeDelay));
}

engine::Coroutine MorphletController::DelayWin(float time) {
    game::GameController* level = GameController();
    // A level with a player count other than 1 or 2 gets neither branch; a missing level is
    // treated as one-player.
    if (!level || level->numberPlayer == 1) {
        if (UiController* ui = services->ui.Get()) {
            if (HeartControll* hearts = ui->HeartControll.Get()) hearts->ShowForceBar(false);
            ui->ShowTapBtn(false);
        }
        if (BossControll* boss = LevelBoss()) boss->BossDie(boss->ForceFinish);
    } else if (level->numberPlayer == 2) {
        if (MorphletController* bot = level->bot.Get()) bot->LoseWhen2vs2();
        engine::Tweens::Rotate(transform(), {0.f, 180.f, 0.f}, 0.1f);
        SetCanMoveHorizontal(false);
    }
    SetTrigger(AnimatorParameters::CHEER);
    co_await engine::WaitForSeconds{time};
    if (SoundManager* sound = PlayerSfx()) sound->PlaySoundWin();
    // Fetches the level again, since it may be gone after the wait. In a two-player level the
    // bot's defeat has already written Lose, and this later write leaves Win.
    if (game::GameController* still = GameController()) still->result = LevelResult::Win;
    if (GameManager* manager = services->manager.Get()) manager->EndCurrentLevel(LevelResult::Win);
    if (CameraController* camera = services->camera.Get()) camera->IsFollow = false;
    IncreaseDifficult();
    GameEvents::Raise(game_event::LevelEnded{GameController(), IsBot});
}

// ---------------------------------------------------------------- two-player defeat

void MorphletController::LoseWhen2vs2() {
    if (SoundManager* sound = PlayerSfx()) {
        sound->SetSoundWhenStartNewLevel();
        sound->StopBGM();
    }
    SetCanMoveHorizontal(false);
    ChangeFSMState(MorphletState::Idle);
    game::GameController* level = GameController();
    engine::Transform* spot = level ? level->vitriso2.Get() : nullptr;
    const engine::Vector3 position = spot ? spot->position() : transform()->position();
    // Must precede PlaceAt: it kills the trap tweens, which would otherwise pull the runner off
    // the spot.
    SetWhenLose2vs2(position);
    SetHero(TypeMorphlet::Egg);
    PlaceAt(position, engine::Quaternion::Euler(0.f, 180.f, 0.f));
    SetTrigger(AnimatorParameters::SAD);
    if (level) level->result = LevelResult::Lose;
    if (UiController* ui = services->ui.Get()) {
        ui->OpenUiLose();
        if (UiLose* lose = ui->UiLose.Get()) lose->SetWhenLoseEndGame();
    }
    GameEvents::Raise(game_event::LevelEnded{level, IsBot});
}

void MorphletController::SetWhenLose2vs2(engine::Vector3 position) {
    if (SoundManager* sound = PlayerSfx()) sound->SetSoundWhenStartNewLevel();
    if (CameraController* camera = services->camera.Get()) camera->SetCameraWhenLose2Player(position);
    if (BossControll* boss = LevelBoss(); boss && boss->isBoxing) {
        boss->Init();
        if (UiController* ui = services->ui.Get()) ui->Init();
    }
    KillTween();
    canCollisionWithBot_ = false;
}

// ---------------------------------------------------------------- hat

void MorphletController::InitHat() {
    // The old hat goes first, so calling this again swaps hats instead of stacking them.
    if (engine::GameObject* old = hat.Get()) engine::Object::Destroy(old);
    hat.Reset();
    game::PlayerDataManager* store = services->store.Get();
    const int id = store ? store->GetIdEquipSkin(TypeEquipment::HAT) : -1;
    PrefabStorage* storage = PrefabStorage::Instance();
    // The equipped id is used directly as an index into Hats, so with 3 hats ids 0 to 2 are
    // accepted and 3 is refused; an empty slot or the -1 of a missing store also means no hat.
    if (id < 0 || !storage || id >= int(storage->Hats.size()) || !storage->Hats[size_t(id)]) return;
    // On top of every form: the forms are drawn about one height.
    hat = storage->Hats[size_t(id)]->Instantiate(transform());
    if (engine::GameObject* worn = hat.Get()) worn->transform()->SetLocalPosition({0.f, kHatHeight, 0.f});
}

// ---------------------------------------------------------------- pet

void MorphletController::InitPet() {
    if (PetController* old = petController.Get()) engine::Object::Destroy(old->gameObject());
    petController.Reset();
    game::PlayerDataManager* store = services->store.Get();
    const int id = store ? store->GetIdEquipSkin(TypeEquipment::PET) : -1;
    if (id == -1) return;
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || id < 0 || id >= int(storage->Pets.size()) || !storage->Pets[size_t(id)]) return;
    engine::GameObject* copy =
        storage->Pets[size_t(id)]->Instantiate(transform()->position(), transform()->rotation(), transform());
    // Detached so that the runner's scaling at a form change doesn't affect the pet, which is
    // handed the runner through Init instead.
    copy->transform()->SetParent(nullptr);
    // With no parent, local rotation equals world rotation, so this drops the turn copied from the
    // runner.
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    petController = copy->GetComponent<PetController>();
    if (PetController* follower = petController.Get()) {
        follower->SetId(id);
        follower->Init(this);
    } else {
        engine::Debug::LogWarning(fmt::format("MorphletController: pet template {} has no follower", id));
    }
}

}  // namespace game

/*
 * Decides which forms a section's pads show and where a bot may head. Init picks one of four
 * assignments; each draws a passing form from the trap's group, then fills wrong pads from a
 * shrinking candidate list. The drawn pads and forms stay in members, from which AssignedPads
 * rebuilds the list for the bot's targets and for restoring the looks. Pads count from 0 and forms
 * from 1, and both the drawing order and the candidate list matter: what is removed after one pad
 * limits the next.
 */
#include "game/run/MapControll.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"

namespace game {
namespace {

// Compared with the displayed level; 15 itself is already hard.
constexpr int kHardTwoPlayerLevel = 15;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes a single occurrence; a duplicate further on stays, and a missing value changes nothing.
void EraseFirst(std::vector<int>& list, int value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

}  // namespace

void MapControll::Start() {
    blockMaterialMap = std::make_unique<engine::MaterialPropertyBlock>();
    // Must be set before Init, since HasPads refuses any assignment without it.
    rand = GetComponent<IRandom<int>>();
    Init();
}

// ---------------------------------------------------------------- assignment

void MapControll::Init() {
    // The checks run from missing data to mode, so the assignments can rely on a tuning record and
    // a trap group with at least one form. Group 0 is refused as a trap. A refused section keeps
    // its pads but still gets coins.
    if (hasTrap) {
        if (!dataGame) {
            engine::Debug::LogError(
                fmt::format("MapControll {}: no tuning record; pads keep their look", name()));
        } else if (idTrap <= 0 || idTrap >= int(dataGame->ListTrap.size()) ||
                   dataGame->ListTrap[idTrap].empty()) {
            engine::Debug::LogError(fmt::format(
                "MapControll {}: trap {} has no passing forms; pads keep their look", name(), idTrap));
        } else if ((level && level->isTutorial) || isTutorial) {
            TutorialAssignment();
        } else if (numberPlayer == 1) {
            RandomAssignmentOnePlayer();
        } else if (IsHardTwoPlayer()) {
            RandomAssignmentTwoPlayersHard();
        } else {
            RandomAssignmentTwoPlayers();
        }
    }
    ActivateRandomCoinLayout();
}

// All pads show the same passing form, so no choice can be wrong. No pad index is drawn, which is
// why SetDefaulLoot needs tutorialAssigned_ to know how to restore this case.
void MapControll::TutorialAssignment() {
    const int pads = dataGame->LootAmount;
    if (!HasPads(pads)) return;
    idTrap1 = RandomHeroInIdTrap(idTrap);
    for (int pad = 0; pad < pads; ++pad)
        ShowForm(pad, idTrap1);
    tutorialAssigned_ = true;
}

void MapControll::RandomAssignmentOnePlayer() {
    const int L = dataGame->LootAmount;
    // One passing and two wrong pads need three different places.
    if (!HasPads(L) || L < 3) return;
    std::vector<int> candidates = Candidates();
    // With three pads and 1 drawn here, the first wrong pad falls on 0 or 2 and the second takes
    // the one left.
    trapLootCorrect = engine::Random::Range(0, L);
    AssignPassingPads({trapLootCorrect}, candidates);
    AssignWrongPads(L, {trapLootCorrect}, {{&TrapLoot2, &idTrap2}, {&TrapLoot3, &idTrap3}}, candidates);
}

void MapControll::RandomAssignmentTwoPlayers() {
    // A race has one pad more than a solo level: a LootAmount of 3 gives four, two passing and two
    // wrong.
    const int P = dataGame->LootAmount + 1;
    if (!HasPads(P) || P < 4) return;
    std::vector<int> candidates = Candidates();
    trapLootCorrect = engine::Random::Range(0, P);
    // Drawn with the first pad left out, so the two passing pads never coincide.
    trapLootCorrect1 = rand->RandomIgnore1Number(P, trapLootCorrect);
    AssignPassingPads({trapLootCorrect, trapLootCorrect1}, candidates);
    AssignWrongPads(P, {trapLootCorrect, trapLootCorrect1}, {{&TrapLoot2, &idTrap2}, {&TrapLoot3, &idTrap3}},
                    candidates);
    // Comes last, because the targets are built from the pad members filled above.
    SetBotTargets();
}

// From level 15 one of the racers' two passing pads turns wrong: one passes, three do not.
void MapControll::RandomAssignmentTwoPlayersHard() {
    const int P = dataGame->LootAmount + 1;
    if (!HasPads(P) || P < 4) return;
    std::vector<int> candidates = Candidates();
    trapLootCorrect = engine::Random::Range(0, P);
    AssignPassingPads({trapLootCorrect}, candidates);
    // trapLootCorrect1 is filled as a wrong pad here, with its form in idTrap4; AssignedPads lists
    // it as not passing to match.
    AssignWrongPads(P, {trapLootCorrect},
                    {{&trapLootCorrect1, &idTrap4}, {&TrapLoot2, &idTrap2}, {&TrapLoot3, &idTrap3}},
                    candidates);
    SetBotTargets();
}

// The passing pads all show one form of the trap's group; no wrong pad may show any of that group.
void MapControll::AssignPassingPads(const std::vector<int>& pads, std::vector<int>& candidates) {
    idTrap1 = RandomHeroInIdTrap(idTrap);
    for (int pad : pads)
        ShowForm(pad, idTrap1);
    // Takes out the whole group, not just the form shown, since its other forms would pass as
    // well.
    RemoveGroup(candidates, idTrap);
}

// Each wrong pad in turn: a pad not yet taken, a form left among the candidates, and then no later
// pad shows a form of the same groups.
void MapControll::AssignWrongPads(int padCount, std::vector<int> taken, const std::vector<WrongPad>& wrong,
                                  std::vector<int>& candidates) {
    // The taken list is this method's own copy and grows by one pad per turn, so wrong pads never
    // share a place with each other or with a passing pad.
    for (const WrongPad& slot : wrong) {
        *slot.pad = taken.size() == 1 ? rand->RandomIgnore1Number(padCount, taken.front())
                                      : rand->RandomIgnoreListNumber(padCount, taken);
        *slot.form = RandomCandidate(candidates);
        ShowForm(*slot.pad, *slot.form);
        // If groups {3, 5} and {5, 7} exist and 5 was drawn, then 3, 5 and 7 all leave the
        // candidates.
        RemoveGroupsOf(candidates, *slot.form);
        taken.push_back(*slot.pad);
    }
}

// The pads the assignment filled, in the order it drew them, with their forms.
std::vector<MapControll::AssignedPad> MapControll::AssignedPads() const {
    // The mode is worked out anew at each call, so the player count and the hard-level test must
    // still answer as they did when the pads were drawn; otherwise pads would be paired with the
    // wrong forms.
    if (numberPlayer == 1)
        return {{trapLootCorrect, idTrap1, true}, {TrapLoot2, idTrap2, false}, {TrapLoot3, idTrap3, false}};
    if (IsHardTwoPlayer())
        return {{trapLootCorrect, idTrap1, true},
                {trapLootCorrect1, idTrap4, false},
                {TrapLoot2, idTrap2, false},
                {TrapLoot3, idTrap3, false}};
    return {{trapLootCorrect, idTrap1, true},
            {trapLootCorrect1, idTrap1, true},
            {TrapLoot2, idTrap2, false},
            {TrapLoot3, idTrap3, false}};
}

// Where the bot heads: a passing pad, or a wrong one when it is to miss.
void MapControll::SetBotTargets() {
    // Emptied first because a restore calls this again, and the targets would otherwise pile up.
    target.clear();
    wrongTarget.clear();
    for (const AssignedPad& assigned : AssignedPads())
        (assigned.passing ? target : wrongTarget).push_back(PadTransform(assigned.pad));
}

// Pad indices and forms stay as drawn at the start; only the looks come back.
void MapControll::SetDefaulLoot() {
    if (!hasTrap || !dataGame) return;
    // Tested before trapLootCorrect, which a tutorial assignment leaves untouched.
    if (tutorialAssigned_) {
        for (int pad = 0; pad < dataGame->LootAmount; ++pad)
            ShowForm(pad, idTrap1);
        return;
    }
    if (trapLootCorrect < 0) return;  // never assigned
    for (const AssignedPad& assigned : AssignedPads())
        ShowForm(assigned.pad, assigned.form);
    if (numberPlayer != 1) SetBotTargets();
}

bool MapControll::IsHardTwoPlayer() const {
    const GameController* owner = level.Get();
    // A section without a level counts as level 1 and so is never hard.
    return (owner ? owner->services->DisplayLevel(1) : 1) >= kHardTwoPlayerLevel;
}

int MapControll::PadCount() const {
    engine::GameObject* parent = LootParent.Get();
    return parent ? int(parent->children().size()) : 0;
}

bool MapControll::HasPads(int count) const {
    // At least this many are needed; pads beyond the count are left out of the draw and keep their
    // look.
    if (PadCount() >= count && rand) return true;
    engine::Debug::LogError(fmt::format("MapControll {}: needs {} pads and its random source, has {} pads",
                                        name(), count, PadCount()));
    return false;
}

// ---------------------------------------------------------------- pads

void MapControll::ShowForm(int pad, int form) {
    // Pads are found here as children of LootParent but in PadTransform through ListLoot, so both
    // must keep the same order or the bot would head for a different pad from the one shown.
    engine::GameObject* parent = LootParent.Get();
    if (!parent || pad < 0 || pad >= int(parent->children().size())) return;
    // Form 1 is the pad's first child, at index 0.
    SetHeroActive(parent->children()[size_t(pad)], form - 1);
}

void MapControll::SetHeroActive(engine::GameObject* pad, int index) {
    const auto& visuals = pad->children();
    // All visuals go off before the index is checked, so a bad index, such as -1 from form 0,
    // leaves the pad blank with a warning.
    for (engine::GameObject* visual : visuals)
        visual->SetActive(false);
    if (index >= 0 && index < int(visuals.size())) {
        visuals[size_t(index)]->SetActive(true);
    } else {
        engine::Debug::LogWarning(
            fmt::format("MapControll {}: pad {} has no visual {}", name(), pad->name, index));
    }
}

// Expects a visual of some pad: one step up is its pad, two steps up the parent of all pads. It
// then blanks the whole row, not just the pad touched.
void MapControll::SetActiveFalseLoot(engine::GameObject* GOJ) {
    engine::GameObject* pad = GOJ ? GOJ->parent() : nullptr;
    engine::GameObject* pads = pad ? pad->parent() : nullptr;
    if (!pads) return;
    for (engine::GameObject* each : pads->children())
        for (engine::GameObject* visual : each->children())
            visual->SetActive(false);
}

engine::Transform* MapControll::PadTransform(int pad) const {
    if (pad < 0 || pad >= int(ListLoot.size())) return nullptr;
    engine::GameObject* go = ListLoot[size_t(pad)].Get();
    return go ? go->transform() : nullptr;
}

engine::Transform* MapControll::GetTarget() const {
    // A null result means there is nowhere to head, as after a tutorial assignment that never set
    // targets; callers must allow for it.
    if (target.empty()) return nullptr;
    return target[size_t(engine::Random::Range(0, int(target.size())))].Get();
}

engine::Transform* MapControll::GetWrongTarget() const {
    if (wrongTarget.empty()) return nullptr;
    return wrongTarget[size_t(engine::Random::Range(0, int(wrongTarget.size())))].Get();
}

// ---------------------------------------------------------------- form table

std::vector<int> MapControll::Candidates() const {
    std::vector<int> candidates;
    // HumanAmount is an exclusive bound: 6 gives forms 1 to 5.
    for (int form = 1; form < dataGame->HumanAmount; ++form)
        candidates.push_back(form);
    return candidates;
}

void MapControll::RemoveGroup(std::vector<int>& candidates, int group) const {
    if (group < 0 || group >= int(dataGame->ListTrap.size())) return;
    for (int form : dataGame->ListTrap[size_t(group)])
        EraseFirst(candidates, form);
}

void MapControll::RemoveGroupsOf(std::vector<int>& candidates, int form) const {
    // Starts at 1, so group 0 plays no part. A form may belong to several groups, and all of them
    // go.
    for (int group = 1; group < int(dataGame->ListTrap.size()); ++group)
        if (Contains(dataGame->ListTrap[size_t(group)], form)) RemoveGroup(candidates, group);
}

// Needs a valid, non-empty group; Init has checked that before any assignment.
int MapControll::RandomHeroInIdTrap(int trap) const {
    const std::vector<int>& forms = dataGame->ListTrap[size_t(trap)];
    return forms[size_t(engine::Random::Range(0, int(forms.size())))];
}

int MapControll::RandomCandidate(const std::vector<int>& candidates) {
    if (candidates.empty()) {
        engine::Debug::LogError("MapControll: the form table leaves no wrong form for a pad");
        // Form 0 has no visual, so ShowForm blanks the pad.
        return 0;
    }
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

// ---------------------------------------------------------------- IRandom<int>

int MapControll::RandomListWithIgnoreList(const std::vector<int>& list, const std::vector<int>& ListIgnore) {
    // Works on a copy to leave the caller's list alone. Ignoring 2 in {1, 2, 2, 3} leaves {1, 2,
    // 3}, so a 2 can still be drawn.
    std::vector<int> copy = list;
    for (int ignore : ListIgnore)
        EraseFirst(copy, ignore);
    if (copy.empty()) {
        engine::Debug::LogWarning("MapControll: nothing left to choose from; taking 0");
        return 0;
    }
    return copy[size_t(engine::Random::Range(0, int(copy.size())))];
}

int MapControll::RandomListWithIgnoreElement(const std::vector<int>& list, int element) {
    return RandomListWithIgnoreList(list, {element});
}

int MapControll::RandomIgnore1Number(int Max, int numberIgnore) {
    return RandomIgnoreListNumber(Max, {numberIgnore});
}

// Gathers the allowed values first and draws once, which gives them equal chances without retries.
// With Max 4 and 1 ignored, the draw is among 0, 2 and 3.
int MapControll::RandomIgnoreListNumber(int Max, const std::vector<int>& list_ignore) {
    std::vector<int> values;
    for (int v = 0; v < Max; ++v)
        if (!Contains(list_ignore, v)) values.push_back(v);
    if (values.empty()) {
        // The fallback 0 may itself be on the ignore list.
        engine::Debug::LogWarning(fmt::format("MapControll: no value below {} is left; taking 0", Max));
        return 0;
    }
    return values[size_t(engine::Random::Range(0, int(values.size())))];
}

// ---------------------------------------------------------------- looks

void MapControll::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    // The level colours its sections in the same call that creates them, so this can run before
    // Start has made the block.
    if (!blockMaterialMap) blockMaterialMap = std::make_unique<engine::MaterialPropertyBlock>();
    for (const auto& handle : meshRenderersMapChange) {
        engine::MeshRenderer* renderer = handle.Get();
        if (!renderer) continue;
        // Reads the renderer's present values first; writing back a block with the texture alone
        // would drop other overrides.
        renderer->GetPropertyBlock(*blockMaterialMap);
        blockMaterialMap->SetTexture("_MainTex", texture);
        renderer->SetPropertyBlock(*blockMaterialMap);
    }
}

// Switches one layout on and none off, so the layouts are expected to start inactive.
void MapControll::ActivateRandomCoinLayout() {
    if (ListCoin.empty()) return;
    if (engine::GameObject* layout = ListCoin[size_t(engine::Random::Range(0, int(ListCoin.size())))].Get())
        layout->SetActive(true);
}

}  // namespace game

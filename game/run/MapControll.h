#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/data/GameConfig.h"
#include "game/run/IRandom.h"
#include "game/run/MaterialGruond.h"

namespace game {

class GameController;

// One track section: its loot pads, its coin layouts and its ground texture. At the start of the
// level it decides which form each pad shows, so that exactly the right pads pass its trap.
class MapControll : public engine::Component, public IRandom<int> {
public:
    int idTrap = 0;
    bool hasTrap = true;
    float length = 0.f;  // how far the section's ground runs along z from its start
    int numberPlayer = 1;
    bool isTutorial = false;  // a teaching section of its level: every pad shows one passing form
    engine::Handle<GameController> level;  // set by the level that lays the section out
    std::vector<engine::Handle<engine::GameObject>> ListLoot;
    engine::Handle<engine::GameObject> LootParent;
    std::shared_ptr<GameConfig> dataGame;
    engine::Handle<MaterialGruond> materialGruond;
    engine::Handle<MaterialGruond> MaterialTrap;
    std::vector<engine::Handle<engine::GameObject>> ListCoin;
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderersMapChange;
    std::vector<engine::Handle<engine::Transform>> target;
    std::vector<engine::Handle<engine::Transform>> wrongTarget;

    void Start() override;

    void Init();
    void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);
    void SetDefaulLoot();
    engine::Transform* GetTarget() const;
    engine::Transform* GetWrongTarget() const;
    void SetActiveFalseLoot(engine::GameObject* GOJ);

    // The pad indices and forms the assignment chose (-1 / 0 until then).
    int TrapLootCorrect() const { return trapLootCorrect; }
    int TrapLootCorrect1() const { return trapLootCorrect1; }
    int TrapLoot2Index() const { return TrapLoot2; }
    int TrapLoot3Index() const { return TrapLoot3; }
    int IdTrap1() const { return idTrap1; }
    int IdTrap2() const { return idTrap2; }
    int IdTrap3() const { return idTrap3; }
    int IdTrap4() const { return idTrap4; }

    int RandomListWithIgnoreList(const std::vector<int>& list, const std::vector<int>& ListIgnore) override;
    int RandomListWithIgnoreElement(const std::vector<int>& list, int element) override;
    int RandomIgnore1Number(int Max, int numberIgnore) override;
    int RandomIgnoreListNumber(int Max, const std::vector<int>& list_ignore) override;

private:
    void TutorialAssignment();
    void RandomAssignmentOnePlayer();
    void RandomAssignmentTwoPlayers();
    void RandomAssignmentTwoPlayersHard();
    // A wrong pad's index and form, as the assignment fills them in.
    struct WrongPad {
        int* pad;
        int* form;
    };
    struct AssignedPad {
        int pad;
        int form;
        bool passing;
    };
    void AssignPassingPads(const std::vector<int>& pads, std::vector<int>& candidates);
    void AssignWrongPads(int padCount, std::vector<int> taken, const std::vector<WrongPad>& wrong,
                         std::vector<int>& candidates);
    std::vector<AssignedPad> AssignedPads() const;
    void SetBotTargets();
    bool IsHardTwoPlayer() const;
    int PadCount() const;
    bool HasPads(int count) const;

    void ShowForm(int pad, int form);
    void SetHeroActive(engine::GameObject* pad, int index);
    std::vector<int> Candidates() const;
    void RemoveGroup(std::vector<int>& candidates, int group) const;
    void RemoveGroupsOf(std::vector<int>& candidates, int form) const;
    int RandomHeroInIdTrap(int trap) const;
    static int RandomCandidate(const std::vector<int>& candidates);
    engine::Transform* PadTransform(int pad) const;
    void ActivateRandomCoinLayout();

    std::unique_ptr<engine::MaterialPropertyBlock> blockMaterialMap;
    IRandom<int>* rand = nullptr;
    int trapLootCorrect = -1;
    int trapLootCorrect1 = -1;
    int TrapLoot2 = -1;
    int TrapLoot3 = -1;
    int idTrap1 = 0;
    int idTrap2 = 0;
    int idTrap3 = 0;
    int idTrap4 = 0;
    bool tutorialAssigned_ = false;
};

}  // namespace game

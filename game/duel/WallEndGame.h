#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/duel/ColorGradient.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallParentEndGame.h"
#include "game/flow/GameServices.h"

namespace game {

// The finish wall: a row of blocks labelled with coin multipliers. The force of the finishing blow
// decides how many the thrown boss smashes through before a solid one stops it.
class WallEndGame : public engine::Component {
public:
    std::vector<engine::Handle<PieceWall>> List_WallEndGame;  // index 0 nearest the duel spot
    std::vector<engine::Handle<PieceWallParentEndGame>> ListParent_WallEndGame;
    float spacing = 15.f;
    ServicesRef services;

    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "WallEndGame");
    }

    // Before the boss is thrown: which blocks are passable and which break at once.
    void Block();
    // Authoring: positions, labels, label colours and scales of the blocks.
    void SetupWall();
    static ColorGradient GradientGet(engine::Color startColor, engine::Color endColor);

    // "x2.0", "x2.2", ... for block i.
    static std::string MultiplierText(int i);

    // The block that stops the thrown boss: the first solid one after the passable ones
    // (the last block at full force); -1 for an empty wall.
    static int ReachedBlock(float force, int blocks);
    // Looks only: notes the reached block and clears the blocks' labels, so that the one
    // multiplier on the screen reads.
    void ShowReached(int index);
    int ShownReached() const { return shownReached_; }

    // Before the blow, only the labels of the nearest blocks ahead show, at least this tall on
    // the screen, so they never pile into a column of small numbers.
    static constexpr int kLabelsInReach = 2;
    static constexpr float kReachDistance = 75.f;   // along the view, world units
    static constexpr float kMinLabelPixels = 56.f;  // at a screen 960 pixels tall
    void LateUpdate() override;
    // The labels of blocks `first` to `first + count - 1` show; the others hide.
    void ShowLabelsInReach();

private:
    int shownReached_ = -1;
    std::vector<float> authoredSize_;
};

}  // namespace game

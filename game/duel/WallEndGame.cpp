/*
 * Sets how far the thrown boss gets through the finish wall and keeps the blocks' labels readable
 * beforehand. SetupWall rebuilds the block list from the parents, with positions, texts and
 * colours. Until the blow, LateUpdate picks which labels show and how large they are. Block then
 * reads the force bar, turns the passable blocks into triggers, breaks up to three at once and
 * records the reached block through ShowReached, after which LateUpdate leaves the labels alone.
 * List entries may be null, so the loops test each one.
 */
#include "game/duel/WallEndGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/duel/ForceBar.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/flow/GameManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWin.h"

namespace game {
namespace {

float ReadForce(const game::UiController* ui) {
    game::ForceBar* bar = ui ? ui->ForceBar.Get() : nullptr;
    if (!bar) {
        engine::Debug::LogWarning("WallEndGame: no force bar; force reads 0");
        return 0.f;
    }
    return bar->GetForce();
}

// Gives the index of the last passable block, not a count: force 0.75 with 10 blocks gives 7, so
// blocks 0 to 7 let the boss through. Force 0 still gives 0, which leaves the first block
// passable. Callers rule out n == 0 first.
int PassableUpTo(float f, int n) {
    return int(std::floor(f / (1.f / float(n))));
}

}  // namespace

void WallEndGame::Block() {
    const float f = ReadForce(services->ui.Get());
    engine::Debug::Log(fmt::format("Force boxing: {}", f));
    const int n = int(List_WallEndGame.size());
    if (n == 0) return;
    const int a = PassableUpTo(f, n);
    // The last block keeps its authored collider: it is the final stop.
    for (int i = 0; i < n - 1; ++i) {
        PieceWall* wall = List_WallEndGame[size_t(i)].Get();
        engine::Collider* collider = wall ? wall->collider() : nullptr;
        if (collider) collider->SetIsTrigger(i <= a);
    }
    const double force = f;
    // Compared as doubles, so a float reading of 0.6 (0.60000002) passes the first threshold while
    // 0.7 (0.69999999) misses the second. Force 0.75 breaks blocks 0 and 1 and stops at 0.8.
    const double thresholds[] = {0.6, 0.7, 0.8};
    for (int i = 0; i < 3 && i < n; ++i) {
        if (!(force > thresholds[i])) break;
        PieceWall* wall = List_WallEndGame[size_t(i)].Get();
        if (!wall) continue;
        const game::PieceWallControll* state = wall->PieceWallControll.Get();
        // A block breaks once; it flies apart only when the boss gets there.
        if (!state || !state->isBrooked) wall->BreakAheadOfBoss();
    }
    ShowReached(ReachedBlock(f, n));
    // The win screen pays this ratio by video: it shows big until that screen takes over.
    game::UiController* ui = services->ui.Get();
    if (game::ReachedMultiplier* reached = ui ? ui->ReachedMultiplier.Get() : nullptr)
        reached->Show(float(UiWin::RatioTenthsForForce(f)) / 10.f);
}

int WallEndGame::ReachedBlock(float force, int blocks) {
    if (blocks <= 0) return -1;
    // One past the passable blocks, matching the triggers set in Block: force 0.75 with 10 blocks
    // gives 8. Full force gives 11, clamped to the last block, 9.
    return std::clamp(PassableUpTo(force, blocks) + 1, 0, blocks - 1);
}

void WallEndGame::ShowReached(int index) {
    // Starts at -1, so any block index gets past this once; from then on LateUpdate no longer
    // switches the labels back on.
    if (index == shownReached_) return;
    shownReached_ = index;
    // The multiplier over the screen tells what was reached; small numbers on the blocks would
    // only compete with it.
    for (const auto& handle : List_WallEndGame) {
        PieceWall* wall = handle.Get();
        if (engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr)
            label->gameObject()->SetActive(false);
    }
}

void WallEndGame::LateUpdate() {
    if (shownReached_ < 0) ShowLabelsInReach();
}

void WallEndGame::ShowLabelsInReach() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The sizes are taken before the code below enlarges anything. A missing label still gets an
    // entry, which keeps this list in step with the block indices.
    if (authoredSize_.size() != List_WallEndGame.size()) {
        authoredSize_.clear();
        for (const auto& handle : List_WallEndGame) {
            const PieceWall* wall = handle.Get();
            const engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr;
            authoredSize_.push_back(label ? label->characterSize : 1.f);
        }
    }
    const float minPixels = kMinLabelPixels * float(engine::Screen::height) / 960.f;
    int shown = 0;
    for (size_t i = 0; i < List_WallEndGame.size(); ++i) {
        PieceWall* wall = List_WallEndGame[i].Get();
        engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr;
        if (!label) continue;
        const engine::Vector3 at = label->transform()->position();
        const engine::Vector3 view = camera->WorldToViewportPoint(at);
        const bool inView = view.z > 1.f && view.x > 0.f && view.x < 1.f && view.y > 0.f && view.y < 1.f;
        // Blocks are visited from index 0, so the two places go to the first labels in view; one
        // that is off screen or too far uses up none.
        const bool inReach = inView && view.z < kReachDistance && shown < kLabelsInReach;
        if (label->gameObject()->activeSelf() != inReach) label->gameObject()->SetActive(inReach);
        if (!inReach) continue;
        ++shown;
        // The line's height on the screen at the authored size, then grown to the least readable.
        label->characterSize = authoredSize_[i];
        const engine::Vector3 half = engine::Vector3::up() * (label->lineHeight() * 0.5f);
        const float pixels =
            camera->WorldToScreenPoint(at + half).y - camera->WorldToScreenPoint(at - half).y;
        if (pixels > 0.f && pixels < minPixels) label->characterSize *= minPixels / pixels;
    }
}

void WallEndGame::SetupWall() {
    List_WallEndGame.clear();
    const int n = int(ListParent_WallEndGame.size());
    const int h = n / 2;
    const ColorGradient firstHalf = GradientGet(engine::Color::green(), engine::Color::yellow());
    const ColorGradient secondHalf = GradientGet(engine::Color::yellow(), engine::Color::red());
    for (int i = 0; i < n; ++i) {
        PieceWallParentEndGame* parent = ListParent_WallEndGame[size_t(i)].Get();
        if (!parent) continue;
        PieceWall* wall = parent->myWall.Get();
        // A parent without a wall adds a null entry, while a null parent adds none, though its
        // index still counts for spacing and text.
        List_WallEndGame.push_back(wall);
        parent->transform()->SetLocalPosition(engine::Vector3::forward() * (spacing * float(i)));
        if (i < n - 1) parent->transform()->SetLocalScale(engine::Vector3::one());
        engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr;
        if (!label) continue;
        label->text = MultiplierText(i);
        // With 10 blocks h is 5: blocks 0 to 4 sample the first gradient at 0 to 0.8, blocks 5 to
        // 9 the second likewise. A single block makes h 0 and would divide by zero.
        label->color = h == 0  ? engine::Color::green()
                       : i < h ? firstHalf.Evaluate(float(i) / float(h))
                               : secondHalf.Evaluate(float(i - h) / float(h));
    }
}

ColorGradient WallEndGame::GradientGet(engine::Color startColor, engine::Color endColor) {
    ColorGradient gradient;
    gradient.SetKeys({{endColor, 1.f}, {startColor, -1.f}}, {{1.f, 1.f}, {1.f, -1.f}});
    return gradient;
}

std::string WallEndGame::MultiplierText(int i) {
    return fmt::format("x{0:.1f}", 2.0 + 0.2 * i);
}

}  // namespace game

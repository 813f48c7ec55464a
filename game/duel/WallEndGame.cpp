#include "game/duel/WallEndGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/duel/ForceBar.h"
#include "game/flow/GameManager.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

float ReadForce() {
    GameManager* gm = GameManager::Instance;
    game::UiController* ui = gm ? gm->UiController() : nullptr;
    game::ForceBar* bar = ui ? ui->ForceBar.Get() : nullptr;
    if (!bar) {
        engine::Debug::LogWarning("WallEndGame: no force bar; force reads 0");
        return 0.f;
    }
    return bar->GetForce();
}

int PassableUpTo(float f, int n) {
    return int(std::floor(f / (1.f / float(n))));
}

}  // namespace

void WallEndGame::Block() {
    const float f = ReadForce();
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
    const double thresholds[] = {0.6, 0.7, 0.8};
    for (int i = 0; i < 3 && i < n; ++i) {
        if (!(force > thresholds[i])) break;
        PieceWall* wall = List_WallEndGame[size_t(i)].Get();
        if (!wall) continue;
        const game::PieceWallControll* state = wall->PieceWallControll.Get();
        if (!state || !state->isBrooked) wall->SetWhenendgameBoss();  // a block breaks once
    }
    ShowReached(ReachedBlock(f, n));
}

int WallEndGame::ReachedBlock(float force, int blocks) {
    if (blocks <= 0) return -1;
    return std::clamp(PassableUpTo(force, blocks) + 1, 0, blocks - 1);
}

void WallEndGame::ShowReached(int index) {
    if (index == shownReached_) return;  // grown once
    shownReached_ = index;
    for (size_t i = 0; i < List_WallEndGame.size(); ++i) {
        PieceWall* wall = List_WallEndGame[i].Get();
        engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr;
        if (!label) continue;
        const bool reached = int(i) == index;
        label->gameObject()->SetActive(reached);
        if (!reached) continue;
        label->characterSize *= kReachedLabelScale;
        label->onTop = true;  // the wall's pieces fly past it as the boss breaks through
        engine::Transform* at = label->transform();
        at->SetLocalPosition(at->localPosition() + engine::Vector3::up() * kReachedLabelRise);
        // It pops up to its size, so the eye goes to it.
        const engine::Vector3 size = at->localScale();
        at->SetLocalScale(size * 0.2f);
        engine::Tweens::Scale(at, size, kReachedLabelPopTime).SetEase(engine::Ease::OutBack);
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
        List_WallEndGame.push_back(wall);
        parent->transform()->SetLocalPosition(engine::Vector3::forward() * (spacing * float(i)));
        if (i < n - 1) parent->transform()->SetLocalScale(engine::Vector3::one());
        engine::TextMesh* label = wall ? wall->textRewardBoxing.Get() : nullptr;
        if (!label) continue;
        label->text = MultiplierText(i);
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

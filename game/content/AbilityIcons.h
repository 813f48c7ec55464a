#pragma once

namespace engine {
class RenderWorld;
}

namespace game {

// Paints the pictures of what gets a runner through each trap, on round badges: wings over an
// abyss, a wave for water, a claw for a wall, a fist for an enemy, a climbing hand for a high wall
// (named by TrapAbility::IconName), and a front view of every form (TrapAbility::FormIconName). Each
// is painted when it is first shown, so headless runs paint none.
void PaintAbilityIcons();
// Has the render world's back end paint and upload all of them now: a window calls it as a level
// is built, so that no picture is painted in the frame of the run that first shows it.
void PrepareAbilityIcons(engine::RenderWorld& world);

inline constexpr int kAbilityIconSize = 128;

}  // namespace game

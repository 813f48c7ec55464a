/*
 * Collects one forget callback per singleton type and runs them together.
 */
#include "game/common/SingletonRegistry.h"

#include <vector>

namespace game {
namespace {

std::vector<SingletonRegistry::Forget>& Forgets() {
    static std::vector<SingletonRegistry::Forget> forgets;
    return forgets;
}

}  // namespace

void SingletonRegistry::Add(Forget forget) {
    Forgets().push_back(forget);
}

// The list is kept, since each type registers once per process.
void SingletonRegistry::ForgetAll() {
    for (Forget forget : Forgets())
        forget();
}

}  // namespace game

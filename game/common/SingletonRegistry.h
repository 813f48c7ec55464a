#pragma once

namespace game {

// The singleton types that have resolved an instance in this process, each with the step that
// forgets it, so the reset between engines leaves every `Instantiated` false.
class SingletonRegistry {
public:
    using Forget = void (*)();
    // Once per type, on its first resolution.
    static void Add(Forget forget);
    static void ForgetAll();
};

}  // namespace game

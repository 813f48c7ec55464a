/*
 * Forwards each static scene call to the current Engine, so no scene state is kept in this class.
 * Its other part is the callback side of AsyncOperation, where functions wait in a list until
 * Complete marks the operation done and runs them.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace engine {

// On a finished operation the function runs at once, inside this call, so callers must be ready
// for it before OnCompleted returns.
void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (isDone) {
        fn(*this);
        return;
    }
    completed_.push_back(std::move(fn));
}

// The flag is set and the list moved out before the first callback runs. A callback that registers
// another one therefore has it called immediately, instead of growing the vector this loop is
// walking.
void AsyncOperation::Complete() {
    isDone = true;
    progress = 1.f;
    auto callbacks = std::move(completed_);
    for (auto& fn : callbacks)
        fn(*this);
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    Engine::Current().RegisterScene(buildIndex, std::move(name), std::move(builder));
}
int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().sceneCountInBuildSettings();
}
int SceneManager::sceneCount() {
    return Engine::Current().sceneCount();
}
Scene* SceneManager::GetSceneAt(int index) {
    return Engine::Current().GetSceneAt(index);
}
Scene* SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}
void SceneManager::SetActiveScene(Scene* scene) {
    Engine::Current().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return Engine::Current().GetSceneByBuildIndex(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Engine::Current().QueueLoad(buildIndex, mode);
}
Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Engine::Current().LoadNow(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Engine::Current().QueueUnload(Engine::Current().GetSceneByBuildIndex(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return Engine::Current().QueueUnload(scene);
}
int SceneManager::AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn) {
    return Engine::Current().AddSceneLoaded(std::move(fn));
}
void SceneManager::RemoveSceneLoaded(int id) {
    Engine::Current().RemoveSceneLoaded(id);
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load or unload; completes on a later frame.
class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.f;
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

private:
    friend class Engine;
    void Complete();
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    // Loaded scenes, not counting the one that keeps objects across loads.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);

    // Builds the scene at step 2 of a later frame; Single unloads every other scene first.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Builds it now (start-up only).
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn);
    static void RemoveSceneLoaded(int id);
};

}  // namespace engine

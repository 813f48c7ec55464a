#pragma once

#include "engine/seq/Coroutine.h"
#include "game/common/Singleton.h"
#include "game/flow/GameServices.h"

namespace game {

enum class VerifyFirebase { Verifying = 0, Done = 1, Error = 2 };

// Starts the analytics and remote-configuration platform. Until it has started, analytics stays
// silent and every remote value is its default.
class GameService : public Singleton<GameService> {
public:
    VerifyFirebase firebaseReady = VerifyFirebase::Verifying;
    bool FirebaseInitialized = false;
    bool IsLoadRemoteConfigSucces = false;
    ServicesRef services;

    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "GameService");
    }

    void Start() override;
    void InitializeFirebase();

    // 1 to 366, of the device's local date.
    static int DayOfYear();

private:
    engine::Coroutine WaitForDependencies();
};

}  // namespace game

#pragma once

#include "game/common/Singleton.h"

namespace game {

enum class VerifyFirebase { Verifying = 0, Done = 1, Error = 2 };

// Starts the analytics and remote-configuration platform. Until it has started, analytics stays
// silent and every remote value is its default.
class GameService : public Singleton<GameService> {
public:
    VerifyFirebase firebaseReady = VerifyFirebase::Verifying;
    bool FirebaseInitialized = false;
    bool IsLoadRemoteConfigSucces = false;
};

}  // namespace game

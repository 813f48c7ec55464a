#include "game/common/GameVersion.h"

/*
 * Creates the one shared PrefsStore on first use and returns it.
 */
#include "engine/store/PlayerPrefs.h"

namespace engine {

PrefsStore& PlayerPrefs::Store() {
    static PrefsStore store;
    return store;
}

}  // namespace engine

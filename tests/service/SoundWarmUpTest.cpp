#include <gtest/gtest.h>

#include <string>

#include "app/SoundWarmUp.h"
#include "engine/audio/AudioClipLibrary.h"

// A window's sounds are rendered off the main thread before they are first played.
TEST(SoundWarmUpTest, EveryLibraryClipIsRenderedByTheTimeItIsJoined) {
    engine::AudioClipLibrary::Clear();
    ASSERT_GT(engine::AudioClipLibrary::LoadDefault(), 3);
    const engine::AudioClipPtr coin = engine::AudioClipLibrary::Get("coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_FALSE(coin->rendered());
    {
        const app::SoundWarmUp warmUp;
        // The main thread may read a clip meanwhile: it gets the same whole clip.
        EXPECT_EQ(coin->data().size(), size_t(coin->samples()));
    }
    for (const std::string& name : engine::AudioClipLibrary::names())
        EXPECT_TRUE(engine::AudioClipLibrary::Get(name)->rendered()) << name;
}

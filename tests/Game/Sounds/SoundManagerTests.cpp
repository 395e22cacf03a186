/*
 * Plays sounds through SoundManager and checks the shipped clips themselves. Clips are looked up
 * in the loaded archives, and since a sound gives no visible result, Plays detects it by the
 * mixer's hold on the clip. Music is judged by the audio source's clip and state instead.
 */
#include "Game/Sounds/SoundManager.h"

#include "Engine/Assets/Archive.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Support/ArchiveTest.h"

#include <numeric>

namespace Game::Sounds
{
namespace
{
class SoundManagerTest : public Testing::ArchiveTest
{
protected:
    SoundManagerTest()
    {
        // Chooses SDL's dummy driver before SetUp creates the manager, so the audio code runs
        // without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Host.UseAudioDevice = true;
    }

    void SetUp() override
    {
        ArchiveTest::SetUp();
        Load(SoundManager::Init(SceneObject::Create("Main")));
    }

    static AssetPtr<AudioClip> Clip(const std::string& name)
    {
        return std::dynamic_pointer_cast<const AudioClip>(Archive::FindAnywhere("Sounds/" + name));
    }

    /// The mixer holds on to a clip that it has started.
    static bool Plays(const std::string& name)
    {
        // Both counts include the temporary pointer that Clip returns, so it cancels out and an
        // increase means a new holder.
        const long holders = Clip(name).use_count();
        SoundManager::Instance().PlaySound(name);
        return Clip(name).use_count() > holders;
    }
};

TEST_F(SoundManagerTest, MusicAndEffectsEachObeyTheirOwnSwitch)
{
    SoundManager& sounds = SoundManager::Instance();
    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    const AudioSource& source = sounds.Get<AudioSource>();
    Load(sounds);  // A second load takes the clips afresh rather than finding each one twice.

    prefs.SaveBool("SETTING_SOUND", false);
    sounds.PlayMusic("bgm");
    EXPECT_FALSE(Plays("drop"));

    prefs.SaveBool("SETTING_SOUND", true);
    prefs.SaveBool("SETTING_MUSIC", false);
    // With music switched off the request is ignored: "bgm" stays the clip and keeps playing. The
    // unknown sound below must pass without a logged error.
    sounds.PlayMusic("victory");
    sounds.PlaySound("nothing");
    EXPECT_TRUE(Plays("drop"));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip, Clip("bgm"));

    sounds.PauseMusic();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Logged.Errors(), "");
}

TEST_F(SoundManagerTest, EveryShippedSoundIsSoftCentredAndFreeOfClicks)
{
    for (const char* name : {"bgm", "victory", "defeat", "elite_coming", "selected_skill", "drop", "thunder",
                             "fire_boom", "ice_boom", "emp_boom", "duck_boom", "radio", "poison_bottle",
                             "tracking_bullet", "2_atk", "101_atk", "106_atk", "107_atk", "108_atk"})
    {
        ASSERT_TRUE(Clip(name)) << name;
        const std::vector<int16_t>& samples = Clip(name)->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak has to stay below 0.6 * 32767, about 19660. Negating a sample works in int, so
        // even -32768 does not overflow.
        EXPECT_LT(std::max<int>(-lowest, highest), INT16_MAX * 0.6) << name;
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 100) << name;
        EXPECT_NEAR(samples.front(), samples.back(), 200) << name;
    }
    EXPECT_GE(Clip("bgm")->Seconds(), 30);
}
}
}

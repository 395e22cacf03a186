/*
 * Plays made-up clips through SDL's disk driver, which writes the mixed sound to a file, and
 * searches that file for the sample levels expected. Each clip holds one constant level, so mixing
 * shows as a plain sum. The driver and the recording's path are set in the environment before the
 * App is built, and the checks then poll the file.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Engine
{
namespace
{
template <class... Numbers>
std::string Bytes(Numbers... numbers)
{
    // The type of each argument fixes its width in the header, hence the int16_t{1} beside plain
    // ints.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A tenth of a second of one level, in mono.
AssetPtr<AudioClip> Level(int16_t level, int rate = AudioClip::SAMPLE_RATE)
{
    // Two bytes to a sample: a rate of 22050 gives 2205 samples in 4410 bytes.
    const int size = rate / 10 * 2;
    std::string wav = "RIFF" + Bytes(36 + size) + "WAVEfmt " +
                      Bytes(16, int16_t{1}, int16_t{1}, rate, rate * 2, int16_t{2}, int16_t{16}) + "data" + Bytes(size);
    for (int i = 0; i < size / 2; ++i)
        wav += Bytes(level);
    return std::make_shared<AudioClip>(wav);
}
}

class AudioTest : public Testing::EngineTest
{
protected:
    AudioSource& OpenWithDriver(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
        Host.UseAudioDevice = true;
        App.emplace(Host);
        return SceneObject::Create("Speaker").Add<AudioSource>();
    }

    /// Waits for the device to write a stretch of that level.
    bool Hears(int16_t level) const
    {
        // Gives up after about ten seconds.
        for (int attempt = 0; attempt < 1000; ++attempt)
        {
            if (ReadFile(_recording).find(Bytes(level, level, level, level)) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::filesystem::path _recording = Folder.Path() / "recording";
};

TEST_F(AudioTest, ClipsKeepTheirLengthAtAnyRateAndDamageIsAnError)
{
    EXPECT_NEAR(Level(1, 22050)->Seconds(), 0.1f, 0.002f);
    EXPECT_THROW(AudioClip("RIFF...."), Error);
    EXPECT_THROW(AudioClip(""), Error);
}

TEST_F(AudioTest, OneShotsMixOverTheMusicAndSoundWhileItIsPaused)
{
    AudioSource& source = OpenWithDriver("disk");
    source.Clip = Level(4096);
    source.Play();
    // Playing again must not add a second voice, or the sum would be 9216 and not 5120.
    source.Play();
    source.PlayOneShot(Level(1024));
    EXPECT_TRUE(Hears(4096 + 1024));
    EXPECT_TRUE(Hears(4096));

    source.Pause();
    source.PlayOneShot(Level(2048));
    EXPECT_TRUE(Hears(2048));
}

TEST_F(AudioTest, WithoutADeviceTheGameGoesOnAfterOneLine)
{
    AudioSource& source = OpenWithDriver("none");
    source.Clip = Level(1);
    source.Loop = false;
    source.Play();
    source.PlayOneShot(source.Clip);
    EXPECT_TRUE(source.IsPlaying());

    // Twice the clip's length, so playback has to end even though no device consumes it.
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(std::ranges::count(Logged.Text(), '\n'), 1);
}
}

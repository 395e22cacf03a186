/*
 * Renders short recipes to samples and checks their length, peaks and silences. Render puts the
 * recipe into a file named a.sound, the name that the expected mistakes begin with, and
 * PeakBetween measures a span given in seconds.
 */
#include "ArchiveBuilder/Sounds/SoundRenderer.h"
#include "Engine/Audio/AudioClip.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace ArchiveBuilder
{
namespace
{
using namespace testing;

std::vector<float> Render(std::string_view recipe)
{
    const Testing::TemporaryFolder folder;
    const SourceFile file{folder.Path() / "a.sound", "a.sound"};
    WriteFileAtomically(file.Path, recipe);
    return RenderSound(SoundRecipe::Read(file));
}

float PeakBetween(const std::vector<float>& samples, float from, float to)
{
    // The span must hold a sample and end within the clip, since both iterators are dereferenced.
    // Negating the lowest makes a trough count like a crest.
    const auto [lowest, highest] = std::minmax_element(samples.begin() + std::lround(from * SAMPLE_RATE),
                                                       samples.begin() + std::lround(to * SAMPLE_RATE));
    return std::max(-*lowest, *highest);
}

TEST(Sounds, NotesSoundAtTheirStepsAndTheMixMeetsItsPeak)
{
    const auto samples = Render("step 0.1\npeak -20\nvoice v synth $length sine $note\nv A4+C#5 - . |\nv A4\n");

    // The bar line takes no time and the second line continues the first: a chord held for two
    // steps, a rest and A4 make four steps of 0.1 seconds. A peak of -20 dB is 0.1, and one of the
    // chord's two notes alone reaches about half.
    ASSERT_EQ(samples.size(), SAMPLE_RATE * 4 / 10);
    EXPECT_FLOAT_EQ(PeakBetween(samples, 0, 0.2f), 0.1f);
    EXPECT_GT(PeakBetween(samples, 0.1f, 0.2f), 0.09f);
    EXPECT_EQ(PeakBetween(samples, 0.2f, 0.3f), 0);
    EXPECT_NEAR(PeakBetween(samples, 0.3f, 0.4f), 0.05f, 0.005f);
    EXPECT_FLOAT_EQ(AudioClip(EncodeWav(samples)).Seconds(), 0.4f);
}

TEST(Sounds, InALoopTheLastNoteRingsOnAtTheStart)
{
    const char* recipe = "step 0.1\nloop\nvoice v synth 0.2 whitenoise\nv . . . x\n";
    const auto samples = Render(recipe);

    // The note starts at 0.3 and lasts 0.2, so its last 0.1 wraps round to the first step.
    ASSERT_EQ(samples.size(), SAMPLE_RATE * 4 / 10);
    EXPECT_GT(PeakBetween(samples, 0, 0.1f), 0.3f);
    EXPECT_EQ(PeakBetween(samples, 0.1f, 0.3f), 0);
    EXPECT_EQ(Render(recipe), samples);
}

TEST(Sounds, AMistakeIsReportedWithItsLine)
{
    // A note that sox refuses is reported at the line of its voice.
    const std::pair<const char*, const char*> cases[] = {
        {"\nbell C5\n", "a.sound:2: \"bell\" is neither"},
        {"peak 3\n", "a.sound:1: A peak is"},
        {"\nvoice v synth 1 sine 440\n", "a.sound:2: The voice v never plays"},
        {"voice v synth 1 sine $note\nv H9\n", "a.sound:1: sox cannot"},
        {"voice v synth sine 440\nv x\n", "a.sound:1: sox cannot"},
        {"voice v synth 1 sine 440; true\nv x\n", "a.sound:1: \"synth 1 sine 440; true\" is not a chain"},
    };
    for (const auto& [recipe, mistake] : cases)
        EXPECT_THAT([recipe] { (void)Render(recipe); }, ThrowsMessage<ContentError>(StartsWith(mistake)));
}
}
}

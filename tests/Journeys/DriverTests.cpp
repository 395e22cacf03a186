/*
 * Tests the test driver itself: that a launch passes its failures on, that a seed makes a run
 * repeatable, and that scrolling finds list cells which are created only when needed. The other
 * journeys rely on these, as a failure lost inside a launch would let them pass for no reason.
 */
#include "Support/Journey.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/MailUI.h"
#include "Support/Messages.h"

#include <csignal>

namespace Testing
{
namespace
{
using Driver = Journey;

TEST_F(Driver, WhatGoesWrongInALaunchFailsTheTest)
{
    const Action mishaps[] = {
        [] { ADD_FAILURE(); },
        [] { throw Error("thrown"); },
        [] { std::raise(SIGKILL); },
        [] { Log::Error("logged"); },
        [&] {
            // The error has to be noticed even though a deliberate kill, which is no failure by
            // itself, follows it.
            Log::Error("logged before a kill");
            Kill();
        },
    };
    // Run as a death test in a process of its own, so the failures meant to happen here show in
    // its exit code and do not fail this test.
    const auto launchAndExit = [&](const Action& play) {
        Launch(play);
        ExitSubprocess();
    };
    for (const Action& mishap : mishaps)
        EXPECT_EXIT(launchAndExit(mishap), testing::ExitedWithCode(EXIT_FAILURE), "");
    // The counterpart: a launch without a mishap must succeed, or the checks above would prove
    // nothing.
    EXPECT_EXIT(launchAndExit([] {}), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(Driver, ASeedReplaysExactly)
{
    const auto play = [&](uint64_t seed, std::string_view folder) {
        Host.Seed = seed;
        // Each run starts from an empty folder of its own, so the second cannot find what the
        // first has saved.
        Host.DataFolder = Folder.Path() / folder;
        create_directory(Host.DataFolder);
        // Filled in during the launch and read after its end, hence the shared storage.
        auto& outcome = Shared<std::array<int64_t, 3>>();
        Launch([&] {
            PrepareVeteran("Res { SkarvelCoin: 9000 }");
            Boot();
            Role().Gacha(10, false, nullptr);
            Settle();
            ASSERT_EQ(Role().GetPets().size(), 10);
            const auto pets = static_cast<int64_t>(std::hash<std::string>()(Describe(Role().GetPets())));
            // The pets show the outcome of the draws, the random number how far the generator has
            // moved, and the frame count whether both runs took equally long.
            outcome = {pets, Random::Range(0, 1 << 30), Time::FrameCount()};
        });
        return outcome;
    };
    const auto first = play(7, "first");
    EXPECT_EQ(play(7, "again"), first);
    EXPECT_NE(play(8, "other"), first);
}

TEST_F(Driver, ScrollsBothWaysToACellThatDoesNotExistYet)
{
    PrepareVeteran("LoginDay: 1");
    for (int i = 1; i <= 12; ++i)
        PrepareMail(fmt::format("Title: 'Letter {}'", i));
    Boot();
    OpenUI<MailUI>();
    const Transform& list = At<MailUI>("dialog/list");
    // The two titles lie at opposite ends of the list, so the second search has to scroll back.
    // Each is first checked to have no cell yet.
    for (const char* title : {"Letter 12", "Letter 1"})
    {
        EXPECT_FALSE(Labelled(list, title));
        EXPECT_TRUE(Finger::CanReach(ScrollTo(list, [&] { return Labelled(list, title); })));
    }
}
}
}

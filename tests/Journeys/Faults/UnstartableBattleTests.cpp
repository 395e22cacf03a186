#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailUI.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using testing::HasSubstr;

/// What a server newer than the game's tables may hold in the record, and what the error then names.
const struct
{
    const char* record;
    const char* logged;
} UNKNOWN_ROWS[] = {
    {"Talents { Level: 1 Index: 9901 }", "9901"},
    {"Pets { Id: 1 Type: 99901 Level: 1 } CurrentPets { Pos: 1 PetElem { Id: 1 Type: 99901 Level: 1 } }", "99901"},
};

/// A battle that cannot be built leaves no trace of itself: the player is told, stands on the level tab, and plays on.
class UnstartableBattle : public Journey
{
protected:
    UnstartableBattle() { AllowError("cannot start"); }

    void ExpectHomeAfterTheFailure(const std::string& logged)
    {
        WaitFor<LevelSelectedUI>();
        EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateHome>());
        EXPECT_EQ(Toast(), Localize("TIPS_BATTLE_CANNOT_START"));
        EXPECT_THAT(Logged.Errors(), HasSubstr(logged));

        EXPECT_FALSE(IsOpen<BattleUI>());
        EXPECT_FALSE(SceneManager::FindScene("BattleRound")->Find("Root")->IsActiveInHierarchy());
        EXPECT_FALSE(SoundManager::Instance().Get<AudioSource>().IsPlaying());

        Tap<LevelSelectedUI>("mail");
        WaitFor<MailUI>();
    }
};

TEST_F(UnstartableBattle, FromTheLevelTabKeepsThePlayerHome)
{
    for (const auto& row : UNKNOWN_ROWS)
    {
        SCOPED_TRACE(row.record);
        EditRecord([](LocalServer::PlayerRecord& record) {
            record.mutable_role()->clear_talents();
            record.mutable_role()->clear_pets();
            record.mutable_role()->clear_currentpets();
        });
        PrepareVeteran(row.record);
        Launch([&] {
            Boot();
            Tap<LevelSelectedUI>("Buttoncost");
            ExpectHomeAfterTheFailure(row.logged);
        });
    }
}

TEST_F(UnstartableBattle, ForANewPlayerLeadsFromLoadingToTheHomeScreens)
{
    Prepare(UNKNOWN_ROWS[0].record);
    Boot();
    ExpectHomeAfterTheFailure(UNKNOWN_ROWS[0].logged);

    // Trying again ends the same way, as many times as the player likes.
    Tap<MailUI>("dialog/top/btn_close");
    Tap<LevelSelectedUI>("Buttoncost");
    ExpectHomeAfterTheFailure(UNKNOWN_ROWS[0].logged);
}
}
}

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/RewardsUI.h"
#include "Support/Angling.h"
#include "Support/Errands.h"
#include "Support/Messages.h"
#include "Support/Screenshots.h"

namespace Testing
{
namespace
{
/// A new player's first day, with a picture of every step of every guide, named after the step's text key.
class GuideScreenshots : public Angling<Errands<Screenshots>>
{
protected:
    static constexpr int TRIES = 15;

    /// A shot of a step that the guide says, once it has been typed out and its highlight has shrunk.
    [[nodiscard]] AtStep Shot()
    {
        return [this](std::string_view key) {
            Wait(1.2f);
            Shoot(fmt::format("Guide-{}", key));
            _shot.emplace(key);
        };
    }

    void ShootGuide(std::string_view key)
    {
        AwaitGuide(key);
        Shot()(key);
    }

    void ShootAndFollow(std::initializer_list<std::string_view> keys) { Follow(keys, Shot()); }

    /// For the battle's own guides, which come when the battle brings them: the first sight of each is shot, once it
    /// has been typed out.
    void ShootNewGuide()
    {
        static constexpr std::array KEYS = {"GUIDE_1_0", "GUIDE_2_0",  "GUIDE_3_0",
                                            "GUIDE_4_0", "GUIDE_10_0", "GUIDE_11_0"};
        const auto says = [this](std::string_view key) {
            return IsOpen<GuideUI>() && Labelled(At<GuideUI>(), Localize(key)) != nullptr;
        };
        if (!IsOpen<GuideUI>() || std::ranges::any_of(_shot, says))
            return;
        Wait(2);
        for (const std::string_view key : KEYS)
            if (!_shot.contains(key) && says(key))
            {
                _shot.emplace(key);
                Shoot(fmt::format("Guide-{}", key));
            }
    }

    void PlayShooting(const std::function<bool()>& done, std::string_view what)
    {
        PlayUntil(
            [&] {
                ShootNewGuide();
                return done();
            },
            what);
    }

    void StartBattle() { Tap<LevelSelectedUI>("Buttoncost"); }

    /// A defeat after the free draw's guide leads to the talents, as the victory on stage 3 does when none came first.
    void Win()
    {
        for (int tries = 1;; ++tries)
        {
            PlayShooting([] { return IsOpen<VictoryUI>() || IsOpen<DefeatUI>(); }, "the battle to end");
            if (IsOpen<VictoryUI>())
                return;
            if (tries == TRIES)
                throw Error("Stage {} was lost {} times", Role().GetLevel(), TRIES);
            if (Role().GetLevel() > 1 && Role().IsGuideFinish(Guide::FREE_DRAW) && !_shot.contains("GUIDE_12_0"))
            {
                FollowTalentGuide();
                StartBattle();
            }
            else
                Tap<DefeatUI>("bg/list/btnlist/btn_again");
        }
    }

    void FollowTalentGuide() { ShootAndFollow({"GUIDE_12_0", "GUIDE_12_1", "GUIDE_12_2", "GUIDE_12_3", "GUIDE_13_4"}); }

    /// The keys of the guides shot so far.
    std::set<std::string, std::less<>> _shot;
};

TEST_F(GuideScreenshots, OfTheFirstDay)
{
    InBothLanguages([&] {
        _shot.clear();
        Start();
        WaitFor<BattleUI>(60);
        Win();
        ShootAndFollow({"GUIDE_6_0", "GUIDE_6_1", "GUIDE_6_2", "GUIDE_6_3", "GUIDE_14_0"});

        StartBattle();
        IdleToDefeat();
        TakeTheFreeDraw(Shot());
        GoToTab("Level");

        StartBattle();
        Win();
        ShootAndFollow({"GUIDE_15_0", "GUIDE_15_1", "GUIDE_15_2", "GUIDE_15_3", "GUIDE_15_4"});
        WaitFor<FishMainUI>();
        Shoot("Guide-GUIDE_15_4-fishing");
        GoToTab("Level");

        StartBattle();
        Win();
        if (!_shot.contains("GUIDE_12_0"))
            FollowTalentGuide();
    });
}

// Every newcomer who follows the guides wins the first battle, so its defeat is brought about.
TEST_F(GuideScreenshots, OfTheFirstDefeat)
{
    InBothLanguages([&] {
        Boot();
        Field().SetPause(true);
        CanvasManager::Instance().CloseAll();
        OpenUI<DefeatUI>({95.0f, 1, ItemList(), PetList()});
        ShootGuide("GUIDE_9_0");
    });
}

TEST_F(GuideScreenshots, OfAThirdPetOfAKind)
{
    InBothLanguages([&] {
        Prepare("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15] "
                "Pets { Id: 1 Type: 10101 Level: 1 } Pets { Id: 2 Type: 10101 Level: 1 } "
                "Pets { Id: 3 Type: 10101 Level: 1 }");
        Boot();
        GoToTab("Pet");
        ShootGuide("GUIDE_7_0");
    });
}
}
}

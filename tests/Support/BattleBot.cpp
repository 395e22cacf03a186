/*
 * Plays a stage with no person at hand. Fight starts the stage, then alternates one look by the
 * Player with up to a second of battle steps, until there is an outcome or time runs out. The
 * choosers are built apart from the fight and turn the hero's present skills into one id to learn,
 * with 0 for none. A Player lives for a single fight, so its counts run against the pace's limits
 * for that battle only.
 */
#include "Support/BattleBot.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/SkillOffer.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/skill.pb.h"
#include "Support/PlainField.h"

#include <map>

namespace Testing
{
using namespace Game;

namespace
{
constexpr int STEPS_A_SECOND = 30;
constexpr float LIMIT_SECONDS = 600;

int Appeal(int choice)
{
    constexpr int POWER_BADGE = 1;
    constexpr int NUMBER_BADGE = 4;
    const DataManager& data = DataManager::Instance();
    if (data.IsSkillGroup(choice))
        return 2;
    const int badge = data.GetSkillAttr(choice).iconmodifier();
    return badge == POWER_BADGE || badge == NUMBER_BADGE ? 1 : 0;
}

/// What the player has seen so far: when each drop was first noticed, and when the skill buttons are looked at next.
class Player
{
public:
    explicit Player(const Pace& pace) : _pace(pace) {}

    void MakeMoves(BattleField& field, const SkillChooser& choose)
    {
        const float now = field.GetTime();
        // Loops over a copy, because a click or a learned skill may change the field's own list.
        for (const auto& drop : std::vector(field.GetDrops()))
        {
            // `try_emplace` keeps the first sighting. With a wait of 6, a drop noticed at 3 s is
            // passed over until the look at 9 s; with a wait of 0 it is clicked at once.
            if (_drops >= _pace.MostDrops || !drop->IsAlive() ||
                now - _noticed.try_emplace(drop->ID(), now).first->second < _pace.DropWaitSeconds)
                continue;
            ++_drops;
            drop->Click();
            if (const int choice = choose(field.GetHero()))
                field.LearnSkill(choice);
        }
        if (now < _nextCast)
            return;
        // Counted from this look, whether or not anything gets cast in it.
        _nextCast = now + _pace.CastEverySeconds;
        for (const auto& skill : field.GetHero().GetSkillList())
            if (skill->IsActiveSkill() && skill->IsReady() && _casts < _pace.MostCasts)
            {
                skill->ProcessSkill();
                // A skill that is still ready afterwards does not use up one of the allowed casts.
                if (!skill->IsReady())
                    ++_casts;
            }
    }

private:
    Pace _pace;
    std::map<int, float> _noticed;  ///< Drop ids, which are not reused within a battle.
    float _nextCast = 0;
    int _drops = 0;
    int _casts = 0;
};
}

std::vector<int> AllChoices(const BattleUnit& hero)
{
    std::vector<int> choices;
    for (const int group : DataManager::Instance().GetEnableSkills())
    {
        // A group that the hero has stands for its open upgrades; one that it lacks stands for
        // itself.
        if (const BattleSkill* skill = hero.GetSkill(group))
            std::ranges::copy(skill->GetAttachableAttr(), std::back_inserter(choices));
        else
            choices.push_back(group);
    }
    return choices;
}

SkillChooser SensibleChooser(int level)
{
    return [level](const BattleUnit& hero) {
        const std::vector<int> offer = SkillOffer::Draw(level, hero.GetSkills(), Role().GetLevelBattleCount(level));
        // The first of equals wins, so appeals of 0, 1 and 1 take the second card.
        return offer.empty() ? 0 : std::ranges::max(offer, {}, Appeal);
    };
}

SkillChooser RandomChooser(int level)
{
    return [level](const BattleUnit& hero) {
        const std::vector<int> offer = SkillOffer::Draw(level, hero.GetSkills(), Role().GetLevelBattleCount(level));
        return offer.empty() ? 0 : offer.at(Random::Range(0, static_cast<int>(offer.size())));
    };
}

BattleState Fight(Application& app, BattleField& field, int level, const SkillChooser& choose, const Action& watch,
                  const Pace& pace)
{
    field.Dispose();
    field.Start(level);

    Player player(pace);
    BattleState state = BattleState::Running;
    while (state == BattleState::Running && field.GetTime() < LIMIT_SECONDS)
    {
        if (choose)
            player.MakeMoves(field, choose);
        if (watch)
            watch();
        // Thirty steps of 1/30 s fill the second between two looks. An outcome ends the loop
        // early, so that a finished battle is not stepped further.
        for (int step = 0; step < STEPS_A_SECOND && state == BattleState::Running; ++step)
            state = StepBattle(app, field, 1.0f / STEPS_A_SECOND);
    }
    return state;
}
}

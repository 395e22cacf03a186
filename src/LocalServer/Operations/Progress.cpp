/*
 * Records a player's progress and pays out what it earns: tutorial steps, talents, idle rewards
 * and sign-in days. The operations check the request and the role against the tables before they
 * pay or grant anything through Player. A failed check throws and so ends the request.
 */
#include "LocalServer/Operations/Operations.h"

namespace LocalServer
{
void FinishTutorial(const Context& context, const pb::SET_TUTORIAL& request, pb::SET_TUTORIAL_RESULT& result)
{
    Require(FindBy(context.Tables.Tutorial, &Gameconfig::TutorialBean::type, request.tutorialid()));
    pb::Role& role = context.Player.Role();
    // A step that is reported again is not added twice, and still gets the full list as its
    // answer.
    if (!Contains(role.tutorial(), request.tutorialid()))
        role.add_tutorial(request.tutorialid());
    *result.mutable_tutorial() = role.tutorial();
}

void UpdateTalent(const Context& context, const pb::UPDATE_TALENT& request, pb::UPDATE_TALENT_RESULT&)
{
    const auto& row = Existing(FindBy(context.Tables.TalentTree, &Gameconfig::TalenttreeBean::level, request.level()));
    Require(Contains(row.points(), request.index()));

    auto& talents = *context.Player.Role().mutable_talents();
    pb::Talent* talent = FindBy(talents, &pb::Talent::level, row.level());
    if (talent)
    {
        Require(talent->index() != request.index(), pb::FAILED);
        context.Player.Pay(row.changeneeditem(), row.changeneedcount());
    }
    else
    {
        // Levels are opened in order: a talent at level 3 needs one at level 2. A level holds one
        // talent, so a later choice changes its index above, for another price.
        Require(row.level() == 1 || FindBy(talents, &pb::Talent::level, row.level() - 1), pb::FAILED);
        context.Player.Pay(row.obtainneeditem(), row.obtainneedcount());
        talent = talents.Add();
    }
    talent->set_level(row.level());
    talent->set_index(request.index());
}

void ClaimIdleReward(const Context& context, const pb::GET_IDLE_REWARD&, pb::GET_IDLE_REWARD_RESULT& result)
{
    Player& player = context.Player;
    const auto& constants = context.Tables.Constants;
    const int period = constants.idlerewardsoutputtimesecond();
    // With a period of 600, an idle time of 1500 pays two periods and leaves 300 for later. Time
    // beyond the maximum is lost, since idle is cut to it first.
    const int64_t idle = std::min<int64_t>(context.Now - player.Role().lastidlerewardtime().seconds(),
                                           constants.idlerewardsoutputmaxsecond());
    Require(idle >= period, pb::FAILED);

    const auto& level = context.Tables.LevelOf(player.Role().currentstage());
    for (int64_t periods = idle / period; periods > 0; --periods)
    {
        for (int i = 0; i < level.idlerewardsitemtype_size(); ++i)
            if (context.Dice.Chance(level.idlerewardsitemweight().at(i)))
                player.Grant(level.idlerewardsitemtype(i), level.idlerewardsitemcount().at(i));
        // The limit holds for the whole claim, since GainedPets also counts the pets of earlier
        // periods.
        for (int i = 0; i < level.idlerewardspettype_size(); ++i)
            if (player.GainedPets().size() < constants.idlerewardspetcountlimit() &&
                context.Dice.Chance(level.idlerewardspetweight().at(i)))
                player.GrantPets(level.idlerewardspettype(i), 1);
    }

    // The unfinished period counts towards the next reward.
    result.mutable_lastrewardtime()->set_seconds(context.Now - idle % period);
    *player.Role().mutable_lastidlerewardtime() = result.lastrewardtime();
}

void ClaimSignInDay(const Context& context, const pb::BEGINNER_REWARD& request, pb::BEGINNER_REWARD_RESULT& result)
{
    const auto& row =
        Existing(FindBy(context.Tables.SignInDays, &Gameconfig::EventloginrewardsBean::day, request.day()));
    pb::Role& role = context.Player.Role();
    // loginday is the number of login days counted so far, so a day that was reached can be
    // claimed late, but once.
    Require(row.day() <= role.loginday(), pb::FAILED);
    Require(!Contains(role.beginnerrewards(), row.day()), pb::LIMIT);

    role.add_beginnerrewards(row.day());
    context.Player.Grant(row.rewardsitemtype(), row.rewardsitemcount());
    context.Player.GrantPets(row.rewardspettype(), row.rewardspetcount());
    *result.mutable_beginnerrewards() = role.beginnerrewards();
}
}

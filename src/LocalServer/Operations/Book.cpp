#include "LocalServer/Operations/Operations.h"

namespace LocalServer
{
namespace
{
/// The player's entries of one kind.
struct Chapter
{
    Player::Numbers& Seen;
    Player::Numbers& Rewarded;

    void See(int id) const
    {
        if (!Contains(Seen, id))
            Seen.Add(id);
    }
};

Chapter ChapterOf(Player& player, pb::IllType kind)
{
    pb::StProfile& profile = *player.Role().mutable_profile();
    switch (kind)
    {
    case pb::Monster: return {*profile.mutable_monsterillustrations(), *profile.mutable_monsterillustrationreward()};
    case pb::SKILL: return {*profile.mutable_skillillustrations(), *profile.mutable_skillillustrationreward()};
    case pb::FISH: return {*profile.mutable_fishillustrations(), *profile.mutable_fishillustrationreward()};
    default: throw Refusal{pb::PARAM_ERR};
    }
}

bool IsInBook(const Tables& tables, pb::IllType kind, int id)
{
    // Heroes lie below the monsters' types and pets above; the skills of pets and monsters lie above the hero's.
    if (kind == pb::Monster)
        return id > 100 && id < 1000 && FindBy(tables.Units, &Gameconfig::UnitBean::type, id);
    if (kind == pb::SKILL)
        return id < 1000 && FindBy(
                                tables.Skills, [](const auto& skill) { return skill.type() / 10; }, id);
    return FindBy(tables.Fish, &Gameconfig::FishBean::type, id);
}
}

/// An unknown id is left out and not refused: the client would send it again with every later report.
void ReportSights(const Context& context, const pb::SET_ILLUSTRATION& request, pb::SET_ILLUSTRATION_RESULT&)
{
    for (const pb::IllustrationInfo& sights : request.illustrationlist())
    {
        const Chapter chapter = ChapterOf(context.Player, sights.kind());
        for (const int id : sights.typelist())
            if (IsInBook(context.Tables, sights.kind(), id))
                chapter.See(id);
    }
}

/// The book can be opened in the middle of a battle, before its sights have been reported.
void ClaimBookReward(const Context& context, const pb::GET_ILLUSTRATION_REWARD& request,
                     pb::GET_ILLUSTRATION_REWARD_RESULT&)
{
    const Chapter chapter = ChapterOf(context.Player, request.kind());
    Require(IsInBook(context.Tables, request.kind(), request.type()));
    Require(!Contains(chapter.Rewarded, request.type()), pb::LIMIT);

    chapter.See(request.type());
    chapter.Rewarded.Add(request.type());
    context.Player.Grant(context.Tables.Constants.guiderewardstype(), context.Tables.Constants.guiderewardscount());
}
}

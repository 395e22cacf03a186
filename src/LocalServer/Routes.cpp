/*
 * Turns a request's path and body into a call of an operation and the bytes of its answer.
 * FindRoute gives the function for a path; that function parses the body, runs the operation and
 * adds what the player gained. A refusal becomes an answer with its status.
 */
#include "LocalServer/Routes.h"

#include "LocalServer/Operations/Operations.h"

#include <unordered_map>

namespace LocalServer
{
namespace
{
template <typename Request, typename Result>
std::optional<Outcome> Run(void (*operation)(const Context&, const Request&, Result&), const Context& context,
                           const std::string& body)
{
    Request request;
    // Nothing comes back for a body that cannot be parsed, unlike for a refusal, which has an
    // answer.
    if (!request.ParseFromString(body))
        return std::nullopt;

    Result result;
    try
    {
        operation(context, request, result);
        result.set_result(pb::SUCCESS);
        // Filled after the operation, so that it holds all the changes, and only for results that
        // have such a field.
        if constexpr (requires { result.sync(); })
            *result.mutable_sync() = context.Player.Sync();
        if constexpr (requires { result.getpetlist(); })
            *result.mutable_getpetlist() = context.Player.GainedPets();
    }
    catch (const Refusal& refusal)
    {
        // Fields that the operation set before it refused are still sent; the player's gains are
        // not added.
        result.set_result(refusal.Status);
    }
    return Outcome{result.result() == pb::SUCCESS, result.SerializeAsString()};
}

// Binds the operation at compile time. Operations differ in their request and result types, but
// the functions made here share one signature, which the table below needs.
template <auto OPERATION>
std::optional<Outcome> To(const Context& context, const std::string& body)
{
    return Run(OPERATION, context, body);
}
}

Route FindRoute(const std::string& path)
{
    static const std::unordered_map<std::string, Route> ROUTES = {
        {"/op/C_GS_LOGIN", To<Login>},
        {"/op/C_GS_SYNC_TIME_AND_MSG_CODE", To<SyncTime>},
        {"/op/C_GS_IDCARD_AUTH", To<CheckIdCard>},
        {"/op/C_GS_GET_SIGNATURE", To<Sign>},
        {"/op/C_GS_ADMIN", To<Admin>},
        {"/op/C_GS_BATTLE_END", To<EndBattle>},
        {"/op/C_GS_SET_PET", To<SetPet>},
        {"/op/C_GS_PET_EVOLVE", To<MergePets>},
        {"/op/C_GS_PET_LEVEL_UP", To<LevelUpPet>},
        {"/op/C_GS_RESET_PET_LEVEL", To<ResetPetLevel>},
        {"/op/C_GS_NORMAL_GACHA", To<DrawPets>},
        {"/op/C_GS_SET_TUTORIAL", To<FinishTutorial>},
        {"/op/C_GS_UPDATE_TALENT", To<UpdateTalent>},
        {"/op/C_GS_GET_IDLE_REWARD", To<ClaimIdleReward>},
        {"/op/C_GS_BEGINNER_REWARD", To<ClaimSignInDay>},
        {"/op/C_GS_START_FISHING", To<StartFishing>},
        {"/op/C_GS_COLLECT_FISH", To<CollectFish>},
        {"/op/C_GS_SET_ILLUSTRATION", To<ReportSights>},
        {"/op/C_GS_GET_ILLUSTRATION_REWARD", To<ClaimBookReward>},
        {"/op/C_GS_GET_MAIL_LIST", To<ListMail>},
        {"/op/C_GS_READ_MAIL", To<ReadMail>},
        {"/op/C_GS_GET_MAIL_REWARD", To<CollectMail>},
        {"/op/C_GS_DELETE_MAIL", To<DeleteMail>},
        {"/op/C_GS_BUY_GOLD", To<Buy>},
        {"/op/C_GS_BUY_GOLD_FAKE", To<BuyWithoutPaying>},
    };
    // Paths match exactly; an unknown one gives null.
    const auto found = ROUTES.find(path);
    return found == ROUTES.end() ? nullptr : found->second;
}
}

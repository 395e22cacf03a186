#include "LocalServer/Operations/Operations.h"

#include "LocalServer/Secrets.h"

namespace LocalServer
{
namespace
{
struct Letter
{
    const char* Title;
    const char* Content;
};

constexpr Letter WELCOME = {"Welcome to Skarvel!",
                            "The tide brings monsters, but you need not face them alone. Here is a little something "
                            "for the voyage, and a friend to share it with."};
constexpr Letter WELCOME_CHINESE = {"欢迎来到 Skarvel！",
                                    "潮水带来了怪物，但你不必孤军奋战。送上一份启航礼物，还有一位与你同行的伙伴。"};

void SendWelcome(const Context& context, const std::string& locale)
{
    const Letter& letter = locale.starts_with("zh") || locale == "cn" ? WELCOME_CHINESE : WELCOME;
    pb::Mail& mail = context.Player.SendMail(letter.Title, letter.Content);
    AddItem(*mail.mutable_itemlist(), ITEM_SKARVEL_COIN, context.Tables.Constants.gachaneedskarvelscoinone());
    AddItem(*mail.mutable_itemlist(), ITEM_GOLD, 200);
    if (!context.Tables.GachaPets.empty())
        AddItem(*mail.mutable_petlist(), context.Tables.GachaPets.front().pettype(), 1);
}

/// For a day counted for the first time. A card pays from the day after its purchase, which pays for itself, for as
/// long as it is valid: never on a day before the purchase, so that a clock set back pays nothing more, and so never on
/// more days than it is valid for.
void GrantMonthlyCards(const Context& context)
{
    const int64_t today = context.Now / DAY_SECONDS;
    for (const auto& card : context.Tables.MonthlyCards)
    {
        const auto* bought = FindBy(context.Player.Role().iapinfo().buyinfo(), &pb::IapBuyInfo::type, card.id());
        if (!bought)
            continue;
        const int64_t boughtAt = bought->lastbuytime().seconds();
        if (today > boughtAt / DAY_SECONDS && context.Now - boughtAt < int64_t{card.validdays()} * DAY_SECONDS)
            context.Player.Grant(card.dailyitemtype(), card.dailyitemcount());
    }
}
}

void Login(const Context& context, const pb::LOGIN& request, pb::LOGIN_RESULT& result)
{
    pb::Role& role = context.Player.Role();
    Require(request.openid() == OpenIdOf(role.uid()));

    const bool isFirst = role.loginday() == 0;
    if (isFirst)
        SendWelcome(context, request.locale());

    // A new player's first day counts whatever the clock says.
    if (context.Player.CountLoginDay() || isFirst)
    {
        role.set_loginday(role.loginday() + 1);
        GrantMonthlyCards(context);
    }

    result.mutable_servertime()->set_seconds(context.Now);
    *result.mutable_role() = role;
}

void SyncTime(const Context& context, const pb::SYNC_TIME_AND_MSG_CODE&, pb::SYNC_TIME_AND_MSG_CODE_RESULT& result)
{
    result.mutable_servertime()->set_seconds(context.Now);
    if (context.Player.Record().hasunfetchedmail())
        result.add_msgcodelist(pb::UPDATE_MAIL);
}

/// There is no register to ask, so only the number's form is checked. Neither it nor the name is kept.
void CheckIdCard(const Context&, const pb::IDCARD_AUTH& request, pb::IDCARD_AUTH_RESULT& result)
{
    const std::string& number = request.idnum();
    Require(!request.name().empty() && number.size() == 18);
    Require(number.find_first_not_of("0123456789") >= 17 && number.find_first_not_of("0123456789Xx") == number.npos);
    result.set_idnum(number);
}

/// Signs with the session's key.
void Sign(const Context& context, const pb::GET_SIGNATURE& request, pb::GET_SIGNATURE_RESULT& result)
{
    Require(!request.rawdata().empty());
    result.set_signature(KeyedHash(context.Cookie, request.rawdata()));
}
}

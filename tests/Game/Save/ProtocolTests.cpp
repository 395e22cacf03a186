#include "Game/Save/ProtoOut/LogText.h"
#include "Support/Messages.h"
#include "pb/clientmsgtype.pb.h"
#include "pb/servermsgtype.pb.h"
#include "pb/test.pb.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Game
{
namespace
{
using testing::HasSubstr;
using Testing::Parse;

template <typename Message>
std::string Encoded(const std::string& text)
{
    const std::string bytes = Parse<Message>(text).SerializeAsString();
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

template <typename Message>
std::string Logged(const std::string& text)
{
    return ToLogText(Parse<Message>(text));
}

TEST(Protocol, MessagesEncodeToTheBytesThatTheServersExpect)
{
    EXPECT_EQ(Encoded<pb::NORMAL_GACHA>("Count: 1 IsFree: 1"), "08 01 10 01");
    EXPECT_EQ(Encoded<pb::BATTLE_END>("BattleResult: VICTORY Stage: 3 BattleDuration: 62"), "08 01 10 03 30 3E");
    EXPECT_EQ(Encoded<pb::BATTLE_END_RESULT>("Result: SUCCESS CurrentStage: 2 Sync {}"), "08 01 18 02 22 00");
    EXPECT_EQ(Encoded<pb::PET_EVOLVE>("EvolveList { PetId: 3 MaterialList: [4, 5] }"), "0A 06 08 03 12 02 04 05");
    EXPECT_EQ(Encoded<pb::GET_MAIL_LIST>("Limit: 200"), "08 C8 01");
    EXPECT_EQ(Encoded<pb::GET_ILLUSTRATION_REWARD>("Kind: FISH Type: 12"), "08 03 10 0C");
    EXPECT_EQ(Encoded<pb::LOGIN>("IDFA: 'a' Password: 'b'"), "32 01 61 82 01 01 62");
    EXPECT_EQ(Encoded<pb::BUY_GOLD_RESULT>("Result: PASSWORD_ERR Sync {} OrderId: 'a'"), "08 0E 3A 00 52 01 61");
    EXPECT_EQ(Encoded<pb::Role>("IapInfo { PayTotal: 1 } Profile {}"), "62 05 1D 00 00 80 3F 9A 01 00");
    EXPECT_EQ(Encoded<pb::BS_REGISTER>("Port: 1"), "15 01 00 00 00");
    EXPECT_EQ(Encoded<pb::StudentWarp>("name { key: 1 value: 'a' }"), "0A 05 08 01 12 01 61");
}

TEST(LogText, IsTheJsonFormWithDeclaredNames)
{
    EXPECT_EQ(Logged<pb::LOGIN_RESULT>("Result: SUCCESS ServerTime { seconds: 60 } Role { Uid: 7 Tutorial: [1, 2] }"),
              R"({"Result":"SUCCESS","ServerTime":"1970-01-01T00:01:00Z","Role":{"Uid":"7","Tutorial":[1,2]}})");
    EXPECT_EQ(Logged<pb::StudentWarp>("name { key: 1 value: 'a' }"), R"({"name":{"1":"a"}})");
}

TEST(LogText, MasksSecretsAndNothingElse)
{
    EXPECT_EQ(Logged<pb::SERVER>("JsCode: 'x' Platform: 'p' Password: 'x'"),
              R"({"JsCode":"***","Platform":"p","Password":"***"})");
    EXPECT_EQ(Logged<pb::SERVER_RESULT>("Cookie: 'x'"), R"({"Cookie":"***"})");
    EXPECT_EQ(Logged<pb::FAKE_LOGIN>("PassWord: 'x'"), R"({"PassWord":"***"})");
    EXPECT_EQ(Logged<pb::LOGIN>("DeviceToken: 'x'"), R"({"DeviceToken":"***"})");
    EXPECT_EQ(Logged<pb::BUY_GOLD>("Receipt: 'x' Signature: 'x'"), R"({"Receipt":"***","Signature":"***"})");
    EXPECT_EQ(Logged<pb::IDCARD_AUTH>("Name: 'x' IdNum: 'x'"), R"({"Name":"***","IdNum":"***"})");
    EXPECT_EQ(Logged<pb::BS_REGISTER>("Name: 'n'"), R"({"Name":"n"})");
}

TEST(LogText, SurvivesValuesThatHaveNoName)
{
    EXPECT_EQ(Logged<pb::ADMIN_RESULT>("Result: 13"), R"({"Result":13})");
    EXPECT_THAT(Logged<pb::LOGIN_RESULT>("ServerTime { seconds: 999999999999999 }"), HasSubstr("LOGIN_RESULT"));
}
}
}

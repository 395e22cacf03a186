/*
 * Fixes the bytes in which messages travel and the text in which they are logged. Messages are
 * written in protobuf's text form, parsed, and then either serialised to hex or passed to
 * ToLogText. That function gives JSON with secret fields masked, and falls back to protobuf's text
 * form when JSON cannot express a value. A schema built at run time covers secrets inside nested
 * messages.
 */
#include "Game/Save/ProtoOut/LogText.h"
#include "Support/Messages.h"
#include "pb/clientmsgtype.pb.h"
#include "pb/servermsgtype.pb.h"
#include "pb/test.pb.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

namespace Game
{
namespace
{
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Testing::Parse;

template <typename Message>
std::string Encoded(const std::string& text)
{
    const std::string bytes = Parse<Message>(text).SerializeAsString();
    // The bytes are copied to uint8_t so that one above 7F prints as two hex digits and not as a
    // negative number.
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

template <typename Message>
std::string Logged(const std::string& text)
{
    return ToLogText(Parse<Message>(text));
}

// A change of a field's number or type shows up here. A key is the number times 8 plus the wire
// type, so 08 is field 1 as a varint and 12 is field 2 with a length.
TEST(Protocol, MessagesEncodeToTheBytesThatTheServersExpect)
{
    EXPECT_EQ(Encoded<pb::NORMAL_GACHA>("Count: 1 IsFree: 1"), "08 01 10 01");
    EXPECT_EQ(Encoded<pb::BATTLE_END>("BattleResult: VICTORY Stage: 3 BattleDuration: 62"), "08 01 10 03 30 3E");
    // An empty message that is set still travels, as its key and a length of 0.
    EXPECT_EQ(Encoded<pb::BATTLE_END_RESULT>("Result: SUCCESS CurrentStage: 2 Sync {}"), "08 01 18 02 22 00");
    // The repeated numbers are packed: one key, a length of 2, then 04 05.
    EXPECT_EQ(Encoded<pb::PET_EVOLVE>("EvolveList { PetId: 3 MaterialList: [4, 5] }"), "0A 06 08 03 12 02 04 05");
    // A varint carries 7 bits a byte, lowest first: C8 01 is 72 + 128 = 200.
    EXPECT_EQ(Encoded<pb::GET_MAIL_LIST>("Limit: 200"), "08 C8 01");
    EXPECT_EQ(Encoded<pb::GET_ILLUSTRATION_REWARD>("Kind: FISH Type: 12"), "08 03 10 0C");
    // From field 16 on the key takes two bytes: 82 01 is 130, which is 16 * 8 + 2.
    EXPECT_EQ(Encoded<pb::LOGIN>("IDFA: 'a' Password: 'b'"), "32 01 61 82 01 01 62");
    EXPECT_EQ(Encoded<pb::BUY_GOLD_RESULT>("Result: PASSWORD_ERR Sync {} OrderId: 'a'"), "08 0E 3A 00 52 01 61");
    // PayTotal is a 32-bit float, and 00 00 80 3F is 1.0 with the lowest byte first.
    EXPECT_EQ(Encoded<pb::Role>("IapInfo { PayTotal: 1 } Profile {}"), "62 05 1D 00 00 80 3F 9A 01 00");
    EXPECT_EQ(Encoded<pb::BS_REGISTER>("Port: 1"), "15 01 00 00 00");
    EXPECT_EQ(Encoded<pb::StudentWarp>("name { key: 1 value: 'a' }"), "0A 05 08 01 12 01 61");
}

TEST(LogText, IsTheJsonFormWithDeclaredNames)
{
    // JSON writes 64-bit numbers such as Uid as strings and 32-bit ones as plain numbers. Names
    // stay as declared, without protobuf's usual change to camel case.
    EXPECT_EQ(Logged<pb::LOGIN_RESULT>("Result: SUCCESS ServerTime { seconds: 60 } Role { Uid: 7 Tutorial: [1, 2] }"),
              R"({"Result":"SUCCESS","ServerTime":"1970-01-01T00:01:00Z","Role":{"Uid":"7","Tutorial":[1,2]}})");
    EXPECT_EQ(Logged<pb::StudentWarp>("name { key: 1 value: 'a' }"), R"({"name":{"1":"a"}})");
}

TEST(LogText, MasksSecretsAndNothingElse)
{
    EXPECT_EQ(Logged<pb::SERVER>("JsCode: 'x' Platform: 'p' Password: 'x'"),
              R"({"JsCode":"***","Platform":"p","Password":"***"})");
    EXPECT_EQ(Logged<pb::SERVER_RESULT>("Cookie: 'x'"), R"({"Cookie":"***"})");
    // The spelling with a capital W must be masked just like Password.
    EXPECT_EQ(Logged<pb::FAKE_LOGIN>("PassWord: 'x'"), R"({"PassWord":"***"})");
    EXPECT_EQ(Logged<pb::LOGIN>("IDFA: 'x' DeviceToken: 'x' AdvertiseId: 'x'"),
              R"({"IDFA":"***","DeviceToken":"***","AdvertiseId":"***"})");
    EXPECT_EQ(Logged<pb::BUY_GOLD>("Receipt: 'x' Signature: 'x'"), R"({"Receipt":"***","Signature":"***"})");
    EXPECT_EQ(Logged<pb::IDCARD_AUTH>("Name: 'x' IdNum: 'x'"), R"({"Name":"***","IdNum":"***"})");
    EXPECT_EQ(Logged<pb::GS_IDCARD_AUTH>("Name: 'x' IdNum: 'x'"), R"({"Name":"***","IdNum":"***"})");
    // Name is masked in the two identity messages above but shown here, so the field's name alone
    // does not decide.
    EXPECT_EQ(Logged<pb::BS_REGISTER>("Name: 'n'"), R"({"Name":"n"})");
}

/// No message of the protocol holds a secret below its top level yet, so this schema of the test's own does.
class NestedSecrets : public testing::Test
{
protected:
    NestedSecrets()
    {
        // Inner can be reached through a single field, a repeated one and a map, the three ways a
        // message can be nested. Its Shown field must stay readable, and Outer's JsCode has a
        // secret's name but holds a number.
        google::protobuf::FileDescriptorProto file = Parse<google::protobuf::FileDescriptorProto>(R"(
            name: "nested.proto" package: "nested" syntax: "proto3"
            message_type {
                name: "Inner"
                field { name: "Cookie" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
                field { name: "Password" number: 2 label: LABEL_REPEATED type: TYPE_STRING }
                field { name: "Shown" number: 3 label: LABEL_OPTIONAL type: TYPE_STRING }
            }
            message_type {
                name: "Outer"
                field { name: "One" number: 1 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".nested.Inner" }
                field { name: "Many" number: 2 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".nested.Inner" }
                field { name: "ByKey" number: 3 label: LABEL_REPEATED type: TYPE_MESSAGE
                        type_name: ".nested.Outer.ByKeyEntry" }
                field { name: "JsCode" number: 4 label: LABEL_OPTIONAL type: TYPE_INT32 }
                nested_type {
                    name: "ByKeyEntry" options { map_entry: true }
                    field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
                    field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".nested.Inner" }
                }
            })");
        // BuildFile returns null for a schema it rejects. Throwing here stops the test before a
        // lookup by name could fail.
        if (!Pool.BuildFile(file))
            throw Engine::Error("The test's schema does not build");
    }

    std::string Logged(const std::string& text)
    {
        // New() hands over ownership, hence the unique_ptr. The message must be gone before the
        // factory that made its type.
        std::unique_ptr<google::protobuf::Message> message(
            Factory.GetPrototype(Pool.FindMessageTypeByName("nested.Outer"))->New());
        if (!google::protobuf::TextFormat::ParseFromString(text, message.get()))
            throw Engine::Error("\"{}\" is not a nested.Outer", text);
        return ToLogText(*message);
    }

    // Declared before Factory, which uses the pool's descriptors; members are destroyed in reverse
    // order, so the pool outlives it.
    google::protobuf::DescriptorPool Pool;
    google::protobuf::DynamicMessageFactory Factory{&Pool};
};

TEST_F(NestedSecrets, AreMaskedAtAnyDepth)
{
    // Each element of a repeated secret is masked separately, so the log still shows how many
    // there were.
    EXPECT_EQ(Logged("One { Cookie: 'c' Shown: 's' } Many { Password: ['p', 'q'] } Many { Shown: 't' }"),
              R"({"One":{"Cookie":"***","Shown":"s"},"Many":[{"Password":["***","***"]},{"Shown":"t"}]})");
    EXPECT_EQ(Logged("ByKey { key: 'k' value { Cookie: 'c' } }"), R"({"ByKey":{"k":{"Cookie":"***"}}})");
    // Only text is replaced, so a number under a secret's name is logged as it is.
    EXPECT_EQ(Logged("JsCode: 7"), R"({"JsCode":7})");
}

TEST(LogText, SurvivesValuesThatHaveNoName)
{
    // Proto3 enums keep unknown numbers when parsed, and these are logged as numbers beside the
    // values that do have names.
    EXPECT_EQ(Logged<pb::ADMIN_RESULT>("Result: 13"), R"({"Result":13})");
    EXPECT_EQ(Logged<pb::SYNC_TIME_AND_MSG_CODE_RESULT>("MsgCodeList: [1, 9]"), R"({"MsgCodeList":["UPDATE_MAIL",9]})");
    // A timestamp after the year 9999 has no JSON form. The log then holds the reason, followed by
    // the message in text form.
    EXPECT_EQ(Logged<pb::LOGIN_RESULT>("Result: SUCCESS ServerTime { seconds: 999999999999999 } CSVFiles {}"),
              "<Timestamp seconds exceeds limit for field: ServerTime> "
              "Result: SUCCESS CSVFiles { } ServerTime { seconds: 999999999999999 }");
    pb::FAKE_LOGIN_RESULT newer = Parse<pb::FAKE_LOGIN_RESULT>("Cookie: 'c' ServerTime { nanos: -1 }");
    // Adds a field that this schema does not know, as a newer server might send it. The negative
    // nanos force the text form, where the cookie must still be masked and the unknown field left
    // out.
    newer.GetReflection()->MutableUnknownFields(&newer)->AddVarint(99, 5);
    EXPECT_THAT(ToLogText(newer),
                AllOf(HasSubstr("nanos exceeds limit"), HasSubstr(R"(Cookie: "***")"), Not(HasSubstr("99"))));
}
}
}

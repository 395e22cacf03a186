/*
 * Checks the local device and its store through the platform calls a game makes, and through the
 * files they leave in a temporary folder. A test starts the platform with Start or OpenStore,
 * acts, calls Step where answers arrive later, and then looks at Orders, Heard, the log or the
 * folder. The folder is the state that outlives a start: device-id, vendor-id and store.json carry
 * identity and orders from one Device to the next, even across processes. Several tests damage or
 * block those files first, to pin down which are replaced, which are refused and left alone, and
 * what the error says.
 */
#include "LocalDevice/Device.h"

#include "Engine/Core/Files.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Game/WX/WXUtils.h"
#include "LocalDevice/TestStore.h"
#include "Support/Mutator.h"
#include "Support/Picture.h"
#include "Support/PlatformTest.h"

#include <fstream>
#include <sys/wait.h>

namespace LocalDevice
{
using testing::AllOf, testing::Each, testing::ElementsAre, testing::Field, testing::HasSubstr, testing::IsEmpty,
    testing::MatchesRegex, testing::Not;
using namespace Velkor;
namespace fs = std::filesystem;

constexpr auto GEMS = "skarvel.coin_2";
constexpr auto CARD = "skarvel.sub_month";

/// Each test starts the game's platform itself, some of them more than once.
class DeviceTest : public Testing::PlatformTest
{
protected:
    // Does nothing, so that a test can put files, settings or environment variables in place
    // before Start runs the base set-up.
    void SetUp() override {}

    // Host.Native is filled before the base set-up runs, so the platform comes up on this device.
    // A further call makes a new Device over the same folder, which then finds the files of the
    // one before.
    void Start()
    {
        Host.Native = std::make_shared<Device>(Folder.Path());
        PlatformTest::SetUp();
    }

    // Sets the handlers before asking for products, so that orders left over from an earlier run
    // have somewhere to go when they are handed over. Purchases and restores share one handler and
    // land in Orders in the order they arrive.
    void OpenStore()
    {
        Start();
        Platform::OnFinishPurchaseProduct =
            Platform::OnFinishRestoreProduct = [this](const BillingTransaction& order) { Orders.push_back(order); };
        // GEMS is created with true and CARD with false, and the tests below expect a finished
        // GEMS to be gone and a finished CARD to last. The third product has no price, so
        // GetProduct gives null for it.
        Platform::RequestProducts({BillingProduct::Create("", true, GEMS), BillingProduct::Create("", false, CARD),
                                   BillingProduct::Create("", true, "skarvel.unknown")});
        Step();
    }

    /// Runs the game in a process of its own, which is then cut off without a chance to save.
    static void InEarlierRun(const Action& play)
    {
        // The child works on a copy of the memory, so nothing it does to Orders or the platform
        // reaches the parent; what passes between runs must be in files.
        const pid_t child = fork();
        if (child == 0)
        {
            play();
            // Skips destructors and exit handlers, so nothing can be saved late. The exit code is
            // 1 if an expectation failed, and that is how the failure reaches the parent, whose
            // own test result the child cannot touch.
            _exit(HasFailure());
        }
        // Starts at -1 so that a failed waitpid also fails the check. A clean exit gives 0, while
        // an exit code of 1 or a death by signal gives another value.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    // Start and OpenStore do not empty this, so a test that looks at a second batch has to clear
    // or take the first one.
    std::vector<BillingTransaction> Orders;
};

TEST_F(DeviceTest, APurchaseIsHandedOverInEveryRunUntilItIsFinished)
{
    // The first run's Orders vanish with its process, so the order's identifier is passed on in a
    // file.
    const auto note = Folder.Path() / "order";
    InEarlierRun([&] {
        OpenStore();
        Platform::BuyProductByName(GEMS, "1002_0");
        Step();
        WriteFileAtomically(note, Orders.at(0).TransactionIdentifier);
    });
    InEarlierRun([&] {
        OpenStore();
        ASSERT_EQ(Orders.size(), 1);
        EXPECT_EQ(Orders[0].TransactionIdentifier, ReadFile(note));
        EXPECT_EQ(Orders[0].TransactionState, BillingTransactionState::PURCHASED);
        EXPECT_EQ(Orders[0].DeveloperPayload, "1002_0");
        EXPECT_THAT(Orders[0].TransactionReceipt, AllOf(HasSubstr(GEMS), HasSubstr(ReadFile(note))));
        // Finishes an unknown order, then the real one twice; neither the blank nor the repeat may
        // do harm. The process is cut off right afterwards, so the finish must already be on disk
        // when the call returns, or the last run would see the order again.
        for (const BillingTransaction& order : {BillingTransaction(), Orders[0], Orders[0]})
            Platform::FinishCompletedTransaction(order, false);
    });
    OpenStore();
    EXPECT_THAT(Orders, IsEmpty());
}

TEST_F(DeviceTest, TheStoreSellsWhatHasAPriceAndRestoresWhatLasts)
{
    // JSON cut off after two characters: the store has to set it aside under another name and
    // still sell from a fresh ledger.
    WriteFileAtomically(Folder.Path() / "store.json", "[{");
    OpenStore();
    EXPECT_TRUE(exists(Folder.Path() / "store.json.damaged"));
    EXPECT_EQ(Platform::GetProduct(GEMS)->LocalizedPrice, "$4.99");
    EXPECT_EQ(Platform::GetProduct("skarvel.unknown"), nullptr);

    // All three are bought without a step in between, so the answers must come in the order of the
    // requests. The unknown product is answered with a FAILED order, not with silence.
    for (const char* product : {GEMS, CARD, "skarvel.unknown"})
        Platform::BuyProductByName(product, "");
    Step();
    ASSERT_EQ(Orders.size(), 3);
    EXPECT_NE(Orders[0].TransactionIdentifier, Orders[1].TransactionIdentifier);
    EXPECT_EQ(Orders[2].TransactionState, BillingTransactionState::FAILED);

    // The exchange hands the old orders to the loop and leaves Orders empty, so the restored order
    // below stands alone in it.
    for (const BillingTransaction& order : std::exchange(Orders, {}))
        Platform::FinishCompletedTransaction(order, false);
    // Once finished, GEMS counts as used up and can be bought again, while CARD stays owned. That
    // is why the restore brings back CARD alone.
    EXPECT_FALSE(Platform::IsProductPurchased(*Platform::GetProduct(GEMS)));
    EXPECT_TRUE(Platform::IsProductPurchased(*Platform::GetProduct(CARD)));
    Platform::RestorePurchases();
    Step();
    ASSERT_THAT(Orders, ElementsAre(Field(&BillingTransaction::ProductIdentifier, CARD)));
    EXPECT_EQ(Orders[0].TransactionState, BillingTransactionState::RESTORED);
}

TEST_F(DeviceTest, APurchaseThatCannotBeRecordedFails)
{
    OpenStore();
    // A directory cannot be opened for writing as a file, so the ledger's new contents have
    // nowhere to go. It is made after the store has opened, so that the failure falls on the
    // purchase.
    create_directory(Folder.Path() / "store.json.tmp");
    Platform::BuyProductByName(GEMS, "");
    Step();
    EXPECT_THAT(Orders, ElementsAre(Field(&BillingTransaction::TransactionState, BillingTransactionState::FAILED)));
}

TEST_F(DeviceTest, KeepsOnePrivateIdentifierAndSpeaksTheDesktopsLanguage)
{
    // Constructing a Device is enough to create the device-id file, which the later Start must
    // then read again.
    const std::string identifier = Device(Folder.Path()).Facts().UniqueIdentifier;
    EXPECT_NE(Device(Testing::TemporaryFolder().Path()).Facts().UniqueIdentifier, identifier);
    // Compared for equality, so a single extra permission bit for group or others fails the test.
    EXPECT_EQ(status(Folder.Path() / "device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    Host.Settings["ConsentSettingId"] = "asked";
    Start();
    // The identifier heard is the one the first Device made, so Start kept the file's contents.
    // The answer is expected at once, with no step before the check.
    WXHelper::WXUtils::Login(Hear());
    EXPECT_THAT(Heard, ElementsAre(identifier));
    EXPECT_EQ(Platform::Lan(), "zh");
    EXPECT_EQ(Platform::GetCountryCode(), "TW");

    Platform::NotifyGameInit();
    Step();
    EXPECT_TRUE(Platform::HaveCompleteUserConsent());
}

TEST_F(DeviceTest, TheDeviceIdIsReadInAnyCaseAndWithWhiteSpaceAround)
{
    constexpr auto ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto file = Folder.Path() / "device-id";
    // The byte-order mark is a literal of its own because a hex escape swallows every hex digit
    // after it: joined to the id, \xBF would run on into 0f8fad5b.
    for (const char* written :
         {"0F8FAD5B-D9CB-469F-A165-70867728950E",
          "\xEF\xBB\xBF"
          "0f8fad5b-d9cb-469f-a165-70867728950e",
          "\t0f8fad5b-d9cb-469f-a165-70867728950e\t\r\n", " 0f8fad5B-d9cb-469f-a165-70867728950e "})
    {
        WriteFileAtomically(file, written);
        EXPECT_EQ(Device(Folder.Path()).Facts().UniqueIdentifier, ID) << written;
        // The id is brought to its plain form in memory alone; the file keeps the user's bytes.
        EXPECT_EQ(ReadFile(file), written);
    }
    EXPECT_FALSE(exists(Folder.Path() / "device-id.damaged"));
}

TEST_F(DeviceTest, ADeviceIdThatHoldsNoIdEndsTheStartAndStaysAsItIs)
{
    const auto file = Folder.Path() / "device-id";
    // Counts refusals, so that the test cannot pass on mutations that all happened to leave a
    // readable id.
    int refused = 0;
    for (const std::string& damaged : Testing::Mutations("0f8fad5b-d9cb-469f-a165-70867728950e", 40))
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Device reads it.
        std::ofstream(file) << damaged;
        try
        {
            const std::string identifier = Device(Folder.Path()).Facts().UniqueIdentifier;
            // Ids come out in lower case, so the damaged text is lowered before the search.
            // Finding the id in it shows that it was read from the file and not newly made. The
            // unsigned char matters because tolower is undefined for negative values.
            std::string lower = damaged;
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_THAT(identifier, MatchesRegex("[0-9a-f-]{36}"));
            EXPECT_THAT(lower, HasSubstr(identifier));
        }
        catch (const Error& error)
        {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr("the file is left as it is")))
                << damaged;
            ++refused;
        }
        EXPECT_EQ(ReadFile(file), damaged);
    }
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(exists(Folder.Path() / "device-id.damaged"));
}

/// The identifier for sharing is the key to nothing, so a damaged one is set aside and replaced. It is read with the
/// device id's cap, so a large one is never read whole.
TEST_F(DeviceTest, ADamagedVendorIdIsSetAsideAndReplaced)
{
    constexpr std::string_view ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto file = Folder.Path() / "vendor-id";
    const auto aside = Folder.Path() / "vendor-id.damaged";
    // The second case is 36 + 5000 = 5036 bytes, past the cap although the rest is only newlines:
    // the cap counts bytes before white space is trimmed. The third claims 2^40 bytes, which could
    // not reasonably be read whole.
    const struct
    {
        std::string Written;
        uintmax_t GrownTo;  // with zeros, when not 0
        const char* Why;
    } cases[] = {
        {"not an id", 0, "holds no identifier"},
        {std::string(ID) + std::string(5000, '\n'), 0, "holds more than 4096 bytes"},
        {std::string(ID), uintmax_t{1} << 40, "holds more than 4096 bytes"},
    };
    for (const auto& c : cases)
    {
        WriteFileAtomically(file, c.Written);
        if (c.GrownTo > 0)
            resize_file(file, c.GrownTo);
        // Taken before the Device runs, because the file is then moved aside; the same size there
        // shows that it was kept in full.
        const uintmax_t size = file_size(file);
        // The log grows over all cases, so the part written before this one is skipped when
        // looking for the reason.
        const size_t logged = Logged.Errors().size();
        Device{Folder.Path()};
        EXPECT_THAT(ReadFile(file), MatchesRegex("[0-9a-f-]{36}")) << size;
        // A valid id at the start of an oversized file is not salvaged either.
        EXPECT_NE(ReadFile(file), ID) << size;
        EXPECT_EQ(exists(aside) ? file_size(aside) : 0, size);
        EXPECT_THAT(Logged.Errors().substr(logged), HasSubstr(c.Why)) << size;
        remove(aside);
    }
}

TEST_F(DeviceTest, ADeviceIdRefusedForWhatItHoldsSaysWhatToMend)
{
    constexpr std::string_view ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto file = Folder.Path() / "device-id";
    // Widens each ASCII character to two bytes: '0' becomes 00 30 in big-endian order and 30 00 in
    // little-endian. The braces build the string from single characters, which keeps the zero
    // byte.
    const auto utf16 = [ID](bool bigEndian) {
        std::string bytes;
        for (const char c : ID)
            bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return bytes;
    };
    // Offsets count bytes from 0. The id is 36 bytes long, so whatever is appended sits at byte
    // 36, and what follows the first group of eight digits sits at byte 8. Size is judged first:
    // 5000 letters are reported as too many bytes, not as a bad id.
    const struct
    {
        std::string written;
        const char* why;
    } cases[] = {
        {std::string(ID) + std::string(100'000, '\n'), "holds more than 4096 bytes"},
        {std::string(5000, 'x'), "holds more than 4096 bytes"},
        {std::string(ID) + "\u00A0", "holds an invisible character, U+00A0 (a no-break space), at byte 36"},
        {"\u3000" + std::string(ID), "holds an invisible character, U+3000 (an ideographic space), at byte 0"},
        {std::string(ID.substr(0, 8)) + "\u200B" + std::string(ID.substr(8)),
         "holds an invisible character, U+200B (a zero-width space), at byte 8"},
        {std::string(ID.substr(0, 10)) + '\0' + std::string(ID.substr(10)), "holds a NUL at byte 10"},
        {std::string(ID) + "\xFF", "holds a byte, 0xFF, that is not UTF-8, at byte 36"},
        {"\xFF\xFE" + utf16(false), "starts with a UTF-16 byte-order mark: it was saved as UTF-16"},
        {"\xFE\xFF" + utf16(true), "starts with a UTF-16 byte-order mark: it was saved as UTF-16"},
    };
    for (const auto& c : cases)
    {
        WriteFileAtomically(file, c.written);
        EXPECT_THAT([this] { Device{Folder.Path()}; },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(file.string()), HasSubstr(c.why))))
            << c.why;
        // Compared inside EXPECT_TRUE so that a failure does not print files of up to 100,036
        // bytes.
        EXPECT_TRUE(ReadFile(file) == c.written) << c.why;
    }
}

TEST_F(DeviceTest, AFileThatCannotBeReadIsNamedAndKeptRatherThanReplaced)
{
    const std::string identifier = Device(Folder.Path()).Facts().UniqueIdentifier;
    // The target of the dangling links below. Writing through such a link would create it, so its
    // absence shows that nothing was written.
    const fs::path nowhere = Folder.Path() / "nowhere";
    for (const char* name : {"device-id", "vendor-id", "store.json"})
    {
        const fs::path file = Folder.Path() / name;
        const fs::path kept = Folder.Path() / "kept";
        if (exists(file))
            rename(file, kept);
        // The unary plus turns both lambdas into plain function pointers, giving the list one
        // element type. The first puts a directory that is not empty in the file's place, the
        // second a link to nothing.
        for (const auto& make : {+[](const fs::path& at) { create_directories(at / "inner"); },
                                 +[](const fs::path& at) { create_symlink("nowhere", at); }})
        {
            make(file);
            EXPECT_THAT([&] { Device{Folder.Path()}; }, testing::ThrowsMessage<Error>(HasSubstr(file.string())));
            // Asks about the link itself; exists(file) would follow it and report a dangling link
            // as absent.
            EXPECT_TRUE(exists(symlink_status(file))) << name;
            EXPECT_FALSE(exists(nowhere)) << name;
            EXPECT_FALSE(exists(fs::path(file.string() + ".damaged"))) << name;
            remove_all(file);
        }
        if (exists(kept))
            rename(kept, file);
    }
    EXPECT_EQ(Device(Folder.Path()).Facts().UniqueIdentifier, identifier);
}

TEST_F(DeviceTest, ADamagedLedgerIsSetAsideOrItsOrdersStillArrive)
{
    OpenStore();
    Platform::BuyProductByName(CARD, "3001_0");
    Step();

    const auto file = Folder.Path() / "store.json";
    // The ledger is read once, before the loop, so each mutation starts from the intact text and
    // not from the previous damage.
    for (const std::string& damaged : Testing::Mutations(ReadFile(file), 300))
    {
        std::ofstream(file) << damaged;
        Orders.clear();
        TestStore(file).Restore();
        Step();
        // Two outcomes are allowed: the ledger stays and its one order arrives, or it is moved
        // away and none does. A ledger that stays but loses its order fails here.
        EXPECT_EQ(Orders.size(), exists(file) ? 1 : 0) << damaged;
    }
    EXPECT_THAT(Logged.Errors(), HasSubstr("store.json.damaged"));
}

TEST_F(DeviceTest, SharedSignInDataReachesNeitherAFileNorTheLog)
{
    Start();
    EXPECT_THAT(Platform::GetSocialShareData(), Each(""));
    Platform::SetSocialShareData("Google", "hush", "a@b.test");
    EXPECT_THAT(Platform::GetSocialShareData(), ElementsAre("Google", "hush", "a@b.test"));

    // Ends the app first, so that anything written while it shuts down is also searched.
    App.reset();
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("hush")));
    for (const auto& file : fs::directory_iterator(Folder.Path()))
        EXPECT_THAT(ReadFile(file), Not(HasSubstr("hush")));
}

TEST_F(DeviceTest, FilesReallyMove)
{
    Start();
    create_directories(Folder.Path() / "from/inner");
    WriteFileAtomically(Folder.Path() / "from/a", "A");
    WriteFileAtomically(Folder.Path() / "from/inner/b", "B");
    // The first pass moves just "a", and the recursive one then finds just "inner/b", so each
    // reports "1 1". The absent folder reports no progress, and its "done " must be followed by
    // some text.
    for (const bool recursive : {false, true})
        AndroidUtils::MoveFiles("from", "to", recursive, Hear(), Hear("done "));
    AndroidUtils::MoveFiles("absent", "to", true, Hear(), Hear("done "));
    Step();

    EXPECT_THAT(Heard, ElementsAre("1 1", "done ", "1 1", "done ", MatchesRegex("done .+")));
    EXPECT_THAT(AndroidUtils::ReadFile("to/inner/b"), ElementsAre('B'));
    EXPECT_THAT(AndroidUtils::ReadFile("from/a"), IsEmpty());
}

TEST_F(DeviceTest, WhatADesktopLacksIsRefusedWithANotice)
{
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    Start();
    Platform::OnPayResult = Hear();
    const RectTransform& place = SceneObject::CreateRect("Place").GetTransform().GetRect();
    // Pairs each request with the exact answers it must produce. The last one has no callback, so
    // its notice is the sole sign of the refusal.
    const std::pair<Action, Texts> cases[] = {
        {[&] { Platform::SignIn(SocialPlatform::Google, "", Hear()); },
         {R"({"PassportType":"Google","Error":"Not available on this device"})"}},
        {[&] { Platform::AlipayBuy("order"); }, {R"(alipay {"error":"Not available on this device"})"}},
        {[&] { Platform::ShowAlertDialog("", "", "Yes", Hear("closed")); }, {"closed"}},
        {[&] { Platform::ShowAdvanceWebViewFrom("https://a.test/", place, Hear(), Hear(), Hear("failed: "), Hear()); },
         {"failed: Not available on this device"}},
        {[&] { Platform::ShowAIHelp("E001", ""); }, {}},
    };
    for (const auto& [request, answers] : cases)
    {
        EXPECT_EQ(SceneManager::FindObject("DeviceNotice"), nullptr);
        request();
        Step();
        EXPECT_EQ(std::exchange(Heard, {}), answers);
        EXPECT_NE(SceneManager::FindObject("DeviceNotice"), nullptr);
        // Lets the notice run out, since the next round begins by checking that none is left.
        Wait(3);
    }
    EXPECT_EQ(Logged.Errors(), "");

    Platform::ShowTapMoment();
    Step();
    const Testing::Picture picture;
    picture.Save("device-notice");
    // Two points in one column must differ in colour, which shows that something was drawn without
    // needing a reference picture.
    EXPECT_NE(picture.At({540, 420}), picture.At({540, 960}));
}
}

/*
 * Runs ABManager from start-up to unloading, on a small package written by the fixture or on the
 * built one. Start-up copies the manifest and then the archives from the package to a writable
 * folder; loads open those copies together with their direct dependencies. Requests are answered
 * in later steps, so a test queues them, calls Step and compares the order noted in Events. A
 * fault that would end the game goes to Failures instead.
 */
#include "Frameworks/Velkor/ABSystem/ABManager.h"

#include "Engine/Assets/ArchiveContents.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Core/Files.h"
#include "Engine/Net/Url.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Frameworks/Velkor/ABSystem/ABEncryptResolve.h"
#include "Frameworks/Velkor/ABSystem/ABItem.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Frameworks/Velkor/Utils/SceneUtils.h"
#include "Support/FrameworkTest.h"
#include "Support/Subprocess.h"
#include "Velkor/ABManifestItem.pb.h"

#include <google/protobuf/text_format.h>

namespace Velkor
{
namespace
{
using testing::HasSubstr;

// A chain of dependencies, A on B and B on C, which shows how far a load follows it.
constexpr auto THREE = R"(list { name: "A" fileName: "a" dependencies: "B" }
                          list { name: "B" fileName: "b" dependencies: "C" }
                          list { name: "C" fileName: "c" })";

/// A package of the archives A, B and C, each with one text "name".
class Archives : public Testing::FrameworkTest
{
protected:
    Archives()
    {
        // The version decides the manifest's file name: its dots become dashes, giving
        // manifest-1-4-12-b.byte.
        Host.Settings["version"] = "1.4.12-b";
        Host.Fail = [this](const std::string& reason) { Failures.push_back(reason); };
        Host.PackageFolder = Store.Path() / "StreamingAssets/AssetBundles";
        create_directories(Host.PackageFolder);
        for (const auto& [name, file] : {std::pair{"A", "a"}, {"B", "b"}, {"C", "c"}})
        {
            ArchiveContents contents{name};
            // The text is the archive's own name, so an answer shows which archive it came from.
            contents.Assets["name"] = {std::string(AssetKind::TEXT), {}, name};
            WriteFileAtomically(Host.PackageFolder / file, contents.Pack());
        }
    }

    static ABManager& Manager() { return ABManager::Instance(); }
    // The archive's place in the writable folder, as opposed to the one in the package.
    static std::filesystem::path Copy(const char* file) { return ABPathResolve::GetExtendAssetBundlePath() / file; }

    static std::string Encrypt(std::string_view plain)
    {
        return AESUtil::Encrypt(plain, ABEncryptResolve::GetKey(), ABEncryptResolve::GetIV());
    }

    void ShipBytes(std::string_view bytes)
    {
        WriteFileAtomically(Host.PackageFolder / "manifest-1-4-12-b.byte", bytes);
    }

    // Takes the manifest as protobuf text, then serializes and encrypts it with the keys that
    // ABManager will read it with.
    void Ship(const char* text)
    {
        ABManifest manifest;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &manifest));
        ShipBytes(Encrypt(manifest.SerializeAsString()));
    }

    // A failed ASSERT here leaves just this helper; the calling test carries on.
    void Start(const char* text = THREE)
    {
        Ship(text);
        ASSERT_TRUE(StartArchives());
    }

    static void Request(const std::string& name, const std::string& note)
    {
        Manager().LoadABAsync(name, [note](const ABItem& item) { Events.Note(item.Name() + note); });
    }

    static void RequestText(const std::string& archive, const std::string& asset = "name")
    {
        Manager().LoadAssetAsync<TextAsset>(archive, asset,
                                            [](const auto& text) { Events.Note(text ? text->Bytes : "none"); });
    }

    // Looks for the text that each archive of the fixture holds, which can be found only while its
    // archive is open.
    static bool IsOpen(const std::string& name) { return Archive::FindAnywhere(name + "/name") != nullptr; }

    /// THREE, with the size of each archive.
    [[nodiscard]] std::string Sized() const
    {
        const auto size = [&](const char* file) { return file_size(Host.PackageFolder / file); };
        return fmt::format(R"(list {{ name: "A" fileName: "a" size: {} dependencies: "B" }}
                              list {{ name: "B" fileName: "b" size: {} dependencies: "C" }}
                              list {{ name: "C" fileName: "c" size: {} }})",
                           size("a"), size("b"), size("c"));
    }

    Testing::TemporaryFolder Store;
    std::vector<std::string> Failures;  ///< Why the application was told to end.
};

TEST_F(Archives, AnOverrideIsFilledUpFromTheDefaultKey)
{
    const std::string base = Host.Settings["manifestKey"];
    EXPECT_EQ(ABEncryptResolve::GetKey(), base);
    // The override is cut at 32 characters and otherwise filled from the start of the default key
    // up to 16 or 32. A length of 15 gains one character, but 16 gains 16 more and becomes 32.
    for (const auto& [length, kept, filled] :
         {std::tuple{0, 0, 16}, {15, 15, 1}, {16, 16, 16}, {31, 31, 1}, {40, 32, 0}})
    {
        ABEncryptResolve::SetKey(std::string(length, 'k'));
        EXPECT_EQ(ABEncryptResolve::GetKey(), std::string(kept, 'k') + base.substr(0, filled)) << length;
    }
}

TEST_F(Archives, StartUpCopiesInOrderAndNeverReplacesAnArchive)
{
    Ship(THREE);
    create_directories(Copy(""));
    // What an earlier run left behind: an archive that must stay, an unfinished copy that must not
    // be in the way, and an old manifest.
    WriteFileAtomically(Copy("b"), "older");
    WriteFileAtomically(Copy("c.tmp"), "a copy that was cut short");
    WriteFileAtomically(ABPathResolve::GetManifestPath(), "older");

    std::vector<std::string> completed;
    Manager().Init([](bool success) { Events.Note(success ? "done" : "failed"); },
                   [&](const std::string& file, float fraction) {
                       // The end of a file may be reported more than once, so repeats are folded
                       // into one. Note that b is reported although its copy stays as it was.
                       if (fraction == 1 && (completed.empty() || completed.back() != file))
                           completed.push_back(file);
                   });
    // Init has merely begun; nothing is listed until the steps below have run.
    EXPECT_FALSE(Manager().Contains("A"));
    Step(10);
    EXPECT_EQ(Events.Take(), "done");
    EXPECT_THAT(completed, testing::ElementsAre("manifest-1-4-12-b.byte", "a", "b", "c"));
    EXPECT_TRUE(Manager().Contains("A"));
    EXPECT_EQ(ReadFile(Copy("b")), "older");
    EXPECT_EQ(ReadFile(Copy("c")), ReadFile(Host.PackageFolder / "c"));
}

TEST_F(Archives, NothingIsCopiedThroughALinkInTheArchiveFoldersPlace)
{
    const std::filesystem::path elsewhere = Store.Path() / "elsewhere";
    create_directories(elsewhere);
    const std::filesystem::path folder = ABPathResolve::GetExtendAssetBundlePath();
    remove_all(folder);
    create_directories(folder.parent_path());
    // The link must be replaced by a real folder. If it were followed, the archives would land in
    // the other folder.
    create_directory_symlink(elsewhere, folder);
    Start();
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_FALSE(is_symlink(folder));
    EXPECT_EQ(ReadFile(Copy("c")), ReadFile(Host.PackageFolder / "c"));
}

TEST_F(Archives, AFailedCopyStopsTheStartUpAndLeavesNoFileToBeMistakenForIt)
{
    EXPECT_FALSE(StartArchives()) << "without a manifest";
    Ship(THREE);
    // Copying goes in the order of the manifest, so a is in place, b fails and c is not tried.
    remove(Host.PackageFolder / "b");
    EXPECT_FALSE(StartArchives());
    EXPECT_THAT(Logged.Text(), HasSubstr("copy b error : "));
    EXPECT_TRUE(exists(Copy("a")));
    EXPECT_FALSE(exists(Copy("b")));
    EXPECT_FALSE(exists(Copy("c")));
}

TEST_F(Archives, ABadManifestFailsTheStartUp)
{
    // The first text has 17 bytes, one more than an AES block. The second decrypts well but is no
    // protobuf message, as both bytes announce another one to follow.
    for (const std::string& bytes : {std::string("not whole blocks!"), Encrypt("\xff\xff")})
    {
        ShipBytes(bytes);
        EXPECT_FALSE(StartArchives());
    }
    // A name listed twice, a missing file name, the parent folder, and a path, which is refused
    // even though it leads back into the same folder. A must not be known afterwards, although its
    // own entry is sound.
    for (const char* rest : {R"(name: "A" fileName: "b")", R"(name: "B")", R"(name: "B" fileName: "..")",
                             R"(name: "B" fileName: "../AssetBundles/b")"})
    {
        Ship(fmt::format(R"(list {{ name: "A" fileName: "a" }} list {{ {} }})", rest).c_str());
        EXPECT_FALSE(StartArchives()) << rest;
        EXPECT_FALSE(Manager().Contains("A")) << rest;
    }
    EXPECT_THAT(Failures, testing::Contains(HasSubstr("[A] is listed twice")));
    // An empty manifest is valid, and the failures before it do not block a new start.
    Start("");
}

TEST_F(Archives, LoadsJoinFollowOneLevelAndCompleteOldestFirst)
{
    Start();
    // All three join one load. The middle one has no completion and notes its progress, so "1"
    // comes before A1 and A2. B opens as the direct dependency of A, but C, which is a dependency
    // of B, stays closed.
    Request("A", "1");
    Manager().LoadABAsync("A", {}, [](float progress) { Events.Note(fmt::to_string(progress)); });
    Request("A", "2");
    EXPECT_EQ(Events.Take(), "");
    Step(3);
    EXPECT_EQ(Events.Take(), "1 A1 A2");
    EXPECT_TRUE(IsOpen("B"));
    EXPECT_FALSE(IsOpen("C"));

    // A is loaded already and C is not, yet the older request for C is answered first.
    Request("C", "");
    Request("A", "");
    Step();
    EXPECT_EQ(Events.Take(), "C A");
    // An unknown name throws at the request itself, not in a later step.
    EXPECT_THAT([] { Request("D", ""); }, testing::ThrowsMessage<Error>("[D] asset bundle not found!"));
}

TEST_F(Archives, RequestsMadeInsideACompletionAreAnswered)
{
    Start();
    // Both inner requests are made while completions are being handed out. They go behind the
    // waiting one for B and are not lost.
    Manager().LoadABAsync("A", [](ABItem&) {
        Request("A", "again");
        Request("C", "nested");
    });
    Request("B", "");
    Step(3);
    EXPECT_EQ(Events.Take(), "B Aagain Cnested");
}

TEST_F(Archives, AssetsArriveAFrameAfterTheirArchiveOrAsNone)
{
    Start();
    RequestText("A");
    RequestText("A", "other");
    // The asset exists but is a text, so asking for it as a Template yields none, just like a name
    // that is not there.
    Manager().LoadAssetAsync<Template>("A", "name", [](const auto& layout) { Events.Note(layout ? "?" : "none"); });
    Manager().LoadAllAssetsAsync("C", [](const auto& assets) { Events.Note(assets.at(0)->Name); });
    Request("A", "ready");
    Step();
    EXPECT_EQ(Events.Take(), "Aready");
    Step();
    EXPECT_EQ(Events.Take(), "A none none name");
}

TEST_F(Archives, ADamagedCopyIsCopiedAgainFromThePackage)
{
    namespace fs = std::filesystem;
    const std::string whole = ReadFile(Host.PackageFolder / "c");
    std::string changed = whole;
    // The checksum stands 16 bytes into a central directory entry. Flipping one bit of it keeps
    // the size, so comparing sizes cannot reveal this damage.
    changed.at(changed.find("PK\x01\x02") + 16) ^= 1;  // a checksum in the zip's central directory
    const auto write = [](std::string bytes) {
        return [bytes](const fs::path& file) { WriteFileAtomically(file, bytes); };
    };
    const struct
    {
        const char* Damage;
        bool WhileRunning;
        std::function<void(const fs::path&)> Apply;
    } cases[] = {
        {"cut short", false, write(whole.substr(0, whole.size() / 2))},
        {"bytes changed", false, write(changed)},
        {"emptied", false, write("")},
        {"made a folder", false,
         [](const fs::path& file) {
             remove(file);
             create_directories(file / "inner");
         }},
        {"unreadable", false, [](const fs::path& file) { permissions(file, fs::perms::none); }},
        {"removed", true, [](const fs::path& file) { remove(file); }},
        {"cut short", true, write(whole.substr(0, whole.size() / 2))},
    };
    Ship(Sized().c_str());
    // The root user can read a file whatever its permissions, so the "unreadable" case needs an
    // ordinary user.
    Testing::RunUnprivileged({Folder.Path(), Store.Path()}, [&] {
        for (const auto& c : cases)
        {
            ASSERT_TRUE(StartArchives()) << c.Damage;
            // The first start makes the copy. Damage done here is met by the second start or by
            // the load after it; damage done after the second start must be met by the load
            // itself.
            if (!c.WhileRunning)
                c.Apply(Copy("c"));
            ASSERT_TRUE(StartArchives()) << c.Damage;
            if (c.WhileRunning)
                c.Apply(Copy("c"));

            RequestText("C");
            Step(5);
            EXPECT_EQ(Events.Take(), "C") << c.Damage << (c.WhileRunning ? " while running" : "");
            // Compared by hand so that a failure does not print the whole archive.
            EXPECT_TRUE(ReadFile(Copy("c")) == whole) << c.Damage;
            // Releases the archive, so that the next case has to open it again.
            Manager().UnloadAB("C");
            Step();
        }
        EXPECT_THAT(Failures, testing::IsEmpty());
        EXPECT_EQ(Logged.Errors(), "");
    });
}

TEST_F(Archives, WhenThePackagesOwnCopyFailsTooTheGameEndsNamingTheArchive)
{
    const struct
    {
        const char* Package;
        bool IsMissing;
        const char* Reason;
    } cases[] = {
        {"damaged", false, "can not open [C], even as copied again from the package : The archive "},
        {"missing", true, "can not copy [C] again from the package : "},
    };
    for (const auto& c : cases)
    {
        Start();
        if (c.IsMissing)
            remove(Host.PackageFolder / "c");
        else
            WriteFileAtomically(Host.PackageFolder / "c", "damaged");
        // Package and copy are both spoiled after the start, so copying again cannot help.
        WriteFileAtomically(Copy("c"), "damaged");
        RequestText("C");
        Manager().LoadAllAssetsAsync("C", [](const auto&) { Events.Note("all"); });
        Step(5);

        // Two requests fail together, but the game is told to end once, and neither callback is
        // called. Each leaves its own line in the error log.
        EXPECT_EQ(Events.Take(), "") << c.Package;
        ASSERT_THAT(Failures, testing::SizeIs(1)) << c.Package;
        EXPECT_THAT(Failures[0], HasSubstr(c.Reason));
        EXPECT_THAT(Failures[0], HasSubstr(c.IsMissing ? "c" : Copy("c").string()));
        EXPECT_THAT(Logged.Errors(), HasSubstr("[ABManager] can not load asset form unready asset bundle [name]\n"
                                               "[ABManager] can not load asset form unready asset bundle\n"));
        Failures.clear();
        Manager().Dispose();
    }
}

TEST_F(Archives, TheStartUpEndsTheGameNamingWhatCannotBePutInPlace)
{
    namespace fs = std::filesystem;
    const fs::path manifest = ABPathResolve::GetManifestPath();
    const struct
    {
        const char* Fault;
        std::function<void()> Make;
        std::string Named;
    } cases[] = {
        {"no manifest in the package", [&] { remove(Host.PackageFolder / manifest.filename()); }, manifest.filename()},
        {"a manifest that cannot be decrypted", [&] { ShipBytes("not whole blocks!"); }, manifest},
        {"a manifest made a folder", [&] { create_directories(manifest / "inner"); }, manifest},
        {"an archive folder that cannot be written",
         [&] {
             // A plain file takes the folder's place, so nothing can be written below it.
             remove_all(ABPathResolve::GetExtendAssetBundlePath());
             WriteFileAtomically(ABPathResolve::GetExtendAssetBundlePath(), "");
         },
         manifest},
        {"an archive missing from the package", [&] { remove(Host.PackageFolder / "b"); }, "copy b from the package"},
    };  // This last, since it changes the package for good.
    for (const auto& c : cases)
    {
        // Restores the package's manifest for each case, but not its archives.
        Ship(THREE);
        c.Make();
        EXPECT_FALSE(StartArchives()) << c.Fault;
        ASSERT_THAT(Failures, testing::SizeIs(1)) << c.Fault;
        EXPECT_THAT(Failures[0], HasSubstr(c.Named)) << c.Fault;

        Failures.clear();
        remove_all(ABPathResolve::GetExtendAssetBundlePath());
    }
}

TEST_F(Archives, AnArchiveStaysUntilItsLastReleaseAndItsLastPendingLoad)
{
    Start();
    Request("A", "");
    Request("B", "");
    Step(2);
    // Closes A, while B stays open for the request that was made for it directly.
    Manager().UnloadAB("A");
    Step();
    EXPECT_FALSE(IsOpen("A"));
    EXPECT_TRUE(IsOpen("B"));

    // B is ready and released while A still loads.
    Manager().UnloadAB("B");
    // B is needed again by the new load of A, although its own request was just released. A is
    // then released before it is loaded; the text must still arrive, and after that nothing stays
    // open.
    RequestText("A");
    Manager().UnloadAB("A");
    Step(3);
    EXPECT_EQ(Events.Take(), "A B A");
    EXPECT_FALSE(IsOpen("A") || IsOpen("B") || IsOpen("C"));
}

TEST_F(Archives, AnArchiveUnloadedAtOnceLoadsAfresh)
{
    Start();
    Manager().LoadABAsync("C", [](ABItem& item) {
        // The archive closes inside its own completion. The request that follows must start a new
        // load and not be handed the closed archive.
        item.Unload(true);
        RequestText("C");
    });
    Step(5);
    EXPECT_EQ(Events.Take(), "C");
}

TEST_F(Archives, OnlyAssetsThatNothingHoldsAreReleased)
{
    Start();
    AssetPtr<TextAsset> held;
    std::weak_ptr<const TextAsset> dropped;
    Manager().LoadAssetAsync<TextAsset>("A", "name", [&](const auto& text) { held = text; });
    Manager().LoadAssetAsync<TextAsset>("C", "name", [&](const auto& text) { dropped = text; });
    Step(3);
    // At this point the text is still alive although the test holds no strong pointer to it, so it
    // is the release below that ends it.
    ASSERT_FALSE(dropped.expired());

    Manager().UnloadUnusedAssets(Events.Noting("released"));
    Step();
    EXPECT_EQ(Events.Take(), "released");
    EXPECT_TRUE(dropped.expired());
    // The held text is the same object, not one read again.
    EXPECT_EQ(Archive::FindAnywhere("A/name"), held);
}

TEST_F(Archives, AnUnknownDependencyFailsBeforeAnythingChanges)
{
    // B is known and comes before the unknown name, so opening dependencies while checking them
    // would leave B open.
    Start(R"(list { name: "A" fileName: "a" dependencies: ["B", "Lost"] } list { name: "B" fileName: "b" })");
    EXPECT_THROW(Request("A", ""), Error);
    Step(3);
    EXPECT_FALSE(IsOpen("B"));
}

TEST_F(Archives, DisposingFromACallbackDropsTheOtherRequests)
{
    Start();
    // The callback runs while C is still waiting. That request is dropped without an answer, and
    // the list of archives is emptied too.
    Manager().LoadABAsync("A", [](ABItem&) { Manager().Dispose(); });
    Request("C", "");
    Step(3);
    EXPECT_EQ(Events.Take(), "");
    EXPECT_FALSE(IsOpen("A") || Manager().Contains("A"));
}

TEST_F(Archives, ARemoteStoreServesWithoutACopy)
{
    Ship(THREE);
    remove(Host.PackageFolder / "c");
    // The address is the folder above StreamingAssets/AssetBundles. With c removed, C cannot be
    // served and logs an error, and A shows that the store itself works. No local folder is made.
    Manager().Init(Url::FromFile(Store.Path()), [](bool success) {
        ASSERT_TRUE(success);
        RequestText("A");
        RequestText("C");
    });
    Step(10);
    EXPECT_EQ(Events.Take(), "A");
    EXPECT_THAT(Logged.Errors(), HasSubstr("unready"));
    EXPECT_FALSE(exists(Copy("")));
}

using BuiltArchives = Testing::FrameworkTest;

TEST_F(BuiltArchives, ASceneBecomesActiveOnlyWithFocus)
{
    ASSERT_TRUE(StartArchives());
    const auto findRoot = [](Scene& scene) {
        // The search covers the current scene alone, so it finds Root just when the loaded scene
        // has become the active one.
        const auto isRoot = [](int, const SceneObject& object) { return object.Name == "Root"; };
        Events.Note(scene.Name() + (SceneUtils::GetSceneObjectInCurrentScene(isRoot) ? "-active" : ""));
    };
    // The scene is loaded twice, first without focus and then with it, and the answers must come
    // in that order.
    for (const bool focus : {false, true})
        ABManager::Instance().LoadSceneAsync("Stage.scene", "Stage", findRoot, true, focus);
    Step(3);
    EXPECT_EQ(Events.Take(), "Stage Stage-active");
}
}
}

/*
 * Checks that archives open, refer to each other, let go of unused assets and refuse damaged
 * input. Two small archives serve throughout: Icons holds a sprite whose picture lies in Pages, so
 * loading it shows whether references across archives hold. An archive is open for as long as
 * somebody keeps the pointer that opening it returned.
 */
#include "Engine/Assets/ArchiveRequest.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/Zip.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Font.h"
#include "Support/EngineTest.h"
#include "Support/Subprocess.h"

#include <sys/resource.h>

namespace Engine
{
namespace
{
using namespace std::string_literals;
using testing::HasSubstr;

using Archives = Testing::EngineTest;

AssetRecord SpriteOn(const std::string& atlas)
{
    return {AssetKind::SPRITE, {"sprite", {{"atlas", atlas}}}};
}

ArchiveContents Pages()
{
    const Bitmap pixel{{1, 1}, {1, 2, 3, 4}};
    return {"Pages", {}, {{"page", {AssetKind::TEXTURE, {}, pixel.ToPng()}}}};
}

ArchiveContents Icons()
{
    // The note has a null byte in the middle, which would reveal bytes handled as a C string.
    return {"Icons", {"Pages"}, {{"note", {AssetKind::TEXT, {}, "a\0b"s}}, {"star", SpriteOn("Pages/page")}}};
}

class ArchiveRequests : public Testing::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        WriteFileAtomically(Folder.Path() / "icons", Icons().Pack());
    }

    /// A file, a download and a file that is not there.
    void ExpectAllToEndInTheNextFrame()
    {
        auto file = ArchiveRequest::FromFile(Folder.Path() / "icons");
        auto download = ArchiveRequest::FromBytes(Pages().Pack());
        auto lost = ArchiveRequest::FromFile(Folder.Path() / "lost");
        EXPECT_FALSE(file.IsDone());
        Step();

        ASSERT_TRUE(file.IsDone() && download.IsDone() && lost.IsDone());
        ASSERT_TRUE(file.Result() && download.Result());
        EXPECT_EQ(file.Result()->Load<TextAsset>("note")->Bytes, "a\0b"s);
        // A wrong type gives null, just as an unknown name does; neither throws.
        EXPECT_FALSE(file.Result()->Load<Sprite>("note"));
        EXPECT_FALSE(file.Result()->Load("none"));
        // The star can be built because the download has opened Pages by now.
        EXPECT_EQ(file.Result()->LoadAll().size(), 2u);
        EXPECT_FALSE(lost.Result());
        EXPECT_THAT(lost.Failure(), HasSubstr("lost"));
    }
};

TEST_F(ArchiveRequests, EndInTheNextFrame)
{
    ExpectAllToEndInTheNextFrame();
}

/// Where the system refuses threads, archives are read on the main thread, still in the next frame.
TEST_F(ArchiveRequests, NeedNoThread)
{
    // Linux does not hold root to the limit on processes, so the check needs a user without
    // privileges.
    Testing::RunUnprivileged({Folder.Path()}, [&] {
        const rlimit none{};
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
        ExpectAllToEndInTheNextFrame();
    });
}

TEST_F(Archives, ReferencesLeadOnlyIntoOpenArchives)
{
    const auto icons = Archive::Open(Icons());
    // Assigning to std::ignore keeps nothing, so Pages closes again at once and the star finds no
    // picture.
    std::ignore = Archive::Open(Pages());
    EXPECT_THROW(std::ignore = icons->Load("star"), Error);

    const auto pages = Archive::Open(Pages());
    EXPECT_EQ(icons->Load("star"), icons->Load("star"));
    EXPECT_TRUE(Resources::Load<Font>("Font"));
    EXPECT_EQ(Archive::FindAnywhere("Builtin/Font"), Resources::Load("Font"));
}

TEST_F(Archives, ReleasingKeepsWhatIsInUseAndWhatThatNeeds)
{
    const auto pages = Archive::Open(Pages());
    const auto icons = Archive::Open(Icons());
    auto star = icons->Load("star");
    // Weak pointers watch the assets without counting as a use of them.
    const std::weak_ptr page = pages->Load("page");
    const std::weak_ptr note = icons->Load("note");

    Archive::ReleaseUnused();
    EXPECT_TRUE(note.expired());
    EXPECT_EQ(icons->Load("star"), star);
    // Nobody but the star holds the page, so it must live exactly as long as the star does.
    EXPECT_FALSE(page.expired());

    star.reset();
    Archive::ReleaseUnused();
    EXPECT_TRUE(page.expired());
}

TEST_F(Archives, ADamagedFileIsAnErrorAndNeverOtherContents)
{
    const std::string sound = Icons().Pack();
    for (size_t i = 0; i < sound.size(); ++i)
    {
        // Whatever its length, a file that lacks its end must be refused.
        EXPECT_THROW(std::ignore = ArchiveContents::Unpack(sound.substr(0, i)), Error) << "cut at " << i;

        std::string changed = sound;
        changed[i] ^= 0x55;
        try
        {
            // Some bytes of a zip do not affect its contents, so a changed one may pass, but then
            // the contents must equal the original.
            EXPECT_EQ(ArchiveContents::Unpack(changed).Pack(), sound) << "changed at " << i;
        }
        catch (const Error&)
        {
        }
    }

    // Here the zip is packed anew around a shortened index, so its checksum fits and the index
    // reader itself has to notice the cut.
    const std::string index = Unzip(sound).at("index");
    for (size_t i = 0; i < index.size(); ++i)
        EXPECT_THROW(
            std::ignore = ArchiveContents::Unpack(Zip({{"index", index.substr(0, i)}, {"assets/note", "abc"}})), Error)
            << "index cut at " << i;
}

TEST_F(Archives, ADamagedAssetIsAnError)
{
    // The last sprite names itself as its picture, which is neither a texture nor ready to be
    // loaded.
    const AssetRecord records[] = {
        {"hologram"},
        {AssetKind::TEXTURE, {}, "not a picture"},
        {AssetKind::FONT, {}, "not a font"},
        {AssetKind::SOUND, {}, "not a sound"},
        {AssetKind::TEMPLATE, {"figure"}},
        SpriteOn(""),
        SpriteOn("Odd/asset"),
    };
    for (const AssetRecord& record : records)
    {
        const auto archive = Archive::Open(ArchiveContents{"Odd", {}, {{"asset", record}}});
        // Opening does not build the asset, so the error belongs to Load.
        EXPECT_THROW(std::ignore = archive->Load("asset"), Error) << record.Kind;
    }
}
}
}

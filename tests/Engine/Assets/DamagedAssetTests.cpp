/*
 * Damages assets of each kind at random and checks that each is either refused with an error or
 * works when used. SetUp() opens the packaged archives and sorts their records by kind as samples.
 * A test copies a sample, mutates it and gives it to TryOut(), which loads it from an archive
 * named "Odd" and lets Use() draw, play or decode it. Another test damages the index of an archive
 * instead.
 */
#include "Engine/Animation/Clip.h"
#include "Engine/Assets/Archive.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/Zip.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Template.h"
#include "Support/ArchiveTest.h"
#include "Support/Mutator.h"
#include "Support/Templates.h"

namespace Engine
{
namespace
{
using Testing::AnyOf;
using Testing::Mutated;

/// The checksums of a zip stop accidents. These tests damage what lies behind them.
class DamagedAssets : public Testing::ArchiveTest
{
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        StartCanvas();
        Logged.AllowUncaught();

        // The set sorts the files, as a directory is listed in no particular order. The samples
        // then come in the same order on each run.
        for (const auto& folder : {Host.PackageFolder, Testing::TestPackageFolder()})
            for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {}))
                if (file.extension() == ".zip")
                    Add(ArchiveContents::Read(file));
    }

    /// Builds the asset and puts it to work. False when it is refused.
    bool TryOut(const AssetRecord& record)
    {
        const auto archive = Archive::Open(ArchiveContents{"Odd", {}, {{"asset", record}}});
        try
        {
            Use(*archive->Load("asset"), record);
            return true;
        }
        catch (const Error& error)
        {
            // Other exceptions than Error are not caught and fail the test.
            EXPECT_STRNE(error.what(), "");
            return false;
        }
    }

    std::map<std::string, std::vector<AssetRecord>> SamplesByKind;

private:
    // This is 153600 bytes; larger assets are left out of the samples.
    static constexpr size_t LARGEST_SAMPLE = 150 << 10;

    void Add(ArchiveContents contents)
    {
        // An archive found in both folders is taken from the first.
        if (std::ranges::count(_open, contents.Name, &Archive::Name) > 0)
            return;
        for (const auto& [name, record] : contents.Assets)
            if (record.Bytes.size() <= LARGEST_SAMPLE)
                SamplesByKind[record.Kind].push_back(record);
        // The records were copied above, before the contents are moved away here.
        _open.push_back(Archive::Open(std::move(contents)));
    }

    // Loading alone can miss damage that shows up later, so the asset is used as the game would
    // use it. The markup refers to it as "Odd/asset", the name that TryOut() gave it. A kind that
    // no branch covers, such as a sound, has only been loaded.
    void Use(const Asset& asset, const AssetRecord& record)
    {
        if (record.Kind == AssetKind::TEXTURE)
            std::ignore = Bitmap::FromPng(record.Bytes);
        else if (record.Kind == AssetKind::SPRITE)
            Run(Show(R"(<rect><Image sprite="Odd/asset"/></rect>)"));
        else if (record.Kind == AssetKind::FONT)
            Run(Show(R"(<rect><Text font="Odd/asset" text="AV 0g"/></rect>)"));
        else if (record.Kind == AssetKind::FIGURE)
            Run(Show(R"(<rect><SkeletonGraphic figure="Odd/asset"/></rect>)"));
        else if (const auto* layout = dynamic_cast<const Template*>(&asset))
            Run(layout->Instantiate(Root.Get()));
        else if (const auto* timeline = dynamic_cast<const Timeline*>(&asset))
            Play(timeline->Keyframes);
        else if (const auto* set = dynamic_cast<const ClipSet*>(&asset))
            std::ranges::for_each(set->Clips, Play);
    }

    void Run(SceneObject& object)
    {
        // One frame of the longest allowed step moves the object on before it is drawn; the frame
        // after Destroy() clears it away for the next try.
        Step(1, Time::MAX_DELTA);
        DrawList list;
        Application::Draw(list);
        object.Destroy();
        Step();
    }

    static void Play(const Clip& clip)
    {
        for (const Track& track : clip.Tracks)
            std::ignore = track.Sample(clip.TimeAt(0.3f, clip.Loop));
    }

    // Keeps the packages open, so that samples which refer to other assets can still find them.
    std::vector<std::shared_ptr<Archive>> _open;
};

// Collects pointers into the element, so the caller can change a text in place; they hold until
// elements or attributes are added or removed.
void CollectTexts(Element& element, std::vector<std::string*>& texts)
{
    texts.push_back(&element.Tag);
    for (auto& [name, value] : element.Attributes)
        texts.push_back(&value);
    for (Element& child : element.Children)
        CollectTexts(child, texts);
}

TEST_F(DamagedAssets, EveryKindIsRefusedOrWorks)
{
    using namespace AssetKind;
    for (const std::string kind : {TEXT, SOUND, FONT, TEXTURE, SPRITE, FIGURE, CLIPS, ANIMATOR, TIMELINE, TEMPLATE})
    {
        ASSERT_FALSE(SamplesByKind[kind].empty()) << kind;
        // An undamaged sample has to work first, or the refusals below would prove nothing.
        EXPECT_TRUE(TryOut(SamplesByKind[kind].front())) << kind;

        int refused = 0;
        for (int rounds = kind == TEMPLATE ? 200 : 50; rounds > 0; --rounds)
        {
            AssetRecord record = AnyOf(SamplesByKind[kind]);
            std::vector<std::string*> texts;
            CollectTexts(record.Description, texts);
            // A record with bytes is damaged there; one without them has a single tag or attribute
            // value of its description changed.
            std::string& victim = record.Bytes.empty() ? *AnyOf(texts) : record.Bytes;
            victim = Mutated(victim);
            refused += TryOut(record) ? 0 : 1;
        }
        // Any bytes make a valid text, so that kind is never refused; each other kind must be
        // refused at least once.
        EXPECT_EQ(refused > 0, kind != TEXT) << kind;
    }
}

TEST(DamagedPicture, IsRefusedWhereverItIsCut)
{
    const std::string png = Bitmap{{1, 1}, {1, 2, 3, 4}}.ToPng();
    // A PNG chunk starts with its length, four bytes ahead of its type. The picture is cut where
    // IDAT would start, and an empty bKGD chunk follows that breaks off before its checksum.
    const std::string endless = png.substr(0, png.find("IDAT") - 4) + std::string("\0\0\0\0bKGD", 8);
    EXPECT_THROW(std::ignore = Bitmap::FromPng(endless), Error);
    for (size_t size = 0; size < png.size(); ++size)
        EXPECT_THROW(std::ignore = Bitmap::FromPng(png.substr(0, size)), Error) << size;
}

TEST_F(DamagedAssets, AnIndexIsRefusedOrItsAssetsAre)
{
    ArchiveContents sound{"Odd", {"Clips"}};
    for (const char* kind : {AssetKind::SPRITE, AssetKind::ANIMATOR, AssetKind::TIMELINE})
        sound.Assets[kind] = SamplesByKind.at(kind).at(0);

    int refused = 0;
    // The damaged index is zipped afresh, so the checksum matches and the damage reaches the index
    // reader.
    for (const std::string& index : Testing::Mutations(Unzip(sound.Pack()).at("index"), 500))
    {
        try
        {
            // Damage that passes for a valid index has to be met by loading what it describes.
            std::ignore = Archive::Open(ArchiveContents::Unpack(Zip({{"index", index}})))->LoadAll();
        }
        catch (const Error&)
        {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}
}
}

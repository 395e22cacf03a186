/*
 * Builds a small package from content of its own and checks both the files and what the engine
 * loads from them. The fixture's constructor only writes the content; Run builds it into Output
 * and returns the mistakes, so a test must call Run before it opens an archive through Built. The
 * expected numbers follow from the coordinates in that content, whose y axis points down while the
 * engine's points up. Tests that need other content write it before they run the build.
 */
#include "ArchiveBuilder/Steps.h"
#include "Engine/Animation/Figure.h"
#include "Engine/Assets/Package.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Template.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Support/EngineTest.h"
#include "Velkor/ABManifestItem.pb.h"

namespace ArchiveBuilder
{
namespace
{
namespace fs = std::filesystem;
using namespace testing;

// Sixteen bytes each, the size of an AES-128 key and of an AES block.
constexpr const char* KEY = "0123456789ABCDEF";
constexpr const char* IV = "FEDCBA9876543210";

std::string Svg(std::string_view body, std::string_view attributes = "")
{
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body);
}

class ContentBuild : public Testing::EngineTest
{
protected:
    ContentBuild()
    {
        Write("palette.xml", "<palette><colour name='red' value='#ff0000'/></palette>");
        Write("clips/walk.xml", "<clips><clip name='idle' length='1'/></clips>");
        // The red bar belongs to no skin and the blue one to skin b, so skin a, the first and
        // default one, shows the red bar alone.
        Write("figures/Figures/Crab.svg", Svg(R"(<rect x="10" y="10" width="20" height="10" fill="@red"/>
            <g data-bone="arm" data-pivot="60 40">
              <g data-skin="b"><rect x="70" y="10" width="20" height="10" fill="#00f"/></g>
            </g>)",
                                              "viewBox='0 0 100 100' data-origin='50 90' data-units='5' "
                                              "data-clips='walk' data-skins='a b'"));
        Write("art/Icons/sheet.svg", Svg(R"(<defs><rect id="half" width="40" height="10"/></defs>
            <symbol id="flag" viewBox="0 0 40 20" data-border="1 2 3 4" data-pivot="10 5" data-resolution="2">
              <use href="#half" fill="@red:0.5"/><use href="#half" y="10" fill="#00f"/>
            </symbol>
            <symbol id="crab" viewBox="0 0 64 64" data-figure="Figures/Crab"/>)"));
        // An object's path names an archive of its own, here Battle/Crab.template, while the
        // archive attribute puts Flag into Icons beside the sprites.
        Write("templates/views.xml", R"(<templates>
            <object path="Battle/Crab"><SkeletonAnimation figure="Figures/Crab" clip="idle"/></object>
            <rect archive="Icons" name="Flag"><Image sprite="Icons/flag"/></rect>
            </templates>)");
    }

    void Write(const fs::path& file, std::string_view text) const
    {
        create_directories((Content / file).parent_path());
        WriteFileAtomically(Content / file, text);
    }

    /// Returns the mistakes, one a line.
    std::string Run(std::string_view cache = "cache") const
    {
        const Settings settings{{"version", "1.2"}, {"manifestKey", KEY}, {"manifestIv", IV}};
        return fmt::to_string(fmt::join(BuildPackage({Content, {}, Output, Folder.Path() / cache, settings}), "\n"));
    }

    std::set<std::string> OutputFiles() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Output))
            names.insert(entry.path().filename());
        return names;
    }

    /// The colour of a sprite at a fraction of its size, from the bottom left.
    Color Sample(const std::string& archive, const Sprite& sprite, Vector2 fraction) const
    {
        const auto contents = ArchiveContents::Read(Package::Locate(Output, archive));
        const Bitmap page = Bitmap::FromPng(contents.Assets.at(sprite.Atlas->Name).Bytes);
        const glm::ivec2 pixel = sprite.Uv.At(fraction) * Vector2(page.Size);
        // Uv counts from the bottom of the page and the bitmap's rows from the top: in a page 100
        // high, y 0 is row 99.
        return page.At(pixel.x, page.Size.y - 1 - pixel.y);
    }

    const fs::path Content = Folder.Path() / "content";
    const fs::path Output = Folder.Path() / "package";
    // Made from Output, so it must stay declared after it.
    Package Built{Output};
};

TEST_F(ContentBuild, ManifestListsEveryArchiveThatOneLeadsTo)
{
    ASSERT_EQ(Run(), "");
    Velkor::ABSystem::ABManifest manifest;
    ASSERT_TRUE(
        manifest.ParseFromString(Velkor::Utils::AESUtil::Decrypt(ReadFile(Output / "manifest-1-2.byte"), KEY, IV)));

    std::map<std::string, std::vector<std::string>> dependencies;
    for (const auto& item : manifest.list())
    {
        dependencies[item.name()].assign(item.dependencies().begin(), item.dependencies().end());
        EXPECT_EQ(fs::file_size(Output / item.filename()), static_cast<uintmax_t>(item.size()));
    }
    // The template names only the figure; Clips follows from the figure's data-clips. Icons does
    // not need Figures, as its crab was drawn into the page by the build.
    EXPECT_THAT(dependencies, IsSupersetOf({Pair("Battle/Crab.template", std::vector<std::string>{"Clips", "Figures"}),
                                            Pair("Icons", std::vector<std::string>{})}));
    EXPECT_FALSE(dependencies.contains("Builtin"));
    EXPECT_TRUE(Built.Open("Battle/Crab.template").Load<Template>("Crab"));
    EXPECT_TRUE(Built.Open("Icons").Load<Template>("Flag"));
}

TEST_F(ContentBuild, SpritesStandUprightWithStraightAlphaAndRepeatedEdges)
{
    ASSERT_EQ(Run(), "");
    const auto flag = Built.Open("Icons").Load<Sprite>("flag");
    EXPECT_EQ(flag->Size, Vector2(40, 20));
    // 10 of 40 from the left is 0.25; 5 of 20 from the top is 0.75 from the bottom.
    EXPECT_EQ(flag->Pivot, Vector2(0.25f, 0.75f));
    // The border 1 2 3 4 is given as left, top, right and bottom, so the minimum is left and
    // bottom.
    EXPECT_EQ(flag->BorderMin, Vector2(1, 4));
    EXPECT_EQ(flag->BorderMax, Vector2(3, 2));
    // Half opacity lowers alpha alone; premultiplied red would read 80 instead of ff.
    EXPECT_EQ(Sample("Icons", *flag, {0.5f, 0.75f}), Color::Parse("#ff000080"));
    EXPECT_EQ(Sample("Icons", *flag, {0.5f, 0.25f}), Color::Parse("#0000ff"));
    // This is 1.2 units left of the sprite and 1 below it, where its edge pixels must be repeated.
    EXPECT_EQ(Sample("Icons", *flag, {-0.03f, -0.05f}), Color::Parse("#0000ff"));

    // The default skin is one wide red bar, which then spans the box.
    const auto crab = Built.Open("Icons").Load<Sprite>("crab");
    EXPECT_EQ(Sample("Icons", *crab, {0.1f, 0.5f}), Color::Parse("#ff0000"));
    EXPECT_EQ(Sample("Icons", *crab, {0.9f, 0.5f}), Color::Parse("#ff0000"));
    // The bar is twice as wide as high, so without distortion it leaves the upper and lower parts
    // of the square empty.
    EXPECT_EQ(Sample("Icons", *crab, {0.5f, 0.9f}).A, 0);
}

TEST_F(ContentBuild, FiguresAreCutIntoCroppedPiecesAroundTheirOrigin)
{
    ASSERT_EQ(Run(), "");
    const auto crab = Built.Open("Figures").Load<Figure>("Crab");
    // The figure's data-units spreads 5 units over the 100 of the viewBox.
    EXPECT_FLOAT_EQ(crab->WorldScale, 0.05f);
    // From the origin 50 90 the pivot 60 40 lies 10 to the right and 50 up.
    EXPECT_EQ(crab->Bones.at(1).Pivot, Vector2(10, 50));
    ASSERT_THAT(crab->Pieces, SizeIs(2));
    EXPECT_THAT(crab->Pieces[0].Skins, IsEmpty());

    const Figure::Piece& arm = crab->Pieces[1];
    EXPECT_EQ(arm.BoneIndex, 1);
    EXPECT_THAT(arm.Skins, ElementsAre("b"));
    // The blue bar's centre, 80 15, is 30 right of the origin and 75 above it. Its 20 by 10
    // picture has 2 more on each side.
    EXPECT_LT(glm::distance(arm.Center, Vector2(30, 75)), 0.01f);
    EXPECT_LT(glm::distance(arm.Picture->Size, Vector2(24, 14)), 0.01f);
    EXPECT_EQ(Sample("Figures", *arm.Picture, Vector2(0.5f)), Color::Parse("#0000ff"));
}

TEST_F(ContentBuild, SpritesThatOverflowAPageGoToTheNext)
{
    std::string symbols;
    for (const char* colour : {"f00", "0f0", "00f"})
        symbols += fmt::format(
            "<symbol id='{0}' viewBox='0 0 1400 1600'><path d='M0 0h1400v1600H0z' fill='#{0}'/></symbol>", colour);
    Write("art/Large/sheet.svg", Svg(symbols));
    ASSERT_EQ(Run(), "");

    Archive& large = Built.Open("Large");
    // The three do not fit on one page, so the first and last must part; the samples show that
    // each sprite's page and Uv still agree.
    EXPECT_NE(large.Load<Sprite>("f00")->Atlas, large.Load<Sprite>("00f")->Atlas);
    EXPECT_EQ(Sample("Large", *large.Load<Sprite>("0f0"), Vector2(0.5f)), Color::Parse("#00ff00"));
    EXPECT_EQ(Sample("Large", *large.Load<Sprite>("00f"), Vector2(0.5f)), Color::Parse("#0000ff"));
}

TEST_F(ContentBuild, OnlyChangedArchivesGetNewFilesAndTheOldOnesGo)
{
    ASSERT_EQ(Run(), "");
    const auto first = OutputFiles();
    // An empty cache makes the build do everything anew, so equal names show that they do not
    // depend on the cache.
    ASSERT_EQ(Run("another cache"), "");
    EXPECT_EQ(OutputFiles(), first);

    Write("palette.xml", "<palette><colour name='red' value='#ee0000'/></palette>");
    ASSERT_EQ(Run(), "");
    std::vector<std::string> gone;
    std::ranges::set_difference(first, OutputFiles(), std::back_inserter(gone));
    // Only the figure and the two sprites use red, so just these two archives change. The equal
    // count means that new files have taken the place of the removed ones.
    EXPECT_THAT(gone, ElementsAre(StartsWith("Figures"), StartsWith("Icons")));
    EXPECT_EQ(OutputFiles().size(), first.size());
}

TEST_F(ContentBuild, MistakesNameTheirFileAndLine)
{
    const struct
    {
        std::string file, text, message;
    } cases[] = {
        {"templates/A.xml", "<rect>\n<Imag/></rect>", "no component <Imag>"},
        {"templates/A.xml", "<rect>\n<Image sprit=''/></rect>", "no attribute \"sprit\""},
        {"templates/A.xml", "<rect>\n<Image sprite='Icons/none'/></rect>", "\"Icons/none\""},
        {"templates/A.xml", "<rect>\n<Image color='@rad'/></rect>", "no colour @rad"},
        {"templates/A.xml", "<rect>\n<SkeletonGraphic figure='Figures/Crab' clip='run'/></rect>", "run"},
        {"templates/A.xml", "<rect archive='Builtin'>\n<Image sprite='Icons/flag'/></rect>", "built-in"},
        {"templates/A.xml", "<templates>\n<object/></templates>", "needs a path"},
        {"templates/A.xml", "<templates>\n<object path='Battle/Crab'/></templates>", "also defined"},
        {"kit/a.xml", "<kit>\n<part name='Image'/></kit>", "name of a component"},
        {"art/A/a.svg", Svg("\n<symbol id='a'/>"), "viewBox"},
        {"art/A/a.svg", Svg("\n<symbol id='a' viewBox='0 0 1 1' data-bordr='1'/>"), "data-bordr"},
        {"art/A/a.svg", Svg("\n<symbol id='a' viewBox='0 0 1 1' fill='url(#b)'/>"), "id \"b\""},
        {"art/A/a.svg", Svg("\n<symbol id='a' viewBox='0 0 10 4100'/>"), "data-resolution"},
        {"art/A/a.svg", Svg("\n<symbol id='a' viewBox='0 0 9 9' data-figure='Figures/Crab' data-skin='c'/>"), "\"c\""},
        {"figures/A/B.svg", Svg("\n<g data-bone='a' transform='scale(2)'/>", "viewBox='0 0 9 9'"), "transform"},
        {"figures/A/B.svg", "\n" + Svg("", "viewBox='0 0 9 9' data-clips='fly'"), "Clips/fly"},
    };
    for (const auto& c : cases)
    {
        Write(c.file, c.text);
        EXPECT_THAT(Run(), AllOf(HasSubstr("content/" + c.file + ":2"), HasSubstr(c.message))) << c.text;
        fs::remove(Content / c.file);
    }
    // A build with mistakes must not leave even a part of a package behind.
    EXPECT_FALSE(exists(Output));
}
}
}

#include "Engine/Assets/Archive.h"
#include "Engine/Assets/ArchiveContents.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Render/Mipmaps.h"
#include "Engine/Render/Texture.h"
#include "Support/LogCapture.h"
#include "Support/Picture.h"
#include "Support/Subprocess.h"

#include <sys/resource.h>

namespace Testing
{
namespace
{
using namespace Engine;

constexpr Vector2 SCREEN{256, 256};

/// Stripes of every hue, so that any pixel or mipmap out of place shows.
Bitmap Stripes(int side)
{
    Bitmap bitmap{{side, side}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap.Rgba.insert(bitmap.Rgba.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                                   static_cast<uint8_t>((x ^ y) * 3), static_cast<uint8_t>(x + y)});
    return bitmap;
}

Bitmap Drawn(const Texture& texture, const Rect& rect, float scale)
{
    DrawList list(SCREEN);
    list.AddRect(&texture, {}, rect, {{0, 1}, {1, 0}}, {});
    return Picture(list, scale).Pixels();
}

TEST(TextureDecoding, AheadOfTheDrawGivesTheSamePixelsAsAtTheDraw)
{
    const std::string png = Stripes(128).ToPng();
    const struct
    {
        float Scale;
        Rect Shape;
    } cases[] = {
        {0.5f, {{0, 0}, SCREEN}},      // Halved once, and the smaller mipmaps in the column.
        {1, {{0, 0}, SCREEN}},         // Whole.
        {0.5f, {{10, 20}, {50, 40}}},  // Squeezed into the smallest mipmap.
        {1, {{0, 0}, {100, 256}}},     // Squeezed along one side only.
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Scale);
        // Made for another scale, so decoded again when drawn.
        Mipmaps::Expect(c.Scale == 1 ? 0.5f : 1);
        const Texture atDraw(png);
        Mipmaps::Expect(c.Scale);
        const Texture ahead(png);
        const Bitmap expected = Drawn(atDraw, c.Shape, c.Scale);
        EXPECT_EQ(Drawn(ahead, c.Shape, c.Scale).Rgba, expected.Rgba);
    }
}

TEST(TextureDecoding, ADamagedPictureIsReportedWhenItIsDrawn)
{
    LogCapture logged;
    Mipmaps::Expect(1);
    const Texture cutShort(Stripes(64).ToPng().substr(0, 200));
    std::ignore = Drawn(cutShort, {{0, 0}, SCREEN}, 1);
    EXPECT_THAT(logged.Errors(), testing::HasSubstr("Damaged picture"));
}

/// Where the system refuses threads, pictures are made all the same and decoded when they are first drawn.
TEST(TextureDecoding, APictureNeedsNoThreadToBeMade)
{
    const std::string png = Stripes(64).ToPng();
    RunUnprivileged({}, [&] {
        // The graphics driver's threads start before the limit.
        const Texture atDraw(png);
        const Bitmap expected = Drawn(atDraw, {{0, 0}, SCREEN}, 1);
        const rlimit none{};
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);

        Mipmaps::Expect(1);
        ArchiveContents contents{"Art", {}, {}};
        contents.Assets.emplace("picture", AssetRecord{AssetKind::TEXTURE, {}, png});
        const auto archive = Archive::Open(contents);
        EXPECT_EQ(Drawn(*archive->Load<Texture>("picture"), {{0, 0}, SCREEN}, 1).Rgba, expected.Rgba);
    });
}

/// Archives opened and let go of at once leave their pictures to the workers, which must not outlive what they read.
TEST(TextureDecoding, ArchivesComeAndGoWhilePicturesAreDecoded)
{
    constexpr int ROUNDS = 40;
    constexpr int PICTURES = 6;
    Mipmaps::Expect(0.5f);
    ArchiveContents contents{"Art", {}, {}};
    for (int i = 0; i < PICTURES; ++i)
        contents.Assets.emplace(fmt::format("picture{}", i),
                                AssetRecord{AssetKind::TEXTURE, {}, Stripes(256 + 8 * i).ToPng()});

    for (int round = 0; round < ROUNDS; ++round)
    {
        const auto archive = Archive::Open(contents);
        if (round % 4 == 0)
            std::ignore = Drawn(*archive->Load<Texture>("picture1"), {{0, 0}, SCREEN}, 0.5f);
        if (round % 3 == 0)
            Archive::ReleaseUnused();
    }

    const auto archive = Archive::Open(contents);
    Mipmaps::Expect(1);
    const Texture atDraw(contents.Assets.at("picture3").Bytes);
    EXPECT_EQ(Drawn(*archive->Load<Texture>("picture3"), {{0, 0}, SCREEN}, 0.5f).Rgba,
              Drawn(atDraw, {{0, 0}, SCREEN}, 0.5f).Rgba);
}
}
}

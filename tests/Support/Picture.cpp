/*
 * Draws a DrawList offscreen, reads the pixels back into a bitmap, and lets a test look up colours
 * by screen point or write the picture as a PNG. The sprite helpers go the other way and turn
 * colours or bitmaps into atlases to draw.
 */
#include "Support/Picture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Offscreen.h"
#include "Engine/Render/Texture.h"

#include <cstdlib>

namespace Testing
{
using namespace Engine;

namespace
{
constexpr const char* FOLDER_VARIABLE = "SKARVEL_SCREENSHOTS";

DrawList CurrentFrame()
{
    DrawList list;
    Application::Draw(list);
    return list;
}
}

Picture::Picture(float scale) : Picture(CurrentFrame(), scale) {}

// Draw must run before Read, which the order of the members sees to: _drawCalls is declared ahead
// of _bitmap.
Picture::Picture(const DrawList& list, float scale)
    : _scale(scale), _drawCalls(Offscreen::Instance().Draw(list, glm::round(list.ScreenSize() * scale))),
      _bitmap(Offscreen::Instance().Read())
{
}

Color Picture::At(Vector2 point) const
{
    // Rounds down, so at a scale of 0.5 the screen point (101, 41) reads pixel (50, 20).
    const glm::ivec2 pixel = glm::floor(point * _scale);
    return _bitmap.At(pixel.x, pixel.y);
}

void Picture::Save(std::string_view name) const
{
    if (!IsWanted())
        return;
    // The name may hold folders of its own, such as en/MailUI, so they are created first.
    const std::filesystem::path file = fmt::format("{}/{}.png", std::getenv(FOLDER_VARIABLE), name);
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, _bitmap.ToPng());
}

bool Picture::IsWanted()
{
    return std::getenv(FOLDER_VARIABLE) != nullptr;
}

AssetPtr<Sprite> PlainSprite(Color color, Vector2 size)
{
    Bitmap pixel{{1, 1}};
    for (const float channel : {color.R, color.G, color.B, color.A})
        pixel.Rgba.push_back(static_cast<uint8_t>(RoundToInt(channel * 255)));
    const auto sprite = SpriteOf(pixel);
    // SpriteOf made it 1 by 1, the size of its bitmap. The single pixel is now stretched over the
    // wanted size.
    sprite->Size = size;
    return sprite;
}

std::shared_ptr<Sprite> SpriteOf(const Bitmap& bitmap)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Atlas = std::make_shared<Texture>(bitmap.ToPng());
    sprite->Uv = {{0, 1}, {1, 0}};
    sprite->Size = bitmap.Size;
    return sprite;
}

testing::Matcher<Color> LooksLike(Color expected)
{
    // The tolerance of 0.02 is about 5 steps of 255.
    const auto channel = [&](const char* name, float Color::*member) {
        return testing::Field(name, member, testing::FloatNear(expected.*member, 0.02f));
    };
    return testing::AllOf(channel("R", &Color::R), channel("G", &Color::G), channel("B", &Color::B));
}
}

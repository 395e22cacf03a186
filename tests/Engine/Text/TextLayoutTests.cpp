/*
 * Checks text from its bytes to its pixels: UTF-8 decoding, line breaking, colour tags, shrinking
 * to fit, font fallback, outlines, alignment, batching and the glyph atlas. The layout tests share
 * a fixture that loads one font into a style, which a test may then change. Box widths are mostly
 * measured from sample text with that same style, so the expected lines do not rest on pixel
 * numbers.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"
#include "Support/EngineTest.h"
#include "Support/Picture.h"

namespace Testing
{
namespace
{
using namespace Engine;
using Lines = std::vector<std::string>;

class Typesetting : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Style.Typeface = Resources::Load<Font>("Font");
    }

    [[nodiscard]] float WidthOf(std::string_view text) const { return TextLayout(text, Style).Size().x; }

    [[nodiscard]] Lines LinesOf(std::string_view text, float width = TextLayout::UNBOUNDED) const
    {
        // The height stays unbounded, so the width alone decides the breaks.
        const TextLayout layout(text, Style, {width, TextLayout::UNBOUNDED});
        Lines lines;
        for (int i = 0; i < layout.LineCount(); ++i)
            lines.push_back(layout.LineText(i));
        return lines;
    }

    TextStyle Style;
};

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(DecodeUtf8("aé岛🐟"), U"aé岛🐟");
    EXPECT_EQ(EncodeUtf8(U"aé岛🐟"), "aé岛🐟");
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate, a value past
    // U+10FFFF and a byte that UTF-8 does not use: each becomes a single replacement character,
    // and the "!" behind it survives.
    for (const char* malformed : {"\x80", "\xe5", "\xc0\xaf", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf", "\xff"})
        EXPECT_EQ(DecodeUtf8(std::string(malformed) + "!"), U"\ufffd!");
}

TEST_F(Typesetting, LinesBreakWhereAReaderExpects)
{
    const struct
    {
        const char* Text;
        // The box is exactly as wide as this text, so it tells how much fits on a line.
        const char* AsWideAs;
        Lines Expected;
    } cases[] = {
        {"one two three", "one two three", {"one two three"}},
        {"one two  three", "one two thr", {"one two", "three"}},
        {"one\r\n\ntwo", "one two", {"one", "", "two"}},
        {"ice-cold", "ice-co", {"ice-", "cold"}},
        {"at -20%", "at -20", {"at", "-20%"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"守护你的小岛", "守护你的", {"守护你的", "小岛"}},
        {"守护小岛。好", "守护小岛", {"守护小", "岛。好"}},
        {"获得了（金币）", "获得了（", {"获得了", "（金币）"}},
        {"伤害提高120%", "伤害提高12", {"伤害提高", "120%"}},
    };
    // In "守护小岛。好" four characters fit, but the full stop may not begin a line, so 岛 goes down with
    // it. Likewise an opening bracket does not end a line, a number keeps its sign and percent,
    // and a word wider than the box is split.
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(c.Text, WidthOf(c.AsWideAs)), c.Expected) << c.Text;

    // Where not even one character fits, a line still takes one, so the layout moves on through
    // the text.
    EXPECT_EQ(LinesOf("ab", 0), (Lines{"a", "b"}));

    // A text that marks where its Chinese words end breaks them only there, and the marks take no room.
    const struct
    {
        const char* Text;
        const char* AsWideAs;
        Lines Expected;
    } marked[] = {
        {"拾取\u200b所有\u200b技能，再\u200b试\u200b一次！", "拾取所有技", {"拾取所有", "技能，再试", "一次！"}},
        {"点击\u200b技能，就能\u200b瞄准。", "点击技能，就能瞄", {"点击技能，就能", "瞄准。"}},
        {"发射\u200b火箭", "发射火", {"发射", "火箭"}},
        {"守护\u200b小岛\u200b。好", "守护小岛", {"守护", "小岛。好"}},
        // Marks hold for their own paragraph: the next one breaks as any unmarked text does.
        {"发射\u200b火箭\n守护小岛。好", "守护小岛", {"发射火箭", "守护小", "岛。好"}},
    };
    // In "守护|小岛|。好", with | for the marks, four characters fit. The full stop cannot begin a line
    // and 小岛 cannot be split, so the whole word moves down, despite the mark before the full stop.
    for (const auto& c : marked)
        EXPECT_EQ(LinesOf(c.Text, WidthOf(c.AsWideAs)), c.Expected) << c.Text;
    EXPECT_EQ(WidthOf("发射\u200b火箭"), WidthOf("发射火箭"));
    Style.Wrap = false;
    EXPECT_EQ(LinesOf("one two", 10), Lines{"one two"});
}

TEST_F(Typesetting, OnlyWellFormedTagsDisappear)
{
    for (const char* tagged : {"a<color=#ff0000>b</color>c", "a<color=red>b</color>c"})
        EXPECT_EQ(LinesOf(tagged), Lines{"abc"}) << tagged;
    // An unknown colour, a tag without its end and a bare < stay as text, and so does the closing
    // tag of the one that was refused.
    for (const char* plain : {"1 < 2", "<color=nonsense>x</color>", "<color=#ff0000"})
        EXPECT_EQ(LinesOf(plain), Lines{plain});

    Style.RichText = false;
    EXPECT_EQ(LinesOf("<color=#ff0000>"), Lines{"<color=#ff0000>"});
}

TEST_F(Typesetting, ShrinksRatherThanSplitAWordButNotBelowItsMinimum)
{
    const float width = WidthOf("Lightning");
    Style.MinSize = 20;
    EXPECT_EQ(TextLayout("Lightning", Style, {width, 200}).FontSize(), 40);

    const TextLayout squeezed("Lightning", Style, {width * 0.75f, 200});
    EXPECT_EQ(squeezed.LineCount(), 1);
    // Three quarters of the width allows 40 * 0.75 = 30 at most, and staying above 28 shows that
    // the text shrinks little more than it must.
    EXPECT_THAT(squeezed.FontSize(), testing::AllOf(testing::Gt(28), testing::Le(30)));
    // No size fits a height of 1, so the text stops at MinSize and overflows.
    EXPECT_EQ(TextLayout("Lightning", Style, {width, 1}).FontSize(), 20);
}

TEST_F(Typesetting, ChineseComesFromTheFallbackAndADamagedFontIsAnError)
{
    const Font::Glyph island = Style.Typeface->GlyphOf(U'岛');
    // Index 0 is the glyph fonts show for a missing character, so this proves that 岛 was really
    // found.
    EXPECT_NE(island.Index, 0u);
    EXPECT_NE(island.Face, Style.Typeface->GlyphOf('a').Face);
    EXPECT_THROW(Font("not a font"), Error);
}

TEST_F(Typesetting, AnOutlinedGlyphIsSharpAtAnyScale)
{
    // Across the middle of a capital I lie the outline, the stem and the outline again.
    const TextLayout letter("<color=#ff0000>I</color>", Style);
    for (const float scale : {1.0f, 3.0f, 8.0f})
    {
        DrawList list({400, 400});
        letter.Draw(list, Affine::Place({200, 200}, 0, Vector2(scale)), {}, {}, {5, {0, 0, 1}});
        const Picture picture(list);
        EXPECT_THAT(picture.At({200, 200}), LooksLike({1, 0, 0}));

        float outline = 0;
        int blurred = 0;
        for (int x = 0; x < 400; ++x)
        {
            const Color color = picture.At({x, 200});
            // A partly covered pixel adds its share of blue, so the sum is the outline's width in
            // pixels: two sides of 5, times the scale.
            outline += color.B;
            blurred += color.R + color.B > 0.05f && std::max(color.R, color.B) < 0.95f;
        }
        EXPECT_NEAR(outline / scale, 2 * 5, 0.5f) << "at scale " << scale;
        // The row crosses four edges, into the outline, into the stem and out again, which leaves
        // one blurred pixel for each.
        EXPECT_LE(blurred, 4) << "at scale " << scale;
    }
}

TEST_F(Typesetting, AlignsInItsBox)
{
    Style.Align = Alignment::BottomRight;
    const Rect box{{0, 0}, {500, 300}};
    const Rect bounds = TextLayout("one\nthree", Style).Bounds(box);
    // y grows upwards, so the bottom right corner is Max.x with Min.y.
    EXPECT_EQ(Vector2(bounds.Max.x, bounds.Min.y), Vector2(500, 0));
    EXPECT_FLOAT_EQ(bounds.Width(), WidthOf("three"));
    EXPECT_FLOAT_EQ(bounds.Height(), 2 * 40 * TextLayout::LINE_HEIGHT);
}

TEST_F(Typesetting, TextBetweenSpritesCostsNoDrawCall)
{
    const auto bar = PlainSprite(Color::WHITE);
    DrawList list;
    for (int i = 0; i < 10; ++i)
    {
        const Affine place{.Origin = Vector2(100 + 50 * i)};
        list.AddSprite(*bar, place, {});
        TextLayout("128", Style).Draw(list, place, {}, {}, {4});
    }
    // Sprites and outlined text alternate ten times, so a change of drawing state between them
    // would show as more batches.
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(Typesetting, AFullAtlasStartsAgain)
{
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    char32_t character = U'一';
    // A null cell is the sign that the atlas is full. Waiting for it, rather than counting glyphs,
    // works whatever the shared atlas already holds.
    while (atlas.CellOf(Style.Typeface->GlyphOf(character)))
        ++character;

    EXPECT_TRUE(atlas.ClearIfFull());
    // The character that was refused a cell above now finds room.
    EXPECT_NE(atlas.CellOf(Style.Typeface->GlyphOf(character)), nullptr);
    EXPECT_FALSE(atlas.ClearIfFull());
}
}
}

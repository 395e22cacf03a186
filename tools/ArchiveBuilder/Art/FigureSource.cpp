/*
 * Cuts a figure's SVG into pieces that can move, change with the skin or glow separately. The
 * constructor walks the drawing once: `Cut` gathers shapes into pieces, and `Enter` works out what
 * a marked group changes for everything inside it. The other methods only read the result.
 * `Pictures` and `Describe` number the pieces alike, and the caller hands the boxes left after
 * cropping from the one to the other.
 */
#include "ArchiveBuilder/Art/FigureSource.h"

#include "Engine/Scene/Fields.h"

namespace ArchiveBuilder
{
namespace
{
// The share of the view box added on each side. A view box 0 0 100 200 gives a canvas from (-25,
// -50) to (125, 250).
constexpr float OVERHANG = 0.25f;

bool IsMarked(pugi::xml_node node)
{
    return node.attribute("data-bone") || node.attribute("data-skin") || node.attribute("data-glow");
}

// Text between elements and comments are passed over too, as they are not elements.
bool IsDrawn(pugi::xml_node node)
{
    static const auto UNDRAWN =
        Words("defs style symbol title desc linearGradient radialGradient clipPath mask filter");
    return node.type() == pugi::node_element && std::ranges::find(UNDRAWN, node.name()) == UNDRAWN.end();
}

bool Holds(const std::vector<std::string_view>& skins, std::string_view skin)
{
    return std::ranges::find(skins, skin) != skins.end();
}
}

// The members are set in the order of their declaration, and each relies on those before it. The
// skins are views of text that belongs to `_svg`.
FigureSource::FigureSource(const SourceFile& file, const Palette& palette)
    : _svg(file, palette), _viewBox(_svg.ViewBox(_svg.Root())), _canvas{glm::floor(_viewBox.At(Vector2(-OVERHANG))),
                                                                        glm::ceil(_viewBox.At(Vector2(1 + OVERHANG)))},
      _origin(_svg.Point(_svg.Root(), "data-origin", _viewBox.Center())),
      _skins(Words(_svg.Root().attribute("data-skins").value()))
{
    _svg.CheckDataAttributes(_svg.Root(), "data-origin data-units data-clips data-skins data-resolution");
    // Bone 0 is the root, which has neither parent nor pivot. Shapes outside any bone group belong
    // to it, since `Piece::Bone` starts at 0.
    _bones.push_back({"bone", {{"name", "root"}}, {}, _svg.SourceOf(_svg.Root())});
    Cut(_svg.Root(), {.Skins = _skins});
}

// Neighbouring shapes with the same look share a piece. Shapes A and B, a bone group, then shape C
// give one piece of A and B, the pieces of the group, and another of C: joining C to the first
// would draw it behind the group.
void FigureSource::Cut(pugi::xml_node group, const Piece& look)
{
    bool isInRun = false;
    for (const pugi::xml_node node : group)
    {
        if (!IsDrawn(node))
            continue;
        _svg.CheckDataAttributes(node, "data-bone data-pivot data-skin data-glow");
        // A plain group is entered only if something inside it is marked. Otherwise it is kept
        // whole as one shape, and may then have a transform.
        if (IsMarked(node) || node.find_node(IsMarked))
        {
            _svg.Blame(node, [&] { Cut(node, Enter(node, look)); });
            // The last piece may now belong to the group just left, so the next shape has to begin
            // a new one.
            isInRun = false;
            continue;
        }
        // A piece is made only when there is a shape to put in it, so `Shapes[0]` exists in each
        // of them.
        if (!std::exchange(isInRun, true))
            _pieces.push_back(look);
        _pieces.back().Shapes.push_back(node);
    }
}

// `look` comes by value: the changes reach what is inside the group and not its neighbours.
FigureSource::Piece FigureSource::Enter(pugi::xml_node group, Piece look)
{
    if (group.name() != std::string_view("g") || group.attribute("transform"))
        throw Error("Bones, skins and glows are groups, with no transform on them or around them");

    if (const pugi::xml_attribute name = group.attribute("data-bone"))
    {
        // The parent is the index of the enclosing bone, read before `look.Bone` moves on, so a
        // bone always comes after its parent. The pivot is relative to the figure's origin, not to
        // the parent.
        _bones.push_back({"bone",
                          {{"name", name.value()},
                           {"parent", std::to_string(look.Bone)},
                           {"pivot", InFigureSpace(_svg.Point(group, "data-pivot", _origin))}},
                          {},
                          _svg.SourceOf(group)});
        look.Bone = static_cast<int>(_bones.size()) - 1;
    }
    if (const pugi::xml_attribute only = group.attribute("data-skin"))
    {
        const auto skins = Words(only.value());
        for (const std::string_view skin : skins)
            if (!Holds(_skins, skin))
                throw Error("\"{}\" is not among the figure's data-skins", skin);
        // Nested groups narrow the choice: "blue gold" inside "red blue" leaves "blue". Erasing
        // keeps the order of the figure's data-skins, which the comparison in `Describe` relies
        // on.
        std::erase_if(look.Skins, [&](std::string_view skin) { return !Holds(skins, skin); });
        if (look.Skins.empty())
            throw Error("This group is in no skin");
    }
    // Inherited unless the group states it, so data-glow="false" ends the glow of a group around
    // it.
    look.Glow = group.attribute("data-glow").as_bool(look.Glow);
    return look;
}

// Moves the origin to zero and turns y upwards. With the origin at (50, 100), the point (60, 70)
// becomes "10 30".
std::string FigureSource::InFigureSpace(Vector2 point) const
{
    return fmt::format("{} {}", point.x - _origin.x, _origin.y - point.y);
}

std::vector<Picture> FigureSource::Pictures() const
{
    std::vector<Picture> pictures;
    // All pieces are drawn on the same canvas, so the box left after cropping still tells where a
    // piece belongs in the figure.
    for (const Piece& piece : _pieces)
        pictures.push_back({.Svg = _svg.Extract(piece.Shapes, _canvas),
                            .Box = _canvas,
                            .Resolution = _svg.Resolution(_svg.Root()),
                            .Crop = true,
                            .Source = _svg.SourceOf(piece.Shapes[0])});
    return pictures;
}

std::string FigureSource::RestPose(std::string_view skin) const
{
    // For a figure without skins, `skin` stays empty and all pieces are taken.
    if (skin.empty() && !_skins.empty())
        skin = _skins[0];
    if (!skin.empty() && !Holds(_skins, skin))
        throw Error("The figure has no skin \"{}\"", skin);

    std::vector<pugi::xml_node> shapes;
    for (const Piece& piece : _pieces)
        if (skin.empty() || Holds(piece.Skins, skin))
            shapes.insert(shapes.end(), piece.Shapes.begin(), piece.Shapes.end());
    return _svg.Extract(shapes, _canvas);
}

// `boxes` needs an entry for each piece, in the order of `Pictures`.
Element FigureSource::Describe(std::string_view path, const std::vector<Rect>& boxes) const
{
    const pugi::xml_node root = _svg.Root();
    // The width the figure is to have; by default that of the view box, for a scale of 1. A view
    // box 200 wide with data-units 2 gives 0.01.
    const float units = _svg.Numbers<1>(root, "data-units", {{_viewBox.Width()}})[0];
    std::string clips;
    for (const std::string_view set : Words(root.attribute("data-clips").value()))
        clips += fmt::format("{}{} ", set.find('/') == set.npos ? "Clips/" : "", set);

    Element figure{"figure",
                   {{"scale", fmt::to_string(units / _viewBox.Width())},
                    {"skins", root.attribute("data-skins").value()},
                    {"clips", clips}},
                   _bones,
                   _svg.SourceOf(root)};
    for (size_t i = 0; i < _pieces.size(); ++i)
    {
        const Piece& piece = _pieces[i];
        figure.Children.push_back({"piece",
                                   {{"bone", std::to_string(piece.Bone)},
                                    {"sprite", fmt::format("{}#{}", path, i)},
                                    {"center", InFigureSpace(boxes[i].Center())},
                                    {"skins", piece.Skins == _skins ? "" : fmt::to_string(fmt::join(piece.Skins, " "))},
                                    {"glow", fmt::to_string(piece.Glow)}},
                                   {},
                                   _svg.SourceOf(piece.Shapes[0])});
    }
    return figure;
}
}

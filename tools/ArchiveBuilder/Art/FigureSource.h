#pragma once

#include "ArchiveBuilder/Art/Picture.h"
#include "ArchiveBuilder/Art/SvgFile.h"

namespace ArchiveBuilder
{
/// A figure's SVG file, cut into bones and pieces.
class FigureSource
{
public:
    /// Throws a `ContentError` at any mistake.
    FigureSource(const SourceFile& file, const Palette& palette);

    /// One for each piece, back to front.
    [[nodiscard]] std::vector<Picture> Pictures() const;

    /// A document of the whole figure at rest. An empty `skin` is the first. Throws for an unknown one.
    [[nodiscard]] std::string RestPose(std::string_view skin) const;

    /// What `Engine::Figure` reads. Piece `i` is the sprite "<path>#i", and covers `boxes[i]` of the picture.
    [[nodiscard]] Element Describe(std::string_view path, const std::vector<Rect>& boxes) const;

private:
    struct Piece
    {
        int Bone = 0;
        std::vector<std::string_view> Skins;
        bool Glow = false;
        std::vector<pugi::xml_node> Shapes;
    };

    void Cut(pugi::xml_node group, const Piece& look);
    Piece Enter(pugi::xml_node group, Piece look);
    std::string InFigureSpace(Vector2 point) const;

    SvgFile _svg;
    Rect _viewBox;
    Rect _canvas;  ///< The view box with room around it, since a tail or a crown may stick out.
    Vector2 _origin;
    std::vector<std::string_view> _skins;
    std::vector<Element> _bones;
    std::vector<Piece> _pieces;
};
}

/*
 * Turns the SVG files under "figures" and "art" into sprites, atlas pages and figure descriptions,
 * and adds them to the build. `AddArt` reads the figures first, because a symbol on a sheet may
 * show one at rest, and then groups the files of both folders by archive. `AddArchive` packs the
 * sprites of an archive into one atlas and matches the places it gets back to the sprites by order
 * alone. The maps are filled before the parallel step, which only reads them.
 */
#include "ArchiveBuilder/Art/Atlas.h"
#include "ArchiveBuilder/Art/FigureSource.h"
#include "ArchiveBuilder/Parallel.h"
#include "ArchiveBuilder/Steps.h"

namespace ArchiveBuilder
{
namespace
{
// A picture with what its record needs beyond its pixels. Border and pivot follow different
// conventions, which `SpriteRecord` and `ReadSymbol` reconcile.
struct SpriteSource
{
    std::string Name;
    Picture Drawing;
    Vector2 Pivot{0.5f};            ///< A fraction of the size, from the bottom left.
    std::array<float, 4> Border{};  ///< Left, top, right, bottom.
};

/// What one file brings to its archive.
struct ArtFile
{
    std::vector<SpriteSource> Sprites;
    std::unique_ptr<FigureSource> Figure;  ///< Whose pieces the sprites are, if they are.
};

/// By "<archive>/<file>".
using ArtFiles = std::map<std::string, ArtFile, std::less<>>;

std::string Text(Vector2 vector)
{
    return fmt::format("{} {}", vector.x, vector.y);
}

// Sprites are named by stem and position, as "cat#0" and "cat#1". `FigureSource::Describe` refers
// to its pieces by the same numbers, so the order of `Pictures` must be kept here.
ArtFile ReadFigure(const SourceFile& file, const Palette& palette)
{
    ArtFile art{.Figure = std::make_unique<FigureSource>(file, palette)};
    for (Picture& piece : art.Figure->Pictures())
        art.Sprites.push_back({fmt::format("{}#{}", file.Path.stem().string(), art.Sprites.size()), std::move(piece)});
    return art;
}

SpriteSource ReadSymbol(const SvgFile& sheet, pugi::xml_node symbol, const ArtFiles& figures)
{
    sheet.CheckDataAttributes(symbol, "data-border data-pivot data-resolution data-figure data-skin");
    const Rect box = sheet.ViewBox(symbol);
    // The default, the centre of the box, gives 0.5 both ways. The fraction is still measured
    // downwards, as in SVG, so y is turned over below: in the box 0 0 100 50, the point 50 40
    // gives (0.5, 0.8) and is stored as (0.5, 0.2).
    const Vector2 pivot = (sheet.Point(symbol, "data-pivot", box.Center()) - box.Min) / box.Size();
    SpriteSource sprite{symbol.attribute("id").value(),
                        {.Svg = sheet.Extract({symbol.begin(), symbol.end()}, box),
                         .Box = box,
                         .Resolution = sheet.Resolution(symbol),
                         .Source = sheet.SourceOf(symbol)},
                        {pivot.x, 1 - pivot.y},
                        sheet.Numbers<4>(symbol, "data-border", std::array<float, 4>{})};

    if (const pugi::xml_attribute name = symbol.attribute("data-figure"))
    {
        const auto figure = figures.find(name.value());
        // An entry without a `Figure` is one that `ReadFolder` made but whose file was not read
        // successfully, so it counts as absent.
        if (figure == figures.end() || !figure->second.Figure)
            throw Error("There is no figure \"{}\"", name.value());
        // Without a data-skin the value is empty, for which `RestPose` takes the figure's first
        // skin.
        sprite.Drawing.Overlay = figure->second.Figure->RestPose(symbol.attribute("data-skin").value());
    }
    return sprite;
}

ArtFile ReadSheet(const SourceFile& file, Build& build, const ArtFiles& figures)
{
    const SvgFile sheet(file, build.Colours);
    ArtFile art;
    for (const pugi::xml_node symbol : sheet.Root().children("symbol"))
        build.Attempt(sheet.SourceOf(symbol), [&] { art.Sprites.push_back(ReadSymbol(sheet, symbol, figures)); });
    return art;
}

ArtFiles ReadFolder(Build& build, std::string_view folder, const std::function<ArtFile(const SourceFile&)>& read)
{
    const std::vector<SourceFile> files = build.FilesWithBase(folder, ".svg");
    ArtFiles art;
    // Makes an entry for each file up front, so that the reads below look entries up and never
    // change the shape of the map. Each read then writes to its own entry, and a file that fails
    // leaves an empty one.
    for (const SourceFile& file : files)
        art[file.Name];
    build.ForEach(files, [&](const SourceFile& file) {
        if (file.Name.find('/') == file.Name.npos)
            throw Error("A picture belongs in the folder of its archive");
        art.at(file.Name) = read(file);
    });
    return art;
}

AssetRecord SpriteRecord(const SpriteSource& sprite, const Atlas::Place& place, const std::string& archive)
{
    const auto [left, top, right, bottom] = sprite.Border;
    return {AssetKind::SPRITE,
            {"sprite",
             {{"atlas", fmt::format("{}/#{}", archive, place.Page)},
              {"uvMin", Text({place.Uv.Min.x, place.Uv.Max.y})},
              {"uvMax", Text({place.Uv.Max.x, place.Uv.Min.y})},
              {"size", Text(place.Box.Size())},
              {"pivot", Text(sprite.Pivot)},
              {"borderMin", Text({left, bottom})},
              {"borderMax", Text({right, top})}},
             {},
             sprite.Drawing.Source}};
}

void AddArchive(Build& build, const std::string& archive, const std::vector<const ArtFiles::value_type*>& files)
{
    // The loops here and the ones that add the records must visit the sprites in the same order,
    // since `atlas.Places` has one place for each picture and carries no name.
    std::vector<Picture> pictures;
    for (const auto* file : files)
        for (const SpriteSource& sprite : file->second.Sprites)
            pictures.push_back(sprite.Drawing);

    Atlas atlas = Atlas::Pack(pictures, build.Results);
    for (size_t i = 0; i < atlas.Pages.size(); ++i)
        build.Add(archive, fmt::format("#{}", i), {AssetKind::TEXTURE, {.Source = archive}, std::move(atlas.Pages[i])});

    auto place = atlas.Places.begin();
    for (const auto* file : files)
    {
        const auto& [path, art] = *file;
        std::vector<Rect> boxes;
        for (const SpriteSource& sprite : art.Sprites)
        {
            boxes.push_back(place->Box);
            build.Add(archive, sprite.Name, SpriteRecord(sprite, *place++, archive));
        }
        // The description needs the boxes left after cropping, so it can only be made once the
        // atlas is packed. The `substr` takes "<archive>/" off the path.
        if (art.Figure)
            build.Add(archive, path.substr(archive.size() + 1), {AssetKind::FIGURE, art.Figure->Describe(path, boxes)});
    }
}
}

void AddArt(Build& build)
{
    const ArtFiles figures =
        ReadFolder(build, "figures", [&](const SourceFile& file) { return ReadFigure(file, build.Colours); });
    const ArtFiles sheets =
        ReadFolder(build, "art", [&](const SourceFile& file) { return ReadSheet(file, build, figures); });

    // A figure "a/cat" and a sheet "a/icons" both go to archive "a" and share its atlas, figures
    // first. The pointers lead into `figures` and `sheets`, which must outlive this map.
    std::map<std::string, std::vector<const ArtFiles::value_type*>> byArchive;
    for (const ArtFiles* kind : {&figures, &sheets})
        for (const auto& file : *kind)
            byArchive[file.first.substr(0, file.first.rfind('/'))].push_back(&file);

    ParallelFor(byArchive.size(), [&](size_t i) {
        const auto& archive = *std::next(byArchive.begin(), static_cast<ptrdiff_t>(i));
        build.Attempt(archive.first, [&] { AddArchive(build, archive.first, archive.second); });
    });
}
}

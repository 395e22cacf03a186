/*
 * Packs pictures into atlas pages and says where each one went. `Atlas::Pack` asks the cache for
 * the finished atlas, and only when it must be made does `PackAfresh` rasterise the pictures,
 * arrange their cells in blocks, draw the pages and zip the result. `Arrange` writes the page and
 * corner into the cells themselves, so it has to run after the rasterising, which fixes their
 * sizes, and before the drawing. The cells stay in the order of the pictures throughout, and so do
 * the places.
 */
#include "ArchiveBuilder/Art/Atlas.h"

#include "ArchiveBuilder/Art/Raster.h"
#include "ArchiveBuilder/Common.h"
#include "ArchiveBuilder/Parallel.h"
#include "Engine/Assets/Zip.h"

namespace ArchiveBuilder
{
namespace
{
// These names go with the requests to the cache. A change to how pictures are drawn or to the
// layout of `Raster`'s header calls for a new picture step, and a change to the packing or to
// `Atlas::Place` for a new atlas step, or old results would be read as new ones.
constexpr const char* PICTURE_STEP = "picture-2";
constexpr const char* ATLAS_STEP = "atlas-2";

// Each picture has a cell of whole blocks, and its edge pixels are repeated to fill it. So neither filtering nor the
// first three mipmaps mix it with a neighbour.
constexpr int BLOCK = 8;
constexpr int PADDING = 4;
constexpr glm::ivec2 MAX_BLOCKS{Atlas::MAX_PAGE_SIZE.x / BLOCK, Atlas::MAX_PAGE_SIZE.y / BLOCK};

struct Cell
{
    Raster Pixels{{0, 0}};
    size_t Page = 0;
    glm::ivec2 Corner{0};  ///< In blocks.

    // Rounds up to whole blocks after adding the padding on both sides. A side of 24 pixels needs
    // 32 and takes 4 blocks; one of 25 takes 5.
    [[nodiscard]] glm::ivec2 Blocks() const { return (Pixels.Size + 2 * PADDING + BLOCK - 1) / BLOCK; }
};

/// Fills a page from the top, putting each cell as high as it can go.
class Skyline
{
public:
    explicit Skyline(int width) : _depths(width) {}

    // Returns false, and changes nothing, when the cell does not fit below what is already there.
    bool Place(Cell& cell)
    {
        const glm::ivec2 size = cell.Blocks();
        glm::ivec2 best(0, MAX_BLOCKS.y);
        for (int x = 0; x + size.x <= std::ssize(_depths); ++x)
            if (x == 0 || _depths[x] < _depths[x - 1])
                if (const int y = *std::max_element(&_depths[x], &_depths[x] + size.x); y < best.y)
                    best = {x, y};
        if (best.y + size.y > MAX_BLOCKS.y)
            return false;

        // Gaps under the cell are given up, since a column remembers only its lowest filled block.
        std::fill_n(&_depths[best.x], size.x, best.y + size.y);
        cell.Corner = best;
        Used = glm::max(Used, best + size);
        return true;
    }

    glm::ivec2 Used{0};

private:
    std::vector<int> _depths;
};

/// Gives each cell its place, tallest first, and returns the pages' sizes in pixels.
std::vector<glm::ivec2> Arrange(std::vector<Cell*> waiting)
{
    // The sort is stable, so cells of equal height keep the order of the pictures and the same
    // input gives the same pages.
    std::ranges::stable_sort(waiting, std::greater(), [](const Cell* cell) { return cell->Blocks().y; });
    std::vector<glm::ivec2> pages;
    while (!waiting.empty())
    {
        // Half as wide again as a square would be, which leaves room for the gaps.
        int area = 0;
        int widest = 0;
        for (const Cell* cell : waiting)
        {
            area += cell->Blocks().x * cell->Blocks().y;
            widest = std::max(widest, cell->Blocks().x);
        }
        // `Rasterise` has refused cells larger than a page, so `widest` never exceeds the upper
        // limit, as `clamp` requires. It also means that the first cell always fits an empty
        // skyline, so each round places something and the loop ends.
        Skyline skyline(std::clamp(RoundToInt(std::sqrt(static_cast<float>(area)) * 1.5f), widest, MAX_BLOCKS.x));

        // Takes the whole list, so that `waiting` can collect the cells left for the next page.
        // Their `Page` is set again in that round.
        for (Cell* cell : std::exchange(waiting, {}))
        {
            cell->Page = pages.size();
            if (!skyline.Place(*cell))
                waiting.push_back(cell);
        }
        pages.push_back(skyline.Used * BLOCK);
    }
    return pages;
}

// Fills the whole cell, padding included. A picture 5 pixels wide has a cell of 16: its first
// pixel 4 times, the 5 pixels, then its last pixel 7 times. Rows are repeated likewise by
// clamping.
void CopyInto(Raster& page, const Cell& cell)
{
    const Raster& picture = cell.Pixels;
    const glm::ivec2 corner = cell.Corner * BLOCK;
    const glm::ivec2 size = cell.Blocks() * BLOCK;
    for (int y = 0; y < size.y; ++y)
    {
        const uint32_t* from = picture.Row(std::clamp(y - PADDING, 0, picture.Size.y - 1));
        uint32_t* to = page.Row(corner.y + y) + corner.x;
        uint32_t* end = std::copy_n(from, picture.Size.x, std::fill_n(to, PADDING, from[0]));
        std::fill(end, to + size.x, from[picture.Size.x - 1]);
    }
}

Cell Rasterise(const Picture& picture, const Cache& cache)
{
    Cell cell;
    // Ties an error in drawing, or the one about the size, to the place the picture came from.
    Element{.Source = picture.Source}.Blame([&] {
        cell.Pixels = Raster::Deserialise(
            cache.Get(PICTURE_STEP, picture.Key(), [&] { return Raster::Draw(picture).Serialise(); }));
        if (cell.Blocks().x > MAX_BLOCKS.x || cell.Blocks().y > MAX_BLOCKS.y)
            throw Error("{} x {} pixels fit no atlas page; lower its data-resolution", cell.Pixels.Size.x,
                        cell.Pixels.Size.y);
    });
    return cell;
}

/// A zip of the pages, by number, and of the places.
std::string PackAfresh(const std::vector<Picture>& pictures, const Cache& cache)
{
    std::vector<Cell> cells(pictures.size());
    ParallelFor(cells.size(), [&](size_t i) { cells[i] = Rasterise(pictures[i], cache); });

    std::vector<Cell*> waiting;
    // `cells` must not grow from here on, as `Arrange` works through these pointers.
    for (Cell& cell : cells)
        waiting.push_back(&cell);
    const std::vector<glm::ivec2> sizes = Arrange(waiting);

    std::vector<std::string> pages(sizes.size());
    ParallelFor(pages.size(), [&](size_t i) {
        Raster page(sizes[i]);
        for (const Cell& cell : cells)
            if (cell.Page == i)
                CopyInto(page, cell);
        pages[i] = page.ToPng();
    });

    std::vector<Atlas::Place> places;
    for (const Cell& cell : cells)
    {
        // The picture itself begins inside the padding. At block (2, 0) a picture of 24 x 24
        // begins at pixel (20, 4), so on a page of 64 x 32 its Uv runs from (0.3125, 0.125) to
        // (0.6875, 0.875).
        const Vector2 corner = cell.Corner * BLOCK + PADDING;
        const Vector2 page = sizes[cell.Page];
        places.push_back({static_cast<int>(cell.Page),
                          {corner / page, (corner + Vector2(cell.Pixels.Size)) / page},
                          cell.Pixels.Box});
    }

    // The entries are views into `places` and `pages`, which have to stay untouched until `Zip`
    // returns.
    std::map<std::string, std::string_view> entries;
    entries["places"] = {reinterpret_cast<const char*>(places.data()), places.size() * sizeof(Atlas::Place)};
    for (size_t i = 0; i < pages.size(); ++i)
        entries[std::to_string(i)] = pages[i];
    return Zip(entries);
}
}

Atlas Atlas::Pack(const std::vector<Picture>& pictures, const Cache& cache)
{
    // The order of the keys matters as well as their values, because places are found by position.
    // Including the picture step makes the atlas anew when that step changes.
    std::string keys = PICTURE_STEP;
    for (const Picture& picture : pictures)
        keys += picture.Key();
    auto entries = Unzip(cache.Get(ATLAS_STEP, keys, [&] { return PackAfresh(pictures, cache); }));

    Atlas atlas;
    atlas.Places.resize(pictures.size());
    entries.at("places").copy(reinterpret_cast<char*>(atlas.Places.data()), pictures.size() * sizeof(Place));
    // One entry is "places"; the others are the pages, numbered from 0.
    for (size_t i = 0; i + 1 < entries.size(); ++i)
        atlas.Pages.push_back(std::move(entries.at(std::to_string(i))));
    return atlas;
}
}

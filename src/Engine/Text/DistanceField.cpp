#include "Engine/Text/DistanceField.h"

namespace Engine
{
namespace
{
constexpr float FAR = 1e4f;

/// The nearest point of the edge that a pixel knows of.
struct Nearest
{
    float X = FAR, Y = FAR;
    float SquaredDistance = FAR * FAR;
};

/// A partly covered pixel holds a piece of the edge: along the slope of the coverage, as far off as it is from half.
std::vector<Nearest> FindEdge(const uint8_t* coverage, int width, int height)
{
    std::vector<Nearest> nearest(static_cast<size_t>(width) * height);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
        {
            const uint8_t* at = coverage + y * width + x;
            const bool bordersNothing = at[-1] == 0 || at[1] == 0 || at[-width] == 0 || at[width] == 0;
            if (*at == 0 || (*at == 255 && !bordersNothing))
                continue;

            const float depth = *at / 255.0f - 0.5f;
            const Vector3 inwards = Normalized({at[1] - at[-1], at[width] - at[-width], 0});
            nearest[y * width + x] = {x - inwards.x * depth, y - inwards.y * depth, depth * depth};
        }
    return nearest;
}

/// Passes each nearest point on to the pixels that follow in reading order, or against it when `step` is -1.
void Sweep(Nearest* nearest, int width, int height, int step)
{
    const int neighbours[] = {-step, -step * (width - 1), -step * width, -step * (width + 1)};
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step)
        for (int x = step > 0 ? 1 : width - 2; x > 0 && x < width - 1; x += step)
        {
            Nearest* const own = nearest + y * width + x;
            for (const int offset : neighbours)
            {
                const Nearest& other = own[offset];
                const float squared = (other.X - x) * (other.X - x) + (other.Y - y) * (other.Y - y);
                if (squared < own->SquaredDistance)
                    *own = {other.X, other.Y, squared};
            }
        }
}
}

std::vector<float> SignedDistances(std::span<const uint8_t> coverage, glm::ivec2 size)
{
    std::vector<Nearest> nearest = FindEdge(coverage.data(), size.x, size.y);
    for (const int step : {1, -1, 1})
        Sweep(nearest.data(), size.x, size.y, step);

    std::vector<float> distances(nearest.size());
    for (size_t i = 0; i < distances.size(); ++i)
        distances[i] = std::sqrt(nearest[i].SquaredDistance) * (coverage[i] > 127 ? 1.0f : -1.0f);
    return distances;
}
}

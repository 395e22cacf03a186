#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

inline constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180;
inline constexpr float RAD_TO_DEG = 180 / std::numbers::pi_v<float>;

[[nodiscard]] constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Halves round to even.
[[nodiscard]] inline int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}

/// The same angle in [0, 360).
[[nodiscard]] inline float WrapDegrees(float degrees)
{
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

/// The unit vector, or zero for a vector too short to have a direction.
[[nodiscard]] inline Vector3 Normalized(const Vector3& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

/// The unsigned angle in degrees; 0 when either vector is zero.
[[nodiscard]] inline float AngleBetween(const Vector3& a, const Vector3& b)
{
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

/// The unit vector at `degrees`, counter-clockwise from the x axis.
[[nodiscard]] inline Vector2 Direction(float degrees)
{
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

struct Rect
{
    Vector2 Min{0};
    Vector2 Max{0};

    [[nodiscard]] Vector2 Size() const { return Max - Min; }
    [[nodiscard]] float Width() const { return Max.x - Min.x; }
    [[nodiscard]] float Height() const { return Max.y - Min.y; }
    [[nodiscard]] Vector2 Center() const { return (Min + Max) * 0.5f; }

    /// The point at a fraction of the width and height.
    [[nodiscard]] Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }

    [[nodiscard]] bool Contains(Vector2 point) const
    {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    [[nodiscard]] Rect Intersection(const Rect& other) const
    {
        const Vector2 min = glm::max(Min, other.Min);
        return {min, glm::max(min, glm::min(Max, other.Max))};
    }

    [[nodiscard]] Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the two axes and the origin go.
struct Affine
{
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin{0};

    /// Scales, then turns, then moves.
    [[nodiscard]] static Affine Place(Vector2 position, float degrees, Vector2 scale)
    {
        const Vector2 axis = degrees == 0 ? Vector2(1, 0) : Direction(degrees);
        return {axis * scale.x, Vector2(-axis.y, axis.x) * scale.y, position};
    }

    [[nodiscard]] Vector2 Vector(Vector2 vector) const { return X * vector.x + Y * vector.y; }
    [[nodiscard]] Vector2 Point(Vector2 point) const { return Vector(point) + Origin; }
    [[nodiscard]] float Determinant() const { return X.x * Y.y - Y.x * X.y; }

    /// The upright rectangle around `rect` once it is placed.
    [[nodiscard]] Rect Bounds(const Rect& rect) const
    {
        const Vector2 center = Point(rect.Center());
        const Vector2 half = (glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height()) * 0.5f;
        return {center - half, center + half};
    }

    /// A placement of no area has no inverse; everything then maps to the origin.
    [[nodiscard]] Affine Inverse() const
    {
        const float determinant = Determinant();
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vector2(Y.y, -X.y) * factor, Vector2(-Y.x, X.x) * factor};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    [[nodiscard]] Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)};
    }
};
}

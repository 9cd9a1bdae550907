#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees, and Euler angles turn about z,
/// then x, then y.
namespace Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Its constructor takes w first; the default is no rotation.
using Matrix4 = glm::mat4;     ///< Column-major; the default is the identity.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
    std::string ToString() const;
};

/// A colour with 8 bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel and rounds it to the nearest step, halves to even.
    static Color32 From(Color color);
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The minimum edges are inside, the maximum edges are not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// Unlike `std::clamp`, defined for crossed bounds (`min` is tested first) and for NaN, which gives `min`.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return !(value >= min) ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// Truncates toward zero; saturates where a cast would be undefined, and gives 0 for NaN.
constexpr int ToInt(double value) {
    return value != value ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}
/// Rounds halves to even.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// `value` wrapped into [0, length); 0 for a length that is not positive.
float Repeat(float value, float length);

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    float sum = 0;
    for (int i = 0; i < N; ++i) sum += a[i] * b[i];
    return sum;
}
template <int N>
float SquaredLength(const glm::vec<N, float>& v) {
    return Dot(v, v);
}
template <int N>
float Length(const glm::vec<N, float>& v) {
    return std::sqrt(Dot(v, v));
}
/// Zero for a vector no longer than 1e-5.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float max) {
    return SquaredLength(v) > max * max ? Normalized(v) * max : v;
}
/// The squared distance is below 1e-10.
template <int N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return SquaredLength(a - b) < 1e-10f;
}
/// Divides lane by lane; a lane with a zero divisor becomes 0.
template <int N>
glm::vec<N, float> SafeDivide(glm::vec<N, float> a, const glm::vec<N, float>& b) {
    for (int i = 0; i < N; ++i) a[i] = b[i] != 0 ? a[i] / b[i] : 0;
    return a;
}
Vector3 Cross(const Vector3& a, const Vector3& b);

Quaternion FromEuler(const Vector3& degrees);
/// Each angle lies in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion Inverse(const Quaternion& rotation);
/// The rotation that points z along `forward`, with y as near to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

/// Scales, then rotates, then translates.
Matrix4 Compose(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
/// The zero matrix when there is no inverse.
Matrix4 Inverse(const Matrix4& matrix);
inline Vector3 TransformPoint(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }
inline Vector3 TransformVector(const Matrix4& m, const Vector3& v) { return Vector3(m * Vector4(v, 0)); }

}  // namespace Engine

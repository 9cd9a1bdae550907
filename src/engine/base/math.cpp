/*
 * Colour conversion, wrapping, and the rotation and matrix helpers built on GLM. FromEuler and
 * ToEuler share one turn order, so changing it in one means changing it in the other. Repeat,
 * LookRotation and the matrix Inverse answer degenerate input with a fixed value, and none of the
 * functions keeps state between calls.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/base/format.h"

namespace Engine {

std::string Color::ToString() const { return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a); }

Color32 Color32::From(Color color) {
    // Clamping comes first because a cast from outside 0 to 255 would not fit the byte. 0.5
    // becomes 127.5 and rounds to 128.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

float Repeat(float value, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // For -90 and 360 the floor is -1 and the result 270. A tiny negative value can round up to
    // exactly `length`, which lies outside the range and so becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const double sinX = Clamp(-m[2][1], -1.0, 1.0);
    // Straight up or down, y and z turn about the same axis: the whole turn is given to y.
    const glm::dvec3 radians =
        std::abs(sinX) < 1 - 1e-9
            ? glm::dvec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
            : glm::dvec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    Vector3 degrees(glm::degrees(radians));
    // Rounding must not turn 0 into 359.9999.
    for (int i = 0; i < 3; ++i) degrees[i] = std::abs(degrees[i]) < 1e-4f ? 0 : Repeat(degrees[i], 360);
    return degrees;
}

// The conjugate equals the inverse only for a quaternion of unit length.
Quaternion Inverse(const Quaternion& rotation) { return glm::conjugate(rotation); }

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(Cross(up, z));
    // The cross product vanishes when `up` is parallel to `forward`, so world up is tried next,
    // and the x axis serves when `forward` is vertical too.
    if (x == Vector3(0)) x = Normalized(Cross({0, 1, 0}, z));
    if (x == Vector3(0)) x = {1, 0, 0};
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Matrix4 Compose(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns puts the scale to the right of the rotation, so it acts first.
    for (int i = 0; i < 3; ++i) matrix[i] *= scale[i];
    matrix[3] = Vector4(translation, 1);
    return matrix;
}

Matrix4 Inverse(const Matrix4& matrix) {
    // Besides zero, this refuses subnormal, infinite and NaN determinants. A uniform scale of
    // 1e-13 has a determinant near 1e-39, so it gives the zero matrix.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

}  // namespace Engine

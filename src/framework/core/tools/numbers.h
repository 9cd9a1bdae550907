#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

/// Numbers, vectors and colours, from texts and to them. Any thread.
namespace Kavel::Tools {

float StrToFloat(std::string_view text, float defaultValue = 0);
std::int64_t StrToLong(std::string_view text, std::int64_t defaultValue = 0);
int StrToInt(std::string_view text, int defaultValue = 0);

/// Parts are separated by commas, and one that is no number is 0. With too few, the whole is zero (no rotation).
Engine::Vector2 StrToVector2(std::string_view text);
Engine::Vector3 StrToVector3(std::string_view text);
Engine::Quaternion StrToQuaternion(std::string_view text);
/// "x,y,z"; empty for the zero vector.
std::string ToStringVector3(const Engine::Vector3& vector);

/// From hexadecimal digits alone; the default for an empty text. Throws `FormatError` or `OverflowError`.
Engine::Color StringToColor(std::string_view text, Engine::Color defaultColor);
/// From 0xRRGGBB, opaque.
Engine::Color IntToColor(int value);

/// These cut the number, as it is written, after so many decimals: 1.239 gives 1.23, and -1.239 gives -1.23.
double GetTwoDoubleValue(double value);
double GetThreeDoubleValue(double value);
double GetFourDoubleValue(double value);
float GetTwoFloatValue(float value);
float GetThreeFloatValue(float value);

inline bool IsFloatNearest(float a, float b) { return std::abs(a - b) < 1e-6f; }
inline bool IsDoubleNearest(double a, double b) { return std::abs(a - b) < 1e-6; }

/// The position after `t` seconds from `s`, at start speed `u` and acceleration `a`.
inline float GetTargetPos(float s, float u, float a, float t) { return t <= 0 ? s : s + (2 * u + a * t) / 2 * t; }

}  // namespace Kavel::Tools

#pragma once

#include <concepts>
#include <iosfwd>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

/// Any thread.
namespace Framework {

/// A range that does not lie inside the bytes is an `IndexError`, and nothing is written then.
namespace ByteHelper {

std::string ToHex(std::uint8_t b);
std::string ToHex(Engine::ByteView bytes, std::string_view format = "X2");
std::string ToHex(Engine::ByteView bytes, int offset, int count);

std::string Utf8ToStr(Engine::ByteView bytes);
std::string Utf8ToStr(Engine::ByteView bytes, int index, int count);
inline std::string ToStr(Engine::ByteView bytes) { return Utf8ToStr(bytes); }
inline std::string ToStr(Engine::ByteView bytes, int index, int count) { return Utf8ToStr(bytes, index, count); }

[[noreturn]] void RefuseRange(std::size_t size, int offset, int count);
inline void CheckRange(std::size_t size, int offset, int count) {
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + count > size) RefuseRange(size, offset, count);
}

/// Writes a number of 1, 2 or 4 bytes, the most significant first.
template <std::integral Number>
    requires(sizeof(Number) <= 4)
void WriteTo(std::span<std::uint8_t> bytes, int offset, Number num) {
    constexpr int kSize = sizeof(Number);
    CheckRange(bytes.size(), offset, kSize);
    for (int i = 0; i < kSize; ++i) bytes[offset + i] = static_cast<std::uint8_t>(num >> (8 * (kSize - 1 - i)));
}

}  // namespace ByteHelper

namespace MD5Helper {
/// Lower-case hexadecimal. Throws `IoError`.
std::string FileMD5(const std::string& filePath);
}  // namespace MD5Helper

/// A vector as two little-endian floats. A stream that ends or fails is an `IoError`.
namespace BinaryReaderExtension {
Engine::Vector2 ReadVector2(std::istream& br);
void Write(std::ostream& bw, Engine::Vector2 value);
}  // namespace BinaryReaderExtension

}  // namespace Framework

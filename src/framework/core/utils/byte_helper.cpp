/*
 * Converts bytes to hexadecimal or text, and vectors to and from a stream. The overloads that take
 * an offset and a count check them through `Range`, then pass the part on to the overload for
 * whole views.
 */
#include "framework/core/utils/byte_helper.h"

#include <bit>
#include <istream>
#include <ostream>

#include "engine/base/digest.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Framework {
namespace {

// The vector functions below copy memory as it is, so the stream format holds only with this byte
// order and no padding.
static_assert(std::endian::native == std::endian::little && sizeof(Vector2) == 2 * sizeof(float));

ByteView Range(ByteView bytes, int offset, int count) {
    // `subspan` does no check of its own that can be relied on. Of 10 bytes, 3 from offset 8 would
    // end at 11 and are refused.
    ByteHelper::CheckRange(bytes.size(), offset, count);
    return bytes.subspan(offset, count);
}

}  // namespace

void ByteHelper::RefuseRange(std::size_t size, int offset, int count) {
    throw IndexError(Format("{0} bytes from {1} do not lie inside {2}", count, offset, size));
}

std::string ByteHelper::ToHex(std::uint8_t b) { return ToText(b, "X2"); }

std::string ByteHelper::ToHex(ByteView bytes, std::string_view format) {
    std::string text;
    for (const std::uint8_t b : bytes) AppendText(text, b, format);
    return text;
}

std::string ByteHelper::ToHex(ByteView bytes, int offset, int count) { return ToHex(Range(bytes, offset, count)); }
std::string ByteHelper::Utf8ToStr(ByteView bytes) { return ValidUtf8(AsText(bytes)); }
std::string ByteHelper::Utf8ToStr(ByteView bytes, int index, int count) {
    return Utf8ToStr(Range(bytes, index, count));
}

std::string MD5Helper::FileMD5(const std::string& filePath) { return Digest::OfFile(Digest::Kind::Md5, filePath); }

Vector2 BinaryReaderExtension::ReadVector2(std::istream& br) {
    Vector2 value;
    // Fewer than 8 bytes left makes the read fail, so no half-filled vector is returned.
    if (!br.read(reinterpret_cast<char*>(&value), sizeof value)) throw IoError("The stream ends inside a vector");
    return value;
}

void BinaryReaderExtension::Write(std::ostream& bw, Vector2 value) {
    if (!bw.write(reinterpret_cast<const char*>(&value), sizeof value)) throw IoError("The stream can't be written");
}

}  // namespace Framework

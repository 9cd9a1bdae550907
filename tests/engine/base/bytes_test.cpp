#include "engine/base/bytes.h"

#include <numeric>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The short copy moves overlapping pieces: every length around their edges lands whole and touches nothing beside.
TEST(Bytes, ACopyOfAnyLengthMovesExactlyThoseBytes) {
    Bytes from(300);
    std::iota(from.begin(), from.end(), std::uint8_t{1});
    for (std::size_t count = 0; count <= 260; ++count) {
        Bytes to(count + 2, 0);
        CopyBytes(to.data() + 1, from.data() + 3, count);
        EXPECT_EQ(to.front(), 0) << count;
        EXPECT_EQ(to.back(), 0) << count;
        EXPECT_TRUE(std::equal(from.begin() + 3, from.begin() + 3 + count, to.begin() + 1)) << count;
    }
    CopyBytes(nullptr, nullptr, 0);
}

TEST(Bytes, FourBytesReadMostSignificantFirst) {
    const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0xFF};
    EXPECT_EQ(ReadBigEndian32(bytes), 0x01020304U);
    EXPECT_EQ(ReadBigEndian32(bytes + 1), 0x020304FFU);
}

}  // namespace

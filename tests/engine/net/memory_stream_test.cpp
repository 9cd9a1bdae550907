/*
 * Checks how a pooled stream grows, returns outgrown buffers and limits its length.
 */
#include "engine/net/memory_stream.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

using namespace Engine;

namespace {

TEST(MemoryStream, GrowsWithItsBytesAndHandsItsBuffersBackToThePool) {
    StreamPool pool;
    const auto stream = pool.GetStream("test", 65'535);
    const std::uint8_t* block = stream->Buffer().data();
    EXPECT_EQ(stream->Buffer().size(), 131'072U);

    stream->Write(AsBytes("head"));
    stream->SetPosition(131'070);
    // The source lies in the buffer being outgrown: 4 bytes at 131,070 end at 131,074, past the
    // 131,072 available, so they must survive the move.
    stream->Write(stream->View());
    EXPECT_EQ(stream->Buffer().size(), 1U << 20);
    EXPECT_EQ(AsText(stream->View().first(4)), "head");
    EXPECT_EQ(AsText(stream->View().subspan(131'070)), "head");
    EXPECT_EQ(pool.GetStream("next", 1)->Buffer().data(), block);
    EXPECT_EQ(pool.GetStream("after that", 1)->Buffer().data(), block);

    EXPECT_THROW(stream->SetLength((128 << 20) + 1), OverflowError);
    stream->SetLength(2);
    // Shortening pulls the position back from 131,074 to the new end.
    EXPECT_EQ(stream->Position(), 2U);
    EXPECT_TRUE(stream->Remaining().empty());
}

}  // namespace

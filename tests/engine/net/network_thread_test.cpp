/*
 * Learns on a throwaway thread which time slice the system grants, then expects the network thread
 * to run with the same one; where none is granted, the test is skipped.
 */
#include "engine/net/network_thread.h"

#include <future>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

using namespace Engine::Detail;

namespace {

TEST(NetworkThread, RunsInShortSlicesWhereTheSystemHasThem) {
    std::uint64_t granted = 0;
    std::thread([&] {
        if (AskForShortSlices()) granted = CurrentSlice();
    }).join();
    if (granted == 0) GTEST_SKIP() << "This system has no slices for normal threads";

    std::promise<std::uint64_t> slice;
    boost::asio::post(NetworkContext(), [&] { slice.set_value(CurrentSlice()); });
    EXPECT_EQ(slice.get_future().get(), granted);
}

}  // namespace

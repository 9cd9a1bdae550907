/*
 * Checks the text, byte, dump and path helpers by comparing their results with exact strings and
 * values. Each test gets a fresh fixture, whose log, data folder and home folder the helpers under
 * test write to or read from. Dumps are compared character by character, so their uneven
 * separators are part of what is held fixed. Where a helper reports trouble through the log
 * instead of throwing, the test reads the log afterwards.
 */
#include <map>
#include <sstream>

#include "bare.pb.h"
#include "engine/base/application.h"
#include "engine/net/proto.h"
#include "framework/core/utils/byte_helper.h"
#include "framework/core/utils/dumper.h"
#include "framework/core/utils/path_helper.h"
#include "framework/core/utils/utility.h"
#include "sample.pb.h"
#include "support/world.h"
#include "team.pb.h"

namespace {

using namespace Engine;
using namespace Framework;
using namespace Utils;
using testing::ElementsAre;
using Utilities = Testing::World;

TEST_F(Utilities, SizesAndVersionsReadAsPeopleWriteThem) {
    // Units step by 1024 with two decimals: 1536 / 1024 gives 1.50 K, while 1023 still counts as
    // bytes.
    for (const auto& [size, text] : {std::pair{1023, "1023.00 Byte"}, {1536, "1.50 K"}, {1 << 30, "1.00 G"}}) {
        EXPECT_EQ(Utility::CountSize(size), text);
    }
    // The second dotted part is taken, 23 of 1.23.4, and a version with a single part gives that
    // part.
    for (const auto& [version, number] : {std::pair{"1.23.4", 23}, {"7", 7}}) {
        Application::Host().version = version;
        EXPECT_EQ(Utility::AppVersion(), number);
    }
    Application::Host().version = "1.x";
    EXPECT_THROW(Utility::AppVersion(), FormatError);
}

TEST_F(Utilities, ChildrenAreDestroyedFromTheLastToTheFirst) {
    // Static because a member function of a local class cannot use an automatic variable of the
    // enclosing function.
    static std::string order;
    struct Witness : Component {
        void OnDestroy() override { order += Name(); }
    };
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, parent)->AddComponent<Witness>();
    Utility::DestroyAllChild(parent);
    // Destruction is put off to the next frame, so nothing has been noted before the step.
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "cba");
}

TEST_F(Utilities, BytesAreWrittenBigEndianOrNotAtAll) {
    Bytes bytes(6);
    ByteHelper::WriteTo(bytes, 2, 0x010203FF);
    ByteHelper::WriteTo(bytes, 0, std::int16_t{-2});
    // Four bytes fit into six at offset 2 at the latest. INT32_MAX also shows that the bounds
    // check survives an offset to which 4 cannot be added in an int.
    for (const int offset : {-1, 3, INT32_MAX}) EXPECT_THROW(ByteHelper::WriteTo(bytes, offset, 0), IndexError);
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "fffe010203ff");
    // The last two arguments are start and count, so bytes 4 and 5 are shown, in upper case
    // without a format.
    EXPECT_EQ(ByteHelper::ToHex(bytes, 4, 2), "03FF");
    EXPECT_THROW(ByteHelper::ToStr(bytes, -1, 1), IndexError);

    std::stringstream stream;
    BinaryReaderExtension::Write(stream, {1, -2});
    // The stream holds little-endian floats, unlike WriteTo: 1 is 3F800000 and comes out as
    // 0000803F.
    EXPECT_EQ(ByteHelper::ToHex(AsBytes(stream.str())), "0000803F000000C0");
    EXPECT_EQ(BinaryReaderExtension::ReadVector2(stream), Vector2(1, -2));
    EXPECT_THROW(BinaryReaderExtension::ReadVector2(stream), IoError);
}

struct Hero {
    int id = 5;
    std::string name = "abc";
    std::vector<const Hero*> friends;
    KAVEL_FIELDS(Hero, id, name, friends)
};

TEST_F(Utilities, ADumpEndsOnAnObjectThatContainsItself) {
    Hero hero;
    // The pointer to itself would make a plain recursive dump endless; the repeated object is cut
    // to {...}.
    hero.friends = {&hero, nullptr};
    EXPECT_EQ(Dumper::DumpAsString(hero, "h="), R"(h=<Hero>{id:5, name:"abc", friends:[<Hero>{...}null,]})");
    std::istringstream stream("\x01\x02");
    stream.get();
    // One byte was already read, yet the list keeps the stream's full length of two and ends in a
    // 0. The read position is put back, so the next get still returns 2.
    EXPECT_EQ(Dumper::DumpAsString(stream), "[2, 0, ]");
    EXPECT_EQ(stream.get(), 2);
    Dumper::DumpAsString(std::map<int, int>());
    EXPECT_TRUE(log.Has("unsupport type: std::map"));
}

TEST_F(Utilities, AMessageDumpsWithTheFieldNamesOfItsProto) {
    sample::Greeting greeting;
    greeting.set_rpc_id(5);
    greeting.set_name("abc");
    EXPECT_EQ(Dumper::DumpAsString(greeting, "m="), R"(m=<Greeting>{rpc_id:5, name:"abc", })");
    sample::GreetingReply reply;
    reply.set_message("h\xC3\xA9");
    // Held through the base class, so the dump has to find the concrete type at run time.
    const std::shared_ptr<ProtoMessage> pooled = Proto::New(MessageTypeOf<sample::GreetingReply>());
    Proto::Merge(*pooled, Proto::Encode(reply));
    EXPECT_EQ(Dumper::DumpAsString(pooled), R"(<GreetingReply>{rpc_id:0, error:0, message:"hé", })");

    struct Wrapped {  // As game logic holds a message, sent behind its opcode.
        sample::Greeting body;
        const ProtoMessage& Body() const { return body; }
    };
    EXPECT_EQ(Dumper::DumpAsString(Wrapped{greeting}), R"(<Greeting>{rpc_id:5, name:"abc", })");
    EXPECT_FALSE(log.Has("unsupport type"));
}

TEST_F(Utilities, NestedRepeatedAndEnumeratedFieldsDumpAsObjectsListsAndNames) {
    dump::Team team;
    auto& first = *team.add_heroes();
    first.set_id(1);
    first.set_name("Al");
    first.set_side(dump::SIDE_LEFT);
    team.add_heroes()->set_side(static_cast<dump::Side>(7));  // A value from a newer protocol.
    // The leader is set and the reserve is not, which separates an object with default fields from
    // null.
    team.mutable_leader()->set_name("Bo");
    team.add_sides(dump::SIDE_RIGHT);
    team.add_sides(dump::SIDE_NONE);
    team.add_scores(-3);
    team.add_scores(INT64_MAX);
    team.set_tag("\x01z");
    team.set_ready(true);
    team.set_speed(0.1F);
    team.set_gold(UINT64_MAX);
    (*team.mutable_ranks())["x"] = 2;

    // Scalars end in a comma and a space, null in a bare comma, objects and lists in nothing. The
    // unknown side prints as 7, and the map prints as a list of key and value entries; with a
    // single entry its order cannot vary.
    EXPECT_EQ(Dumper::DumpAsString(team),
              "<Team>{heroes:[<Hero>{id:1, name:\"Al\", side:SIDE_LEFT, }<Hero>{id:0, name:\"\", side:7, }]"
              "leader:<Hero>{id:0, name:\"Bo\", side:SIDE_NONE, }reserve:null,sides:[SIDE_RIGHT, SIDE_NONE, ]"
              "scores:[-3, 9223372036854775807, ]tag:\"\x01z\", ready:True, speed:0.1, gold:18446744073709551615, "
              "ranks:[<RanksEntry>{key:\"x\", value:2, }]}");
    EXPECT_EQ(Dumper::DumpAsString(dump::Team()),
              R"(<Team>{heroes:[]leader:null,reserve:null,sides:[]scores:[]tag:"", ready:False, speed:0, gold:0, )"
              "ranks:[]}");
}

TEST_F(Utilities, AMessageWithoutDescriptorsDumpsItsTypeName) {
    dump::Bare bare;
    bare.set_id(3);
    // Without descriptors there are no field names to print, so the id of 3 does not appear.
    EXPECT_EQ(Dumper::DumpAsString(std::vector{bare}), "[dump.Bare, ]");
    EXPECT_TRUE(log.Has("unsupport type: dump.Bare"));
}

TEST_F(Utilities, FilesAreListedByPatternAndRule) {
    using enum SreachFilePathRule;
    for (const char* file : {"a.b/c", "a.b/d.txt", "a.b/sub/e.txt"}) data.Write(file, "");
    std::vector<std::string> list;
    // The dot in the folder name must not be taken for the extension of c, and the subfolder is
    // left out by default.
    PathHelper::GetFilePathByDir(data.Path("a.b"), list, SFPR_FullPathButExtension);
    EXPECT_THAT(list, ElementsAre(data.Path("a.b/c"), data.Path("a.b/d")));
    // The list is refilled, not appended to, and the question mark stands for one character.
    PathHelper::GetFilePathByDir(data.Path(), list, SFPR_FileName, "?.t*", SearchOption::AllDirectories);
    EXPECT_THAT(list, ElementsAre("d.txt", "e.txt"));
    PathHelper::GetFilePathByDir(data.Path("missing"), list, SFPR_FullPath);
    EXPECT_TRUE(list.empty());
}

TEST_F(Utilities, ADownloadedFileWinsOverTheShippedOne) {
    // With no such file in either folder, the path in the data folder is the answer.
    EXPECT_EQ(PathHelper::GetAssetBundleAbsolutePath("x"), data.Path("x"));
    const std::string downloaded = home.Write("x", "");
    EXPECT_EQ(PathHelper::GetAssetBundleAbsolutePath("x"), downloaded);
    EXPECT_EQ(PathHelper::AbsolutePathToAssetPath(data.Path("Assets\\UI\\a.png")), "Assets/UI/a.png");
    // A path outside the data folder comes back unchanged.
    EXPECT_EQ(PathHelper::AbsolutePathToAssetPath(downloaded), downloaded);
}

}  // namespace

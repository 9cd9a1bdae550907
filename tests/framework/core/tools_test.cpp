/*
 * Pins down the edge cases of small helpers for JSON values, text parsing, number cutting, files
 * and scene objects. The helpers differ in how they treat bad input: some fall back to a default
 * or zero, others throw, and the tests fix which does what. File tests work in temporary folders
 * and check what is left on disk after each call.
 */
#include <filesystem>

#include "framework/core/tools/file_tools.h"
#include "framework/core/tools/json_readers.h"
#include "framework/core/tools/numbers.h"
#include "framework/core/tools/scene_tools.h"
#include "framework/core/tools/string_plus.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Kavel::Tools;
using testing::ElementsAre;
using GameTools = Testing::World;

TEST_F(GameTools, AnAbsentKeyGivesTheDefaultAndAWrongKindGivesZero) {
    const Json json = Json::Parse(R"({"text": "12", "null": null, "seven": 7, "real": 7.5, "yes": true, "big": 300})");
    // Null counts as absent and gives the default 5. A value of the wrong kind gives 0 instead,
    // and so does 7.5, which is not cut to 7.
    for (const auto& [key, value] : {std::pair{"text", 0}, {"null", 5}, {"absent", 5}, {"seven", 7}, {"real", 0}}) {
        EXPECT_EQ(FixJsonDataToInt(json, key, 5), value) << key;
    }
    EXPECT_EQ(FixJsonDataToInt(Json::Parse("[1]"), "seven", 5), 5);
    EXPECT_EQ(FixJsonDataToFloat(nullptr, "real", 2), 2);
    EXPECT_EQ(FixJsonDataToFloat(json, "seven", 2), 7);
    // 300 does not fit into a byte and gives 0; wrapping would give 44.
    EXPECT_EQ(FixJsonDataToByte(json, "big", 5), 0);
    // A number is no bool, so "seven" gives false although the default is true.
    EXPECT_TRUE(FixJsonDataToBool(json, "yes", false) && !FixJsonDataToBool(json, "seven", true));
    EXPECT_EQ(FixJsonDataToString(json, "real", "d") + FixJsonDataToString(json, "null", "d"), "7.5d");
}

TEST_F(GameTools, VectorsAndColoursAreParsedTolerantly) {
    EXPECT_EQ(StrToVector3("1,2"), Vector3(0));
    // A part that is no number becomes 0 by itself, while too few parts make the whole vector
    // zero. A fourth part costs the third its value.
    EXPECT_EQ(StrToVector3("1,x,3"), Vector3(1, 0, 3));
    EXPECT_EQ(StrToVector3("1,2,3,4"), Vector3(1, 2, 0));
    EXPECT_EQ(StrToQuaternion("1,2,3,4").w, 4);
    EXPECT_EQ(StrToQuaternion("1").w, 1);
    EXPECT_EQ(ToStringVector3({0.1f, 2, 0}) + ToStringVector3({}), "0.1,2,0");
    // The first pair of digits is ignored and alpha is 1. FF, 00 and 33 are red, green and blue,
    // where 33 is 51 / 255 = 0.2.
    EXPECT_EQ(StringToColor("80FF0033", {}), (Color{1, 0, 0.2f, 1}));
    EXPECT_THROW(StringToColor("#FF0033", {}), FormatError);
    // Nine hexadecimal digits exceed 32 bits.
    EXPECT_THROW(StringToColor("123456789", {}), OverflowError);
}

TEST_F(GameTools, TruncationGoesTowardZeroAlsoWithAnExponent) {
    // 0.29 * 100 is slightly below 29 in binary, so multiplying and cutting would give 0.28. The
    // last two values are usually written with an exponent, whose digits must not be taken for
    // decimals.
    for (const auto& [value, cut] :
         {std::pair{1.239, 1.23}, {-1.239, -1.23}, {0.29, 0.29}, {3, 3}, {1.2345e-7, 0}, {1.2345e25, 1.2345e25}}) {
        EXPECT_EQ(GetTwoDoubleValue(value), cut);
    }
    EXPECT_EQ(GetThreeFloatValue(2.0009f), 2);
}

TEST_F(GameTools, NamesDigestsAndAddresses) {
    EXPECT_EQ(GetFileName("a/b.png"), "a/b.png");
    // The backslash separates folders here, and a name that does not end in .prefab gives an empty
    // text.
    EXPECT_EQ(GetContentObjectName("a\\hero.prefab") + GetContentObjectName("a\\x.png"), "hero");
    EXPECT_EQ(md5file(home.Write("f", "a")), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_THAT(Testing::FailureOf([] { md5file("/missing"); }), testing::StartsWith("md5file() fail, error:"));
    EXPECT_THAT(GetHttpQuestUrl("http://h/p"), testing::MatchesRegex("http://h/p\\?[0-9]+"));
    // The number is joined with & when there is a query already, and goes in front of the
    // fragment.
    EXPECT_THAT(GetHttpQuestUrl("http://h/p?a=1#top"), testing::MatchesRegex("http://h/p\\?a=1&[0-9]+#top"));
    Kavel::StringPlus text = "a";
    // The plus operator changes its left side, so the text grows although the result is not used.
    text + "b" + 1;
    EXPECT_EQ(text.ToString(), "ab1");
}

TEST_F(GameTools, EveryIgnoredPathSurvivesAndNoLinkIsFollowed) {
    for (const char* file : {"keep.txt", "drop.txt", "sub/keep", "sub/drop", "v1.2/deep/keep", "gone/drop"}) {
        home.Write(std::string("root/") + file, "");
    }
    data.Write("outside", "");
    // The link leads to the folder that holds "outside"; following it while deleting would remove
    // that file.
    std::filesystem::create_directory_symlink(data.Path(), home.Path("root/sub/link"));
    // The ignored paths mix both separators, a folder with a dot in its name that protects what
    // lies below it, and a file that does not exist.
    DeleteDir(home.Path("root/"), {"keep.txt", "sub\\keep", "v1.2/", "gone/absent"});

    std::vector<std::string> files, folders;
    GetDir(home.Path("root"), files, folders);
    EXPECT_THAT(files,
                ElementsAre(home.Path("root/keep.txt"), home.Path("root/sub/keep"), home.Path("root/v1.2/deep/keep")));
    EXPECT_EQ(folders.size(), 4u);
    EXPECT_TRUE(data.Has("outside"));
    DeleteDir(home.Path("root"));
    EXPECT_FALSE(home.Has("root"));
}

TEST_F(GameTools, ACopyLosesNeitherFile) {
    const std::string source = home.Write("a", "content");
    // The target is the source in another spelling, so emptying it before reading would lose the
    // content.
    CopyFile(source, home.Path("./a"));
    CopyFile(source, home.Path("new/b"));
    // The target already holds a copy and must keep it when reading the source fails.
    EXPECT_THROW(CopyFile("/proc/self/mem", home.Path("new/b")), IoError);  // It opens, and fails when it is read.
    EXPECT_EQ(home.Read("a") + home.Read("new/b"), "contentcontent");
}

TEST_F(GameTools, ChildrenAreAdoptedAndMirrored) {
    const auto parent = Spawn(R"({"name": "P", "layer": 5, "transform": {"localScale": [2, 2, 2]}})");
    const auto child = Spawn(R"({"name": "C", "transform": {"localPosition": [3, 0, 0]},
                                 "children": [{"name": "G", "active": false}]})");
    AddChild(parent, child);
    ReversedLocalScale(parent->GetTransform());
    const Transform& below = child->GetTransform().Child(0);
    // Adoption moves the child to its parent's origin and gives it the parent's layer, but the
    // grandchild keeps layer 0.
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_THAT((std::array{child->Layer(), below.Owner().Layer()}), ElementsAre(5, 0));
    // Mirroring negates x below the given transform, also on the inactive grandchild, and leaves
    // the transform itself at 2.
    EXPECT_THAT(
        (std::array{parent->GetTransform().LocalScale().x, child->GetTransform().LocalScale().x, below.LocalScale().x}),
        ElementsAre(2, -1, -1));
}

}  // namespace

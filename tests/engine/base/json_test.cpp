/*
 * Checks the JSON reader and writer, then the field lists that map structs to JSON. Gear and
 * Weapon are sample records: ReadRecord fills them from parsed JSON, WriteValue turns them back,
 * and the dumped text shows order, defaults and names at once.
 */
#include "engine/base/json.h"

#include "engine/base/field_io.h"
#include "engine/base/ordered_map.h"
#include "support/world.h"

namespace Engine {
namespace {

TEST(Json, KeepsFileOrderAndTheFirstOfEqualKeys) {
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF"
                          R"({"b": 1, "a": [true, null, 2.0, "雄\n"], "b": 2})")
                  .Dump(),
              R"({"b":1,"a":[true,null,2.0,"雄\n"]})");
    std::string large = "{";
    // Each key comes twice, as k7 does with 7 and with 107, and the first value stays. A hundred
    // distinct keys and "end" make 101 members.
    for (int i = 0; i < 200; ++i) large += Format(R"("k{0}": {1},)", i % 100, i);
    const Json parsed = Json::Parse(large + R"("end": 0})");
    EXPECT_EQ(parsed.Members().size(), 101u);
    EXPECT_EQ(parsed.At("k7").AsInteger(), 7);
}

// Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to keep the
// shorter float form.
TEST(Json, WritesAFloatAsItWasAuthored) { EXPECT_EQ(Json().Set("x", 0.1f).Dump(2), "{\n  \"x\": 0.1\n}"); }

TEST(Json, RefusesMalformedAndDeepTexts) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    using namespace std::string_literals;
    // The s suffix keeps NUL bytes in the text; a plain literal would end at the first one,
    // leaving "123" and "{}" as valid JSON. The deep text must be refused before its nesting
    // exhausts the stack.
    for (const std::string& text : {""s, "{\"a\":"s, "1 2"s, deep, "123\0"s, "{}\0{}"s, "\0"s, "[\"a\0\"]"s}) {
        EXPECT_THROW(Json::Parse(text), FormatError) << testing::PrintToString(text.substr(0, 10));
    }
    try {
        Json::Parse("{\n  \"a\": 1\n}\0"s);
        ADD_FAILURE() << "A text with a NUL byte after its value was read";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Malformed JSON: parse error at line 3, column 2: a NUL byte");
    }
}

struct Gear {
    std::string name;
    int weight = 5;
    KAVEL_FIELDS(Gear, name, weight)
};

struct Weapon : Gear {
    std::optional<float> reach;
    OrderedMap<std::string, std::vector<Gear>> spares;
    // The underscore avoids the C++ keyword, and the JSON key is plain "default".
    bool default_ = false;
    // Names only the fields added here; those of Gear are read and written too, ahead of these.
    KAVEL_FIELDS(Weapon, reach, spares, default_)
};

TEST(Fields, OneListReadsAndWritesABaseAndItsDerivedClass) {
    const Json json = Json::Parse(R"({"default": true, "new": 1, "name": "Bow", "spares": {"z": [{"weight": 1}]}})");
    // Missing fields keep their defaults, such as weight 5, and the unknown key "new" is ignored.
    EXPECT_EQ(WriteValue(ReadRecord<Weapon>(json, "bow.json")).Dump(),
              R"({"name":"Bow","weight":5,"reach":null,"spares":{"z":[{"name":"","weight":1}]},"default":true})");
}

TEST(Fields, AnErrorNamesTheFileAndTheField) {
    const Json json = Json::Parse(R"({"spares": {"z": [{}, {"weight": 1.5}]}})");
    EXPECT_EQ(Testing::FailureOf([&] { ReadRecord<Weapon>(json, "bow.json"); }),
              "bow.json: spares/z/1/weight: Expected a whole number in range, found 1.5");
}

}  // namespace
}  // namespace Engine

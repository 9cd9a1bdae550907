/*
 * Checks how the current language is chosen, stored and used for texts and files, and how the
 * server's channel reply becomes a ChannelVersion. The language tests call Init again and again on
 * one shared manager, so each case sets the stored language or the supported list it relies on.
 * The channel tests wrap a JSON result the way the server does and compare the converted fields.
 */
#include "boot_fixture.h"
#include "engine/base/digest.h"
#include "engine/base/preferences.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/shipped/entry_bundle.h"
#include "framework/startup/shipped/framework_language_manager.h"

namespace {

using namespace Engine;
using namespace Framework;
using Languages = BootFixture;
using ChannelReplies = Testing::World;

TEST_F(Languages, TheStoredOrTheDevicesLanguageWinsWhenTheBuildHasIt) {
    const auto manager = FrameworkLanguageManager::Instance();
    // Names are trimmed, matched in any case, and dropped when unknown or repeated, so "en,
    // CN,xx,en" leaves En;CN. A stored language in the list wins, then the device's, then the
    // first in the list: "kor" with "ru,en" gives Ru and overwrites the stored value. An empty
    // list leaves it alone.
    const std::array<const char*, 4> cases[] = {
        // stored, supported, result, stored afterwards; the device says zh-Hant
        {"", "en, CN,xx,en", "CN|En;CN", "cn"},
        {"en", "cn,en", "En|CN;En", "en"},
        {"kor", "ru,en", "Ru|Ru;En", "ru"},
        {"kor", "", "", "kor"},
    };
    for (const auto& [stored, supported, info, storedAfter] : cases) {
        Preferences::SetString("CurLanguage", stored);
        manager->Init(supported);
        EXPECT_EQ(RuntimeInfo::GetLanguageInfo(), info);
        EXPECT_EQ(Preferences::GetString("CurLanguage"), storedAfter);
    }
}

TEST_F(Languages, ARefusedChangeSaysSo) {
    const auto manager = FrameworkLanguageManager::Instance();
    manager->Init("en");
    EXPECT_TRUE(RuntimeInfo::ChangeLanguage(3));
    EXPECT_FALSE(RuntimeInfo::ChangeLanguage(1) || RuntimeInfo::ChangeLanguage(99) || manager->ChangeLanguage("en"));
    manager->Init("en,ru,ir");
    EXPECT_TRUE(manager->ChangeLanguage("RU "));
    // Written to the language's own folder but asked for by its plain name, so the current
    // language must steer the lookup.
    data.Write("rus/cfg.txt", "Russian");
    EXPECT_EQ(Await(AssetPackageHelper::LoadBytesWithEntryBundleLocation("cfg.txt")), ToBytes("Russian"));
    manager->ChangeLanguage("ir");
    EXPECT_EQ(manager->LanguageAbDir("/"), "");
}

TEST_F(Languages, OnlyAMissingTableFallsBackAndABadFileChangesNothing) {
    const auto manager = FrameworkLanguageManager::Instance();
    data.Write("Config/language.txt",
               R"({"a": "neutral", "multLanguage": {" FT ": {"b": "繁"}, "none": {"a": "late", "c": 5}, "xx": 1}})");
    EXPECT_TRUE(Await(manager->LoadLanguageConfig()));
    // The tables must be an object. The load fails as a whole, so even the valid new text for "a"
    // is not taken over.
    data.Write("Config/language.txt", R"({"a": "new", "multLanguage": []})");
    EXPECT_FALSE(Await(manager->LoadLanguageConfig()));
    // There is no table for en, so "a" comes from the neutral texts. There is one for ft, so its
    // missing "a" stays empty instead of falling back.
    for (const auto& [language, texts] : {std::pair{"en", "neutral||"}, {"ft", "|繁|"}}) {
        manager->Init(language);
        const auto text = RuntimeInfo::GetLanguageByLandId;
        EXPECT_EQ(text("a") + "|" + text("b") + "|" + text("c"), texts);
    }
}

std::optional<ChannelVersion> Read(std::string_view result) {
    // The value of cb starts with eleven characters that are not part of the Base64 text.
    return ReadChannelVersionReply(R"({"cb": "0123456789a)" + EncodeBase64(AsBytes(result)) + "\"}");
}

TEST_F(ChannelReplies, AreConvertedFieldByField) {
    // The number may carry blanks and a plus sign, an absent c_id becomes 0, and "0" for is_past
    // means in review. The time counts ticks of 100 ns from the year 1. "1" is true, but the word
    // "true" is not.
    const auto channel = Read(R"({"code": 7, "data": {"version": " +31 ", "c_son_id": "601", "is_past": "0",
        "updated_at": "638452280890000000", "is_fb_share": "1", "is_hero_share": "true", "extra": 1}})")
                             .value();
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5} {6}", channel.version, channel.CId, channel.CSonId, channel.inReview,
                     channel.updateTime, channel.isFBShareShow, channel.heroShareEnable),
              "31 0 601 True 2024-03-05 09:34:49 True False");
    // A result without a version or without data is no error; it gives no value.
    EXPECT_FALSE(Read(R"({"data": {"c_id": "1"}})") || Read(R"({"data": null})"));
}

TEST_F(ChannelReplies, ThatAreMalformedThrow) {
    // A result cut short, a version that is not a string, one of 2^32 that exceeds 32 bits, and a
    // negative time.
    for (const char* result : {"{", R"({"data": {"version": 31}})", R"({"data": {"version": "4294967296"}})",
                               R"({"data": {"version": "1", "created_at": "-1"}})"}) {
        EXPECT_THROW(Read(result), Error) << result;
    }
    // No cb, one shorter than its prefix, one that is not Base64, and a reply that is not JSON.
    for (const char* reply : {"{}", R"({"cb": "short"})", R"({"cb": "0123456789a!!!!"})", "<html>"}) {
        EXPECT_THROW(ReadChannelVersionReply(reply), Error) << reply;
    }
}

}  // namespace

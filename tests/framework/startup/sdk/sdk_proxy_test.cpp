/*
 * Checks the calls from C++ into a Java class, first with the class out of reach for three
 * different reasons and then with a test class that records and returns what it gets. Each test
 * chooses its class path before its first call. Failures do not throw in C++: they are logged and
 * the caller gets a default value, so the tests read both the result and the log.
 */
#include "framework/startup/sdk/sdk_proxy.h"

#include "desktop/java/java_bridge.h"
#include "support/world.h"

using SdkProxy::CallWithReturn;

// The virtual machine is never shut down, so the leak checker would report all that it holds.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace {

class Sdk : public Testing::World {
protected:
    static void UseTestClass() { Desktop::UseJavaClassPath(Desktop::ShippedClassPath(SDK_DATA)); }

    void ExpectTheClassToBeMissing() {
        SdkProxy::TrackEvent(SdkProxy::EvtOpenGame);
        EXPECT_EQ(SdkProxy::GetLanguage(), std::nullopt);
        // Two, because each of the calls above reports the missing class anew.
        EXPECT_EQ(log.Count("Not Found Class com.qelv.proxy.Manager"), 2);
    }
};

TEST_F(Sdk, WithoutJavaFilesTheClassIsMissing) {
    Desktop::UseJavaClassPath(Desktop::ShippedClassPath(data.Path()));
    ExpectTheClassToBeMissing();
}

TEST_F(Sdk, WithoutARuntimeTheClassIsMissing) {
    setenv("JAVA_HOME", data.Path().c_str(), 1);
    // The class path is the good one, so only the missing runtime can be the cause.
    UseTestClass();
    ExpectTheClassToBeMissing();
    EXPECT_TRUE(log.Has("no Java runtime"));
}

TEST_F(Sdk, AClassPathMayLackTheClass) {
    Desktop::UseJavaClassPath(data.Path());
    ExpectTheClassToBeMissing();
}

TEST_F(Sdk, CallsReachJavaWithEveryType) {
    UseTestClass();
    SdkProxy::TrackEvent("开始游戏");
    SdkProxy::SetRechargeUrl("https://pay.example/{0}");
    // The placeholder in the address arrives unformatted, and the calls are recorded in order.
    EXPECT_EQ(CallWithReturn<std::string>("heard"), "report 开始游戏;url https://pay.example/{0};");
    EXPECT_EQ(SdkProxy::GetLanguage(), "简体中文");

    EXPECT_EQ(CallWithReturn<std::string>("echo", {"英雄😀"}), "英雄😀");
    // The emoji is one code point but two UTF-16 units in Java, so a count of 3 shows that the
    // pair arrived whole.
    EXPECT_EQ(CallWithReturn<int>("countCodePoints", {"英雄😀"}), 3);
    EXPECT_EQ(CallWithReturn<std::optional<std::string>>("echo", {std::monostate()}), std::nullopt);
    // The sum, 2^40 + 1, does not fit in 32 bits, so a narrowed argument or result would show.
    EXPECT_EQ(CallWithReturn<std::int64_t>("add", {1, std::int64_t{1} << 40}), 1'099'511'627'777);
    EXPECT_EQ(CallWithReturn<double>("add", {0.5f, 0.25}), 0.75);
    EXPECT_EQ(CallWithReturn<float>("half", {3}), 1.5f);
    EXPECT_TRUE(CallWithReturn<bool>("not", {false}));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Sdk, AFailureInJavaIsLoggedAndGivesTheDefault) {
    using testing::HasSubstr;
    UseTestClass();
    SdkProxy::TrackEvent("");
    EXPECT_EQ(CallWithReturn<int>("divide", {1, 0}), 0);
    // The return type is part of the method lookup, so asking for a string finds no method, though
    // the same arguments work below.
    EXPECT_EQ(CallWithReturn<std::string>("divide", {4, 2}), "");
    // Works only if the exceptions before were cleared, as a pending one would disturb later calls
    // into Java.
    EXPECT_EQ(CallWithReturn<int>("divide", {4, 2}), 2);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("IllegalArgumentException: 事件为空"),
                                                   HasSubstr("ArithmeticException"), HasSubstr("NoSuchMethodError")));
}

}  // namespace

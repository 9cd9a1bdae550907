/*
 * Sets LC_ALL to a UTF-8 locale, the C locale and one that does not exist, and checks that
 * DescribeMachine stores the encoding's name in the host and that the device dump shows it on a
 * line of its own.
 */
#include "desktop/window/machine.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/startup/platform/runtime_info.h"

using namespace Engine;

TEST(Machine, NamesTheTextEncodingOfTheUsersLocaleInTheDeviceDump) {
    const struct {
        const char* locale;
        const char* encoding;
    } cases[] = {{"C.UTF-8", "UTF-8"}, {"C", "ANSI_X3.4-1968"}, {"xx_NOWHERE.ISO-8859-1", "ANSI_X3.4-1968"}};
    for (const auto& each : cases) {
        setenv("LC_ALL", each.locale, 1);
        // Cleared so that the name left by the case before cannot pass for a new one.
        Application::Host().textEncoding.clear();
        Desktop::DescribeMachine(Application::Host());
        EXPECT_EQ(Application::Host().textEncoding, each.encoding) << each.locale;
        EXPECT_NE(Framework::RuntimeInfo::MobileInfo().find(std::string("\n  encoding: ") + each.encoding + "\n"),
                  std::string::npos)
            << each.locale;
    }
}

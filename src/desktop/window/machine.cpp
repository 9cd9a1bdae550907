#include "desktop/window/machine.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include <ifaddrs.h>
#include <langinfo.h>
#include <locale.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/digest.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Desktop {
namespace {

/// The first line of a file that starts with `prefix`; empty when there is none.
std::string FindLine(const char* path, std::string_view prefix) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix)) return line;
    }
    return {};
}

/// The character set of the user's locale, as the C library names it. The process's own locale stays as it is.
std::string DefaultTextEncoding() {
    const locale_t user = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (user == nullptr) return nl_langinfo(CODESET);  // The environment names a locale that is not installed.
    std::string name = nl_langinfo_l(CODESET, user);
    freelocale(user);
    return name;
}

}  // namespace

void DescribeMachine(HostInfo& host) {
    utsname system{};
    uname(&system);
    host.operatingSystem = Format("{0} {1} {2}", system.sysname, system.release, system.machine);
    // The machine's id is meant to stay on the machine, so servers get a digest that is this application's own.
    const std::string identity = Format("Kavel {0} {1}", FindLine("/etc/machine-id", ""), system.nodename);
    host.deviceIdentifier = Digest::Of(Digest::Kind::Sha256, AsBytes(identity)).substr(0, 32);

    const std::string model = FindLine("/proc/cpuinfo", "model name");
    host.processorType = model.empty() ? system.machine : Trim(std::string_view(model).substr(model.find(':') + 1));
    host.textEncoding = DefaultTextEncoding();
    host.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    host.systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
    host.internetReachable = IsNetworkUp();
}

bool IsNetworkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        up = up || (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace Desktop

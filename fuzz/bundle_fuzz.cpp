/*
 * Feeds the input to the archive reader as a file in memory, opened by its path under /proc, and
 * asks for two entries.
 */
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "engine/content/format/archive.h"
#include "fuzz.h"

using namespace Engine;

void Fuzz(std::string_view input) {
    static const int file = memfd_create("bundle", 0);
    // The file is reused between inputs, so it is emptied first; otherwise a short input would
    // keep the tail of a longer one before it.
    Require(ftruncate(file, 0) == 0 && pwrite(file, input.data(), input.size(), 0) == std::ssize(input));
    Archive archive(Format("/proc/self/fd/{0}", file));
    for (const char* name : {"a", "b/c"}) archive.Read(name);
}

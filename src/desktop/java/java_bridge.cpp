/*
 * Starts a Java virtual machine inside the process on demand and routes the engine's lookups of
 * SDK classes to it. UseJavaClassPath only registers a finder; the first lookup runs StartMachine,
 * and later ones reuse its environment. ShippedClassPath builds a class path of the kind that
 * UseJavaClassPath takes.
 */
#include "desktop/java/java_bridge.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <dlfcn.h>
#include <jni.h>

#include "desktop/java/java_class.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/format.h"

using namespace Engine;

namespace Desktop {
namespace {

JNIEnv* StartMachine(const std::string& classPath) {
    const char* home = std::getenv("JAVA_HOME");
    const std::string path =
        JoinPath(home != nullptr && *home != 0 ? home : "/usr/lib/jvm/default-java", "lib/server/libjvm.so");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    // The entry point is looked up at run time, so the program itself starts without Java
    // installed.
    const auto create = library != nullptr
                            ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"))
                            : nullptr;
    if (create == nullptr) {
        // dlerror describes whichever step failed, since dlsym is not called after a failed
        // dlopen.
        Console::Error(Format("There is no Java runtime: {0}", dlerror()));
        return nullptr;
    }

    // -Xrs leaves Ctrl+C and SIGTERM to the host. An SDK needs neither collector threads nor a statistics file.
    std::string texts[] = {"-Djava.class.path=" + classPath, "-Xrs", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    // The options point into these strings, so texts must stay alive and unchanged until the
    // machine is created.
    for (std::string& text : texts) options.push_back({text.data()});
    // JNI_FALSE makes the start fail on an option that the runtime does not know.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (const jint code = create(&machine, &environment, &arguments); code != JNI_OK) {
        Console::Error(Format("The Java runtime does not start: error {0}", code));
        return nullptr;
    }
    // A JNIEnv is valid only on its own thread, here the one that made the first lookup.
    return static_cast<JNIEnv*>(environment);
}

}  // namespace

void UseJavaClassPath(std::string classPath) {
    if (classPath.empty()) return;
    NativeSdk::SetClassFinder([classPath = std::move(classPath)](const std::string& name) {
        // The static is initialised once. A failed start is remembered as null and not tried
        // again.
        static JNIEnv* const java = StartMachine(classPath);
        return java != nullptr ? FindJavaClass(*java, name) : nullptr;
    });
}

std::string ShippedClassPath(const std::string& dataFolder) {
    std::string classPath = JoinPath(dataFolder, "java");
    if (!std::filesystem::is_directory(classPath)) return {};
    // The set sorts the jars, so that the order of the class path, which decides between duplicate
    // classes, does not depend on the file system. With a.jar and b.jar the result is
    // java:java/a.jar:java/b.jar, under the data folder.
    std::set<std::string> jars;
    for (const auto& entry : std::filesystem::directory_iterator(classPath)) {
        if (entry.path().extension() == ".jar") jars.insert(entry.path());
    }
    for (const std::string& jar : jars) classPath += ":" + jar;
    return classPath;
}

}  // namespace Desktop

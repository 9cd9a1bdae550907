#pragma once

#include <string>

namespace Desktop {

/// Lets `NativeSdk` find Java classes on this class path. The virtual machine is that of JAVA_HOME, or else the
/// system's; it starts when the first class is asked for and lasts as long as the process. When it can't start, the
/// console says why and every class is missing. Call it once, on the main thread.
void UseJavaClassPath(std::string classPath);

/// The folder "java" of the shipped data followed by the jars in it; empty when there is no such folder.
std::string ShippedClassPath(const std::string& dataFolder);

}  // namespace Desktop

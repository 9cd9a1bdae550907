#pragma once

#include <memory>
#include <string>

#include "engine/modules/native_sdk.h"

struct JNIEnv_;

namespace Desktop {

/// A class by its full name with dots, for the thread that `java` belongs to. Null when it is missing or fails to
/// initialise; the console says which.
std::unique_ptr<Engine::SdkClass> FindJavaClass(JNIEnv_& java, const std::string& name);

}  // namespace Desktop

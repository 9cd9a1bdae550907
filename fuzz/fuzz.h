#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/scene/asset.h"

/// What the fuzzer calls. It may refuse its input with an `Engine::Error`; any other exception is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds) {
    if (!holds) std::abort();
}

/// Reads the input as the content file `location`.
template <class T>
std::shared_ptr<T> Import(const std::string& location, std::string_view input) {
    return Engine::AssetLibrary([&](const std::string& asked) {
               return asked == location ? std::optional(Engine::ToBytes(input)) : std::nullopt;
           })
        .Load<T>(location);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Console::SetOutputEnabled(false);
    try {
        Fuzz(Engine::AsText({data, size}));
    } catch (const Engine::Error&) {
    }
    return 0;
}

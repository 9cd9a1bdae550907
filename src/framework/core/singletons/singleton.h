#pragma once

#include "engine/base/immortal.h"

namespace Kavel {

/// Gives a plain class one instance, made on first use and kept for the process.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::Immortal<T>(); }

protected:
    Singleton() = default;
};

}  // namespace Kavel

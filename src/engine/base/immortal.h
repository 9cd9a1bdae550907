#pragma once

namespace Engine {

/// The one `T` of the process, made on first use and never destroyed. State that destructors or worker threads may
/// still reach while the process exits belongs here. Give each use a type of its own, in an unnamed namespace.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace Engine

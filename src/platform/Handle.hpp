#pragma once

#include <memory>
#include <type_traits>

namespace korvane::platform {

/// Calls a C library's release function, also one that takes the pointer's address.
template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* resource) const {
        if constexpr (std::is_invocable_v<decltype(release), T*>) {
            release(resource);
        } else {
            release(&resource);
        }
    }
};

/// Owns a resource of a C library.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace korvane::platform

#pragma once

#include "core/Signal.hpp"

namespace korvane::platform {

/// A system service that keeps its own verdict on whether the device is connected. The desktop has none.
class IConnectivityExtension {
public:
    virtual ~IConnectivityExtension() = default;

    core::Signal<> statusChanged;
    core::Signal<> networkChanged;

    virtual bool supported() const = 0;
    virtual bool connected() const = 0;
};

} // namespace korvane::platform

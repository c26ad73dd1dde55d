#pragma once

#include "platform/system/System.hpp"

#include <functional>

namespace korvane::platform {

class IWindow;

/// Hands the address to the desktop's browser as one argument, never through a shell.
void openInBrowser(const std::string& url);

/// A desktop computer, which has neither a keychain nor a rating prompt nor a phone's controls.
class DesktopSystem : public ISystem {
public:
    using UrlOpener = std::function<void(const std::string&)>;

    /// `opener` gets the addresses that `openUrl` accepts; the application passes `openInBrowser`.
    DesktopSystem(IWindow& window, UrlOpener opener);

    IdleMode idleMode() const override { return _idleMode; }
    void setIdleMode(IdleMode mode) override;
    void openUrl(const std::string& url) override;
    std::string osName() const override;
    double dpi() const override;
    std::string applicationVersion() const override;
    DeviceDetails details() const override;
    std::string uniqueId(std::string_view vendor) const override;

private:
    IWindow& _window;
    UrlOpener _opener;
    IdleMode _idleMode = IdleMode::Normal;
};

} // namespace korvane::platform

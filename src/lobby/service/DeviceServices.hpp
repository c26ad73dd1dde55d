#pragma once

#include "core/Scope.hpp"

#include <string>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {
class ISystem;
}

namespace korvane::lobby {

struct Config;

/// The prompt that asks the player to rate the application, where the device has one.
class IApplicationRaterService {
public:
    virtual ~IApplicationRaterService() = default;

    virtual void init() = 0;
};

class ApplicationRaterService final : public IApplicationRaterService {
public:
    ApplicationRaterService(platform::ISystem& system, const Config& config, core::Logger& logger)
        : _system(system), _config(config), _logger(logger) {}

    void init() override;
    /// Reports a significant event and shows the dialog.
    void askForRating();

private:
    platform::ISystem& _system;
    const Config& _config;
    core::Logger& _logger;
    core::Scope _scope;
};

class IGetAppVersionService {
public:
    virtual ~IGetAppVersionService() = default;

    virtual const std::string& appVersion() const = 0;
};

class GetAppVersionService final : public IGetAppVersionService {
public:
    explicit GetAppVersionService(const platform::ISystem& system);

    const std::string& appVersion() const override { return _appVersion; }

private:
    std::string _appVersion;
};

class IWebsiteService {
public:
    virtual ~IWebsiteService() = default;

    /// Opens the page in the system's browser, or logs a warning why it cannot.
    virtual void launchWebsite(const std::string& url) = 0;
};

class WebsiteService final : public IWebsiteService {
public:
    WebsiteService(platform::ISystem& system, core::Logger& logger) : _system(system), _logger(logger) {}

    void launchWebsite(const std::string& url) override;

private:
    platform::ISystem& _system;
    core::Logger& _logger;
};

} // namespace korvane::lobby

#pragma once

namespace korvane::platform {

class Billing;
class IFiles;
class IHttp;
class IMixer;
class Inbox;
class INetwork;
class ISystem;
class IWindow;
class SocialNetwork;
class Workers;

/// All that the client knows of the machine it runs on. Every part outlives the client, and is in its injector.
struct Device {
    IWindow& window;
    Inbox& inbox;
    Workers& workers;
    INetwork& network;
    IHttp& http;
    IFiles& files;
    IMixer& mixer;
    ISystem& system;
    /// Where these two are null, the injector holds one that is not supported.
    SocialNetwork* socialNetwork = nullptr;
    Billing* billing = nullptr;
};

} // namespace korvane::platform

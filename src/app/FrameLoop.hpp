#pragma once

namespace korvane::platform {
class DesktopWindow;
}

namespace korvane::app {

class Client;

/// Steps the client in real time until it is asked to exit. It never draws faster than the client's frame rate, and
/// sleeps until input, a result or the next due call.
void runFrames(Client& client, platform::DesktopWindow& window);

} // namespace korvane::app

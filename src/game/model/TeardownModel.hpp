#pragma once

namespace korvane::game {

/// A teardown raises events and sends a request, and either can ask for a teardown again.
struct TeardownModel {
    bool running = false;
};

} // namespace korvane::game

#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// The reels and the drawn numbers show what the server sent: when they stop, expanded, and back at rest.
class ResultCheck {
public:
    explicit ResultCheck(World& world);

private:
    /// For each reel the ids of its symbols, from the top.
    using Window = std::vector<std::vector<std::string>>;

    void listenToClient();
    void onReply(const Json& reply);
    void compareReels(const Window& sent, std::string_view when);
    void compareNumbers();

    World& _world;
    /// In this visit. Until then, a reply is one that an earlier visit left behind.
    bool _roundRequested = false;
    Window _stops;
    Window _expanded;
    std::vector<int> _drawn;
    std::vector<int> _hits;
    core::Scope _scope;
};

} // namespace korvane::test::simulator

#pragma once

#include "simulator/World.hpp"

#include <set>

namespace korvane::test::simulator {

/// Back in the menu, nothing has grown since the last time that the menu looked the same.
///
/// The first visit to a game and the first showing of a box may leave things behind, so they start the watch anew.
/// A display object or a texture counts for as long as it lives, also off the stage, once it has been on it.
class GrowthCheck {
public:
    explicit GrowthCheck(World& world);

    /// Call it in the menu, at rest.
    void takeCensus();

private:
    using Census = std::map<std::string_view, std::size_t>;

    void listenToClient();
    void track(engine::DisplayObject& object);
    void noteFirstTime(const std::string& what);
    std::string menuLook();
    bool offersResume();
    std::size_t countListeners();
    Census count();

    World& _world;
    std::set<std::string> _seen;
    std::map<std::string, Census> _firstByLook;
    std::set<std::weak_ptr<const void>, std::owner_less<>> _objects;
    std::set<std::weak_ptr<const void>, std::owner_less<>> _textures;
    core::Scope _scope;
};

} // namespace korvane::test::simulator

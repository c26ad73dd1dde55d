#pragma once

#include "simulator/World.hpp"

#include <span>
#include <typeinfo>
#include <unordered_map>

namespace korvane::test::simulator {

/// The player's eyes and fingers. All goes through the window, and nothing gets in while that is minimised.
class Hand {
public:
    using Names = std::span<const std::string_view>;

    explicit Hand(World& world) : _world(world) {}

    /// The buttons and inputs that show, also those that are disabled, covered or off the screen.
    std::vector<engine::DisplayObjectPtr> controls();
    /// An enabled control of one of these names that a touch can reach, or null.
    engine::DisplayObjectPtr usable(Names names);
    engine::DisplayObjectPtr usable(std::string_view name) { return usable(Names(&name, 1)); }
    bool reaches(const engine::DisplayObject& object);

    engine::Point pointOn(const engine::DisplayObject& object);
    engine::Point anyPoint();

    /// Held for 0 seconds, the touch begins and ends within one frame.
    void tapAt(engine::Point point, double heldSeconds);
    /// Tells whether there was anything to tap.
    bool tap(const engine::DisplayObjectPtr& object);
    void tapBoth(engine::Point first, engine::Point second);
    void swipe(engine::Point from, engine::Point to);
    void press(platform::KeyInput key, double heldSeconds = 0);
    void type(const std::string& text);
    /// Since the last touch or key. What the player sets going, a page turning for one, takes its time to end.
    double restedSeconds() const { return _world.now() - _lastInput; }

private:
    enum class Kind { Control, Container, Other };

    Kind kindOf(const engine::DisplayObject& object);
    void collectControls(const engine::Container& container, std::vector<engine::DisplayObjectPtr>& found);
    void touch(platform::TouchPhase phase, engine::Point point, int finger = 0);

    World& _world;
    double _lastInput = 0;
    /// Casting every object on the screen before every tap would take most of a run's time.
    std::unordered_map<const std::type_info*, Kind> _kinds;
};

} // namespace korvane::test::simulator

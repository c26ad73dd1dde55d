#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// Whatever the disk did while a pack was unpacked, each pack is either absent or whole.
class PackCheck {
public:
    explicit PackCheck(World& world);

    /// Compares every installed pack with its archive.
    void inspect();

    /// The size of each file below a folder, by its path there.
    using Sizes = std::map<std::string, std::uintmax_t>;

private:
    World& _world;
    std::map<std::string, Sizes, std::less<>> _whole;
};

} // namespace korvane::test::simulator

#pragma once

namespace korvane::lobby {

/// Marks what the root view hosts: a screen or a box.
class IScreen {
public:
    virtual ~IScreen() = default;
};

} // namespace korvane::lobby

#pragma once

#include "engine/display/Container.hpp"

namespace korvane::engine {

class Engine;
class TextField;

/// A panel that tells how many frames are drawn and what they cost. It keeps itself on top of its parent.
class Statistics final : public Container {
public:
    explicit Statistics(Engine& engine);

    void countFrame() { ++_frames; }
    void advance(double seconds);

private:
    void showFigures(double frameRate);

    Engine& _engine;
    std::shared_ptr<TextField> _figures;
    double _seconds = 0;
    int _frames = 0;
};

} // namespace korvane::engine

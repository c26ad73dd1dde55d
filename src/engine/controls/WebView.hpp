#pragma once

#include "engine/display/Sprite.hpp"

namespace korvane::engine {

class Engine;

/// The desktop's stand-in for a web view: a cover over the whole screen that names the page and takes all touches.
/// Add it to `Engine::nativeOverlay`; `dispose` takes it down.
class WebView final : public Sprite {
public:
    WebView(Engine& engine, std::string url);

    const std::string& url() const { return _url; }

private:
    std::string _url;
};

} // namespace korvane::engine

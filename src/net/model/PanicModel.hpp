#pragma once

#include <memory>

namespace korvane::engine {
class DisplayObject;
}

namespace korvane::net {

/// What covers a closed casino. At most one of the two is set.
struct PanicModel {
    std::shared_ptr<engine::DisplayObject> webView;
    std::shared_ptr<engine::DisplayObject> image;

    bool overlayUp() const { return webView || image; }
};

} // namespace korvane::net

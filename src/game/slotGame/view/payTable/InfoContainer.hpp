#pragma once

#include "engine/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace korvane::engine {
class AssetManager;
class Button;
class Engine;
} // namespace korvane::engine

namespace korvane::ui {
struct UILayerVO;
}

namespace korvane::game {

/// One page of the pay table.
class InfoSlide final : public engine::Sprite {
public:
    void setBackground(engine::DisplayObjectPtr background) { addChildAt(std::move(background), 0); }
};

class IInfoContainer {
public:
    virtual ~IInfoContainer() = default;
};

/// The pay table: one slide at a time, beneath the buttons that page it and close it.
class InfoContainer final : public engine::Sprite, public IInfoContainer {
public:
    InfoContainer(engine::Engine& engine, engine::AssetManager& assets, const ui::UILayerVO& layer);

    void addSlide(std::shared_ptr<InfoSlide> slide) { _slides.push_back(std::move(slide)); }
    /// A slide that does not exist changes nothing.
    void setSlide(int number);
    void nextSlide() { setSlide(_current + 1); }
    void previousSlide() { setSlide(_current - 1); }

private:
    void wire(const std::shared_ptr<engine::Button>& button);
    void updateButtons();

    std::shared_ptr<engine::Sprite> _shown = add<engine::Sprite>();
    std::vector<std::shared_ptr<InfoSlide>> _slides;
    int _current = 0;
    std::shared_ptr<engine::Button> _next;
    std::shared_ptr<engine::Button> _previous;
};

} // namespace korvane::game

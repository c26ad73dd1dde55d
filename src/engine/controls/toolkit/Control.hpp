#pragma once

#include "engine/controls/toolkit/Theme.hpp"
#include "engine/display/Container.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korvane::engine {
class Engine;
}

namespace korvane::engine::toolkit {

/// The base of the toolkit's controls: a box that sizes itself to its content unless it is given a size.
/// A control initialises when it first enters a stage, after its mediators were made; until then it measures 0.
class Control : public Container {
public:
    explicit Control(Engine& engine) : _engine(engine) {}

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// A name for which the theme has no function changes nothing.
    void addStyleName(std::string styleName);
    const std::vector<std::string>& styleNames() const { return _styleNames; }
    bool initialized() const { return _initialized; }

    /// These fix the size of the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override;

protected:
    /// Runs once, before the first layout.
    virtual void initialize() {}
    virtual void applyTheme(const Theme&) {}
    /// Brings the content up to date, and gives the width and height that it asks for.
    virtual Point measure() = 0;
    /// Fits the content into `localBounds`.
    virtual void layOut() {}
    /// The control takes touches in an area at least this large, centred on its box.
    virtual Point minTouchSize() const { return {}; }

    /// Measures, lays out and redraws an initialised control.
    void refresh();
    /// Takes the style from the theme again, and refreshes.
    void restyle();

    Engine& engine() const { return _engine; }
    Rect touchArea() const;
    /// Whether the toolkit's focus management is on, and this control is enabled.
    bool takesPartInFocus() const;

    void onAddedToStage() override;
    void onRemovedFromStage() override;
    DisplayObject* hitTestContent(Point point) override;
    /// The bounds of the children and the hit test among them, for a control whose box is its content.
    Rect childrenBounds() const { return Container::localBounds(); }
    DisplayObject* hitTestChildren(Point point) { return Container::hitTestContent(point); }

private:
    Engine& _engine;
    std::vector<std::string> _styleNames;
    std::optional<double> _width;
    std::optional<double> _height;
    Point _measured;
    bool _enabled = true;
    bool _initialized = false;
    bool _refreshing = false;
};

/// A control whose look is a `Style`, made by one of the theme's function tables.
template <typename Style, StyleFunctions<Style> Theme::*Functions>
class StyledControl : public Control {
public:
    using Control::Control;

    const Style& style() const { return _style; }

    /// The owner's own settings. They are made after the theme's, and so take precedence.
    void customize(std::function<void(Style&)> settings) {
        _settings = std::move(settings);
        restyle();
    }

protected:
    void applyTheme(const Theme& theme) override {
        _style = (theme.*Functions).styleFor(styleNames());
        if (_settings)
            _settings(_style);
    }

private:
    Style _style;
    std::function<void(Style&)> _settings;
};

} // namespace korvane::engine::toolkit

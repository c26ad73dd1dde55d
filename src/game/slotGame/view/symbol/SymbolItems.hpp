#pragma once

#include "core/Tween.hpp"
#include "engine/texture/Texture.hpp"
#include "game/model/vo/Symbols.hpp"
#include "ui/view/effect/AnimatableItem.hpp"
#include "ui/view/effect/TweenComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace korvane::engine {
class Engine;
class MovieClip;
} // namespace korvane::engine

namespace korvane::game {

/// One symbol on screen. It takes no touches, so that it hides nothing from them while it is lifted.
class SymbolItem : public ui::IAnimatableItem {
public:
    /// The record must outlive the item.
    explicit SymbolItem(const SymbolConfigVO& symbol);

    const std::string& symbolID() const { return _symbol.id; }
    std::string itemName() const override { return _symbol.name; }
    const SymbolConfigVO* vo() const override { return &_symbol; }
    void setScaleFactor(double scaleFactor) override;

    /// Puts the pivot at the centre of what the item shows now, for good.
    void fixPivot();
    /// Undoes what a tween or a cross-fade has done to its look.
    void restoreLook();

private:
    const SymbolConfigVO& _symbol;
    engine::Point _pivot;
};

/// A symbol whose look and win animation are made of effect components.
class ReelItem final : public SymbolItem {
public:
    using SymbolItem::SymbolItem;

    void animate(bool on, bool suppress = false, const PayLineVO* payLine = nullptr) override;
    void destroy() override;
    bool onTop() const override { return vo()->onTop; }

    void addComponent(ui::ComponentPtr component, Role role = Role::Normal) override;
    std::span<const ui::ComponentPtr> components() const override { return _components; }
    void extraScatterAnimate(bool on) override;
    void clearExtraComponent() override;
    bool hasExtraScatterComponents() const override { return !_extraComponents.empty(); }

private:
    std::vector<ui::ComponentPtr> _components;
    std::vector<ui::ComponentPtr> _extraComponents;
};

/// A picture that wins with the tween of its record, lifted above the screen while that runs.
class TweenReelItem : public SymbolItem {
public:
    TweenReelItem(engine::Engine& engine, const SymbolConfigVO& symbol, engine::DisplayObjectPtr picture);

    void animate(bool on, bool suppress = false, const PayLineVO* payLine = nullptr) override;
    void destroy() override;

private:
    void startTween(const ui::TweenReelComponentVO& record);
    void putBack() { _lift.putBack(displayObject(), vo()->onTop); }

    engine::Engine& _engine;
    core::Tween _tween;
    ui::Lift _lift;
};

/// A tween item whose picture is a clip that plays while it wins.
class MovieClipReelItem final : public TweenReelItem {
public:
    MovieClipReelItem(engine::Engine& engine, const SymbolConfigVO& symbol, std::shared_ptr<engine::MovieClip> clip);

    void animate(bool on, bool suppress = false, const PayLineVO* payLine = nullptr) override;

private:
    core::FrameClock& _clock;
    std::shared_ptr<engine::MovieClip> _clip;
};

} // namespace korvane::game

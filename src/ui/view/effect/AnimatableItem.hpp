#pragma once

#include "engine/display/Container.hpp"

#include <memory>
#include <span>
#include <vector>

namespace korvane::game {
struct PayLineVO;
struct SymbolConfigVO;
} // namespace korvane::game

namespace korvane::ui {

class IAnimatableItem;

/// One small effect that draws into or onto its item's sprite.
class IAnimableItemComponent {
public:
    explicit IAnimableItemComponent(IAnimatableItem* item) : reelItem(item) {}
    IAnimableItemComponent(const IAnimableItemComponent&) = delete;
    IAnimableItemComponent& operator=(const IAnimableItemComponent&) = delete;
    virtual ~IAnimableItemComponent() = default;

    /// The item that owns or borrows it; null for an emitter that waits in its pool.
    IAnimatableItem* reelItem;

    /// Starts or stops the effect. Either may come any number of times in a row.
    virtual void animate(bool on) = 0;
    /// Takes away all that the effect has put on the screen or a clock. The component is not used afterwards.
    virtual void destroy() = 0;

protected:
    engine::Container& sprite() const;
};

using ComponentPtr = std::unique_ptr<IAnimableItemComponent>;

/// A thing on screen that carries effect components: a symbol on a reel, or the effects of an image layer.
/// The operations that are not pure do what an item without components or without a symbol does.
class IAnimatableItem {
public:
    /// Extra components are those that a symbol gets while it is the special symbol of free spins.
    enum class Role { Normal, Extra };

    explicit IAnimatableItem(std::shared_ptr<engine::Container> sprite) : _sprite(std::move(sprite)) {}
    IAnimatableItem(const IAnimatableItem&) = delete;
    IAnimatableItem& operator=(const IAnimatableItem&) = delete;
    virtual ~IAnimatableItem() = default;

    /// The row that a reel gave it.
    int index = 0;
    /// What a reel adds to its placement.
    double offsetPivotX = 0;
    double offsetPivotY = 0;
    /// It belongs to the free-spin look.
    bool freeSpinEffect = false;

    /// The sprite into which the components draw.
    const std::shared_ptr<engine::Container>& displayObject() const { return _sprite; }

    /// `suppress` leaves a frame animation alone, and a pay line of 0 or more a special box.
    virtual void animate(bool on, bool suppress = false, const game::PayLineVO* payLine = nullptr) = 0;
    virtual void destroy() = 0;

    virtual std::string itemName() const { return {}; }
    virtual const game::SymbolConfigVO* vo() const { return nullptr; }
    /// It is drawn above its neighbours on the reel.
    virtual bool onTop() const { return false; }
    /// Sets the pivot offsets for a texture scale.
    virtual void setScaleFactor(double scaleFactor) = 0;

    virtual void addComponent(ComponentPtr, Role = Role::Normal) {}
    /// The normal ones.
    virtual std::span<const ComponentPtr> components() const { return {}; }
    virtual void extraScatterAnimate(bool /*on*/) {}
    virtual void clearExtraComponent() {}
    virtual bool hasExtraScatterComponents() const { return false; }

private:
    std::shared_ptr<engine::Container> _sprite;
};

/// The effects of an image layer. Its sprite belongs to the screen.
class EffectsAnimableItem final : public IAnimatableItem {
public:
    using IAnimatableItem::IAnimatableItem;

    void animate(bool on, bool suppress = false, const game::PayLineVO* payLine = nullptr) override;
    void destroy() override;
    /// Throws: an image layer has no pivot offsets.
    void setScaleFactor(double scaleFactor) override;
    void addComponent(ComponentPtr component, Role role = Role::Normal) override;
    std::span<const ComponentPtr> components() const override { return _components; }

private:
    std::vector<ComponentPtr> _components;
};

} // namespace korvane::ui

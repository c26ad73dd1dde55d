#pragma once

#include "core/Scope.hpp"
#include "engine/input/Keyboard.hpp"

#include <memory>

namespace korvane::engine {

class DisplayObject;
class Engine;

/// A further base of the display objects that can have the keyboard's focus.
class IFocusable : public IKeyConsumer {
public:
    virtual bool acceptsFocus() const = 0;
    virtual void onFocusChanged(bool focused) = 0;
    void consumeText(const std::string&) override {}
};

/// Which object has the keys. It loses them to a touch elsewhere, to Escape and by being hidden; Tab passes them on.
class Focus final : public IKeyConsumer, public std::enable_shared_from_this<Focus> {
public:
    explicit Focus(Engine& engine);

    /// Whether Tab also stops at the toolkit's buttons and lists, and not only at text inputs.
    bool includesToolkit = false;

    /// Does nothing unless the object is an `IFocusable` that accepts the focus.
    void give(DisplayObject& object);
    /// Does nothing unless the object has the focus.
    void takeFrom(const DisplayObject& object);
    void clear() { moveTo(nullptr); }
    bool has(const DisplayObject& object) const { return _holder.lock().get() == &object; }

    void consumeKey(const platform::KeyInput& key) override;
    void consumeText(const std::string& text) override;

private:
    void moveTo(const std::shared_ptr<DisplayObject>& object);
    void passOn(bool backwards);
    std::shared_ptr<IFocusable> shownHolder();

    Engine& _engine;
    std::weak_ptr<DisplayObject> _holder;
    core::Scope _scope;
};

} // namespace korvane::engine

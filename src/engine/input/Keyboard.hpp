#pragma once

#include "core/Signal.hpp"
#include "platform/Input.hpp"

#include <memory>
#include <vector>

namespace korvane::engine {

/// What takes the keys while it has the focus: a text input.
class IKeyConsumer {
public:
    virtual ~IKeyConsumer() = default;

    virtual void consumeKey(const platform::KeyInput& key) = 0;
    virtual void consumeText(const std::string& text) = 0;
};

/// Hands keys to the focused consumer, or else to its signals.
class Keyboard {
public:
    /// `keyDown` repeats while a key is held.
    core::Signal<platform::KeyInput> keyDown;
    core::Signal<platform::KeyInput> keyUp;

    /// An empty pointer gives the keys back to the signals, as does the consumer's end.
    void setConsumer(std::weak_ptr<IKeyConsumer> consumer) { _consumer = std::move(consumer); }
    std::shared_ptr<IKeyConsumer> consumer() const { return _consumer.lock(); }

    void handle(const platform::KeyInput& key);
    void handle(const platform::TextEntry& entry);

private:
    std::weak_ptr<IKeyConsumer> _consumer;
    /// Keys whose press went to `keyDown`. Their release goes to `keyUp` even if a consumer has come since.
    std::vector<int> _held;
};

} // namespace korvane::engine

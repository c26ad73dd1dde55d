#pragma once

#include "core/Scope.hpp"
#include "platform/Inbox.hpp"

namespace korvane::platform {

/// A stand-in's answers on their way to a later turn of the loop. They end with it.
class Answers {
public:
    explicit Answers(Inbox& inbox) : _inbox(inbox) {}

    void post(std::function<void()> answer) {
        if (_holding)
            _held.push_back(std::move(answer));
        else
            _inbox.post(_scope.guard(std::move(answer)));
    }

    /// What is posted from now on waits until it is released.
    void hold() { _holding = true; }
    void release() {
        _holding = false;
        for (auto& answer : std::exchange(_held, {}))
            post(std::move(answer));
    }

private:
    Inbox& _inbox;
    std::vector<std::function<void()>> _held;
    bool _holding = false;
    core::Scope _scope;
};

} // namespace korvane::platform

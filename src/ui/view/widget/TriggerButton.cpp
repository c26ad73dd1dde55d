/*
 * Steps a button through a fixed list of choices, starting from the one named before it enters the
 * stage.
 */
#include "ui/view/widget/TriggerButton.hpp"

#include "ui/model/vo/UILayer.hpp"

#include <algorithm>

namespace korvane::ui {

TriggerButton::TriggerButton(engine::Engine& engine, const std::vector<UILayerVO>& choices) : Button(engine) {
    for (const UILayerVO& choice : choices)
        _choices.push_back({choice.name, choice.label});
    // Without choices no listener is added, so the modulo never divides by zero. With three
    // choices, index 2 goes on to (2 + 1) % 3 = 0.
    if (!_choices.empty())
        triggered().add(scope(), [this] { choose((_current + 1) % _choices.size()); });
}

std::optional<std::string> TriggerButton::triggerAction() const {
    return _choices.empty() ? std::nullopt : std::optional(_choices[_current].action);
}

void TriggerButton::initialize() {
    Button::initialize();
    if (const auto found = std::ranges::find(_choices, _initialAction, &Choice::action); found != _choices.end())
        choose(found - _choices.begin());
}

void TriggerButton::choose(std::size_t index) {
    _current = index;
    setLabel(_choices[index].label);
}

} // namespace korvane::ui

#pragma once

#include "engine/controls/toolkit/Button.hpp"
#include "ui/view/Contracts.hpp"

namespace korvane::ui {

struct UILayerVO;

/// A toolkit button that steps through choices: the children of its layer, each with a name and a label.
class TriggerButton : public engine::toolkit::Button {
public:
    TriggerButton(engine::Engine& engine, const std::vector<UILayerVO>& choices);

    /// The current choice's name; nothing for a button without choices.
    std::optional<std::string> triggerAction() const;
    /// Names the choice that the button shows when it first enters the stage.
    void setAction(std::string action) { _initialAction = std::move(action); }

protected:
    void initialize() override;

private:
    struct Choice {
        std::string action;
        std::string label;
    };

    void choose(std::size_t index);

    std::vector<Choice> _choices;
    std::size_t _current = 0;
    std::string _initialAction;
};

class ILanguageTriggerButton : public virtual IDisplayView {
public:
    virtual std::optional<std::string> triggerAction() const = 0;
    virtual void setAction(std::string action) = 0;
};

/// Its choices are named after the locales.
class LanguageTriggerButton final : public TriggerButton, public ILanguageTriggerButton {
public:
    using TriggerButton::TriggerButton;

    std::optional<std::string> triggerAction() const override { return TriggerButton::triggerAction(); }
    void setAction(std::string action) override { TriggerButton::setAction(std::move(action)); }
};

} // namespace korvane::ui

/*
 * Builds toolkit controls from layer records. A handler creates the control, copies the record's
 * settings into it and hands it to `place` together with the layer and its target container, then
 * returns the control to the caller. Buttons, toggles and keypads are set up before they are
 * placed, while a text input gets its editor settings afterwards. `_engine` is shared by the
 * controls, and `_scaleFactor` matters here for the keypad's width.
 */
#include "core/Number.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/TextInput.hpp"
#include "lobby/view/control/KeypadScreen.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/UILayerHandler.hpp"
#include "ui/view/widget/TriggerButton.hpp"

namespace korvane::ui {

namespace toolkit = engine::toolkit;

std::shared_ptr<toolkit::Button> UILayerHandler::handleToolkitButtonLayer(const UILayerVO& layer,
                                                                          engine::Container* container) {
    auto button = layer.type == ButtonType::LANGUAGE_TRIGGER
                      ? std::make_shared<LanguageTriggerButton>(_engine, layer.children)
                      : std::make_shared<toolkit::Button>(_engine);
    // Before it is added: entering the stage initialises it, and a language button then picks its own label.
    button->setLabel(layer.label);
    button->addStyleName(layer.styleName);
    return place(button, layer, container);
}

std::shared_ptr<toolkit::ToggleButton> UILayerHandler::handleToolkitToggleButtonLayer(const UILayerVO& layer,
                                                                                      engine::Container* container) {
    auto toggle = std::make_shared<toolkit::ToggleButton>(_engine, layer.label);
    toggle->addStyleName(layer.styleName);
    // Set before the listener below exists, so this does not run it. The label from the
    // constructor already fits the selected state.
    toggle->setSelected(true);
    // Both labels are copied, because the record need not live as long as the button. The button
    // is captured by reference: a shared pointer kept in its own signal would keep it alive for
    // good. With the label "Stop" and an up state "Start", deselecting shows "Start" and selecting
    // shows "Stop" again; without an up state, deselecting leaves the label empty.
    toggle->changed.add(toggle->scope(),
                        [&button = *toggle, on = layer.label, off = layer.upState ? layer.upState->label : ""] {
                            button.setLabel(button.selected() ? on : off);
                        });
    return place(toggle, layer, container);
}

// Takes no container: a list goes straight under the root.
std::shared_ptr<toolkit::List> UILayerHandler::handleToolkitListLayer(const UILayerVO& layer) {
    return place(std::make_shared<toolkit::List>(_engine), layer, &_root);
}

std::shared_ptr<toolkit::Label> UILayerHandler::handleToolkitLabel(const UILayerVO& layer,
                                                                   std::shared_ptr<toolkit::Label> label,
                                                                   engine::Container* container) {
    // A label passed by the caller is placed as it is, with whatever setup it already has; a plain
    // one is made only for null.
    return place(label ? std::move(label) : std::make_shared<toolkit::Label>(_engine), layer, container);
}

std::shared_ptr<toolkit::TextInput> UILayerHandler::handleTextFieldInputLayer(const UILayerVO& layer,
                                                                              engine::Container* container) {
    // Read before the input is made, so nothing has been placed yet if the lookup fails by
    // throwing.
    const TextFieldVO record = requiredTextField(layer);
    auto input = place(std::make_shared<toolkit::TextInput>(_engine), layer, container);
    input->editor().setPrompt(record.prompt);
    input->editor().setPassword(record.password);
    input->setEditable(record.editable);
    return input;
}

std::shared_ptr<lobby::KeypadScreen> UILayerHandler::handleKeypadLayer(const UILayerVO& layer,
                                                                       engine::Container* container) {
    auto keypad = std::make_shared<lobby::KeypadScreen>(_engine);
    // A width of 0 keeps the keypad's own width. Otherwise the scaled width loses its fraction:
    // 101 at a scale factor of 1.5 is 151.5, stored as 151.
    if (layer.width != 0)
        keypad->keyPadWidth = core::truncated(layer.width * _scaleFactor);
    if (!layer.styleName.empty())
        keypad->setStyleName(layer.styleName, "backspaceButton");
    return place(keypad, layer, container);
}

} // namespace korvane::ui

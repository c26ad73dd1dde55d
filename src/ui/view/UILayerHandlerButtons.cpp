/*
 * Builds the buttons and selectors of the layer records. `handleButtonLayer` lets `makeButton`
 * choose the class from the layer's type, gesture, style and name, then sets the looks and label,
 * and places the button last. Selectors take their own path, since their looks belong to an inner
 * button and their label is a text field. Game buttons draw on the stored templates and gesture
 * buttons on the collected objects, so those layers must be handled first.
 */
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/view/control/GameButton.hpp"
#include "lobby/view/control/LobbySoundButton.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/UILayerHandler.hpp"
#include "ui/view/widget/AnimationButton.hpp"
#include "ui/view/widget/GestureButtons.hpp"
#include "ui/view/widget/Selectors.hpp"

#include <fmt/format.h>

namespace korvane::ui {
namespace {

using engine::ButtonState;

constexpr std::string_view AUTO_PLAY_HIDE_STYLE = "autoPlayHide";

bool hasGesture(const UILayerVO& layer, std::string_view type) {
    return layer.gesture && layer.gesture->type == type;
}

} // namespace

// Under Lenient a layer without an upState yields null, and the button is still made with it.
engine::TexturePtr UILayerHandler::upTexture(const UILayerVO& layer) const {
    if (layer.upState)
        return texture(layer.upState->texture, layer);
    lacks(fmt::format("The layer \"{}\" has no upState", layer.name));
    return nullptr;
}

// Gives null unless the gesture targets a display object whose id has been collected and which is
// still alive. The watched layer must therefore be built before the button that watches it.
engine::DisplayObjectPtr UILayerHandler::gestureTarget(const GestureVO& gesture) const {
    const auto found = displayObjectCollection.find(gesture.displayObjectID);
    const bool collected =
        gesture.target == lobby::GestureTarget::DISPLAY_OBJECT && found != displayObjectCollection.end();
    return collected ? found->second.lock() : nullptr;
}

// Looks and label go on first, because `place` reads the button's size when it aligns it.
std::shared_ptr<engine::Button> UILayerHandler::handleButtonLayer(const UILayerVO& layer,
                                                                  engine::Container* container) {
    auto button = makeButton(layer);
    applyButtonProperties(*button, layer);
    return place(button, layer, container);
}

// The type decides first, and a swipe gesture counts only when the type is empty. A type not named
// here gives a plain button, and no fault is told.
std::shared_ptr<engine::Button> UILayerHandler::makeButton(const UILayerVO& layer) const {
    if (layer.type == ButtonType::GAME_BUTTON)
        return makeGameButton(layer);
    if (layer.type == ButtonType::TOGGLE)
        return makeToggleButton(layer);
    if (layer.type == ButtonType::ANIMATION) {
        auto clip = std::make_shared<StreamMovieClip>(frames(layer), layer.fps);
        clip->name = layer.name;
        return std::make_shared<AnimationButton>(_engine, upTexture(layer), std::move(clip), true);
    }
    // `hasGesture` has made sure that the gesture is present, so it can be dereferenced below.
    if (layer.type.empty() && hasGesture(layer, lobby::GestureType::SWIPE_GESTURE))
        return std::make_shared<SwipeGestureButton>(_engine, upTexture(layer), *layer.gesture,
                                                    gestureTarget(*layer.gesture));
    return std::make_shared<engine::Button>(_engine, upTexture(layer));
}

// Children are added in record order. A child that applies a template is replaced by the stored
// layer of that name; under Lenient an unknown name is logged and skipped, and the remaining
// children are still added.
std::shared_ptr<engine::Button> UILayerHandler::makeGameButton(const UILayerVO& layer) const {
    auto button = std::make_shared<lobby::GameButton>(_engine, upTexture(layer));
    for (const UILayerVO& child : layer.children) {
        if (child.id != UILayerID::APPLY_TEMPLATE_LAYER)
            button->addChildLayer(child, *this);
        else if (const auto stored = _layerTemplateCollection.find(child.name);
                 stored != _layerTemplateCollection.end())
            button->addChildLayer(stored->second, *this);
        else
            lacks(fmt::format("The layer \"{}\" names the unknown template \"{}\"", layer.name, child.name));
    }
    return button;
}

// Both pictures are fetched before the class is chosen, so a missing one is told of for every kind
// of toggle. A long press gesture wins over the sound button's name, and the two texts are set
// only on the plain toggle button.
std::shared_ptr<ToggleButton> UILayerHandler::makeToggleButton(const UILayerVO& layer) const {
    const auto up = upTexture(layer);
    const auto toggled = std::make_shared<engine::Image>(texture(layer.texture, layer));
    if (hasGesture(layer, lobby::GestureType::LONG_PRESS_GESTURE)) {
        const auto target = gestureTarget(*layer.gesture);
        if (layer.styleName == AUTO_PLAY_HIDE_STYLE)
            return std::make_shared<AutoPlayLongPressHideButton>(_engine, up, toggled, *layer.gesture, target);
        return std::make_shared<LongPressGestureButton>(_engine, up, toggled, *layer.gesture, target);
    }
    if (layer.name == lobby::LobbySoundButton::LAYER_NAME)
        return std::make_shared<lobby::LobbySoundButton>(_engine, up, toggled);

    auto button = std::make_shared<ToggleButton>(_engine, up, toggled);
    button->nonToggledText = layer.text.value_or("");
    button->toggledText = layer.alternateText;
    return button;
}

// Kept apart from the over state because selectors use these looks too. An empty texture name or a
// zero leaves the button's own setting in place.
void UILayerHandler::applyPressedAndDisabledLooks(engine::Button& button, const UILayerVO& layer) const {
    if (!layer.downState.texture.empty())
        button.setTexture(ButtonState::Down, texture(layer.downState.texture, layer));
    if (layer.downState.scale != 0)
        button.setScaleWhenDown(layer.downState.scale);
    if (!layer.disabledState.texture.empty())
        button.setTexture(ButtonState::Disabled, texture(layer.disabledState.texture, layer));
    if (layer.disabledState.alpha != 0)
        button.setAlphaWhenDisabled(layer.disabledState.alpha);
}

void UILayerHandler::applyButtonProperties(engine::Button& button, const UILayerVO& layer) const {
    applyPressedAndDisabledLooks(button, layer);
    if (!layer.overState.texture.empty())
        button.setTexture(ButtonState::Over, texture(layer.overState.texture, layer));
    if (layer.overState.scale != 0)
        button.setScaleWhenOver(layer.overState.scale);

    if (const auto& label = layer.textField) {
        // Starts from the button's own text area and replaces only what the label gives. At a
        // scale factor of 2, a label with a width of 40, no height and no position makes the area
        // 80 wide and leaves the rest. A position replaces both x and y, even where one of them is
        // 0.
        engine::Rect bounds = button.textBounds();
        if (label->position) {
            bounds.x = label->position->x * _scaleFactor;
            bounds.y = label->position->y * _scaleFactor;
        }
        if (label->width != 0)
            bounds.width = label->width * _scaleFactor;
        if (label->height != 0)
            bounds.height = label->height * _scaleFactor;
        button.setTextBounds(bounds);
        button.setTextFormat(formatOf(*label, {}));
    }
    if (layer.text && !layer.text->empty())
        button.setText(*layer.text);
    // Any value but "false" leaves the button's enabled state as it is.
    if (layer.enabled == "false")
        button.setEnabled(false);
}

std::shared_ptr<BaseSelector> UILayerHandler::makeSelector(const UILayerVO& layer) const {
    // This asks whether a text is present, not whether it has content: an empty text still makes
    // `showsValue` false.
    const bool showsValue = !layer.text;
    if (layer.name == SelectorName::BET_TOTAL || layer.name == SelectorName::BET_PER_LINES)
        return std::make_shared<SelectorBet>(_engine, upTexture(layer), showsValue);
    if (layer.name == SelectorName::LINES)
        return std::make_shared<SelectorLinesSelected>(_engine, upTexture(layer), showsValue);
    return std::make_shared<BaseSelector>(_engine, upTexture(layer));
}

// The display properties are applied before the label exists, so alignment measures the selector
// without it. The selector is added to its container last, when it is complete.
std::shared_ptr<BaseSelector> UILayerHandler::handleSelectorLayer(const UILayerVO& layer,
                                                                  engine::Container* container) {
    auto selector = makeSelector(layer);
    applyDisplayPropertiesToLayer(*selector, layer);

    TextFieldVO label = requiredTextField(layer);
    // The layer's text replaces the record's own, even when the layer has none: a record that says
    // "Bet" then starts out empty.
    label.text = layer.text.value_or("");
    selector->setTextField(createTextField(label));
    // The pressed and disabled looks go to the selector's inner button, not to the selector
    // itself.
    applyPressedAndDisabledLooks(selector->button(), layer);
    selector->type = layer.type;
    checkForContainer(container, selector);
    return selector;
}

} // namespace korvane::ui

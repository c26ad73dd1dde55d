/*
 * Names the fixed texts by which configuration data and screens pick a kind of layer, button,
 * selector or text field. Nothing runs here: the constants are compile-time views of literals,
 * which last as long as the program, so a view may be kept without copying the text. The groups
 * belong to different fields of a layer, such as `id`, `type` and `name`, and are not
 * interchangeable. Renaming a constant leaves the data alone, but changing its text breaks the
 * match with configurations that use the old one.
 */
#pragma once

#include <string_view>

namespace korvane::ui {

/// The kinds of layer: a layer's `id`.
struct UILayerID {
    // The dollar sign and braces are part of the text; C++ substitutes nothing in them, so a
    // comparison has to include them.
    static constexpr std::string_view IMAGE = "${imageLayer}";
    static constexpr std::string_view BUTTON = "${buttonLayer}";
    static constexpr std::string_view TOOLKIT_BUTTON = "${toolkitButtonLayer}";
    static constexpr std::string_view TOOLKIT_TOGGLE_BUTTON = "${toolkitToggleButtonLayer}";
    static constexpr std::string_view KEYPAD = "${keypadLayer}";
    static constexpr std::string_view TOOLKIT_LABEL_LAYER = "${toolkitLabelLayer}";
    static constexpr std::string_view SLOT_REELS = "${slotReelsLayer}";
    static constexpr std::string_view SELECTOR = "${selectorLayer}";
    // Not to be confused with `AnimationType::MOVIE_CLIP`, "movieClipAnimation", which is the type
    // of an effect entry and not a layer's `id`.
    static constexpr std::string_view MOVIE_CLIP = "${movieClipLayer}";
    static constexpr std::string_view PAY_LINES = "${payLineLayer}";
    static constexpr std::string_view DISPLAY = "${displayLayer}";
    // This text and "${toolkitPageIndicator}" do not end in "Layer", so an `id` cannot be built by
    // adding that suffix to a name.
    static constexpr std::string_view PAY_LINE_HOLDER = "${payLineHolder}";
    static constexpr std::string_view INFO = "${infoLayer}";
    static constexpr std::string_view SUBLAYER = "${subLayer}";
    static constexpr std::string_view BONUS = "${bonusLayer}";
    static constexpr std::string_view CONTAINER = "${containerLayer}";
    static constexpr std::string_view TEXTURE = "${textureLayer}";
    static constexpr std::string_view NATIVE_TEXT_FIELD = "${nativeTextFieldLayer}";
    static constexpr std::string_view TEXT_FIELD = "${textFieldLayer}";
    static constexpr std::string_view QUAD = "${quadLayer}";
    static constexpr std::string_view VIDEO_TEXTURE = "${videoTextureLayer}";
    static constexpr std::string_view NUMBER_SELECT = "${numberSelectLayer}";
    static constexpr std::string_view NUMBER_RESULT = "${numberResultLayer}";
    static constexpr std::string_view NUMBER_PAYS = "${numberPaysLayer}";
    static constexpr std::string_view TOOLKIT_PAGE_INDICATOR = "${toolkitPageIndicator}";
    static constexpr std::string_view TOOLKIT_LIST = "${toolkitListLayer}";
    static constexpr std::string_view TEMPLATE_LAYER = "${templateLayer}";
    static constexpr std::string_view APPLY_TEMPLATE_LAYER = "${applyTemplateLayer}";
};

/// The `type` of a button layer. A plain button has none.
struct ButtonType {
    // `UILayerVO::type` starts out empty and no text here is empty, so a layer that gives no type
    // matches none of these.
    static constexpr std::string_view ANIMATION = "animationButton";
    static constexpr std::string_view TOGGLE = "toggleButton";
    static constexpr std::string_view GAME_BUTTON = "gameButton";
    static constexpr std::string_view TRIGGER = "triggerButton";
    static constexpr std::string_view LANGUAGE_TRIGGER = "languageTriggerButton";
    static constexpr std::string_view LOBBY_BUTTON = "lobbyButton";
};

/// The names that make a selector layer a bet or lines selector.
struct SelectorName {
    static constexpr std::string_view BET_TOTAL = "selectorBetTotal";
    static constexpr std::string_view BET_PER_LINES = "selectorBetPerLines";
    static constexpr std::string_view LINES = "selectorLines";
};

/// The kinds of text field that a screen can ask the builder for.
struct TextFieldType {
    static constexpr std::string_view BET_PER_LINE = "betPerLine";
    static constexpr std::string_view INFO_SYMBOL_PAY = "infoSymbolPay";
};

} // namespace korvane::ui

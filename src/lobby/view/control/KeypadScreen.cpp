/*
 * Builds a grid of three columns with ten shuffled digits and a delete key, and dispatches the
 * key's name when one is pressed. The style names may be set before or after the keys exist, as
 * both `setStyleName` and `initialize` apply them.
 */
#include "lobby/view/control/KeypadScreen.hpp"

#include "core/Random.hpp"
#include "engine/Engine.hpp"

namespace korvane::lobby {
namespace {

constexpr int COLUMNS = 3;
constexpr int GAP = 5;
constexpr const char* DELETE_KEY = "DEL";

} // namespace

void KeypadScreen::setStyleName(std::string keyStyle, std::string backspaceStyle) {
    _keyStyle = std::move(keyStyle);
    _backspaceStyle = std::move(backspaceStyle);
    applyStyles();
}

void KeypadScreen::initialize() {
    LayoutGroup::initialize();
    setLayout({.columns = COLUMNS, .horizontalGap = GAP, .verticalGap = GAP});

    std::vector<std::string> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    engine().random().shuffle(digits);
    for (const std::string& digit : digits) {
        // The last digit stands in the middle of the bottom row.
        if (&digit == &digits.back())
            addKey("", "")->touchable = false;
        addKey(digit, digit);
    }
    addKey(DELETE_KEY, "");
    applyStyles();
}

std::shared_ptr<engine::toolkit::Button> KeypadScreen::addKey(const std::string& key, std::string label) {
    // A width of 400 leaves 390 after two gaps, so a key is 130 wide and 65 high.
    const int width = (std::max(keyPadWidth, 0) - GAP * (COLUMNS - 1)) / COLUMNS;
    const int height = width / 2;
    auto button = std::make_shared<engine::toolkit::Button>(engine(), std::move(label));
    button->name = key;
    button->setSize(width, height);
    // The key is captured by value, since the parameter is gone by the time of a press.
    button->triggered().add(scope(), [this, key] { keypadPressed.dispatch({.key = key}); });
    addChild(button);
    // The move empties `button`, so it must follow `addChild`.
    return _keys.emplace_back(std::move(button));
}

void KeypadScreen::applyStyles() const {
    for (const auto& key : _keys)
        key->addStyleName(key->name == DELETE_KEY ? _backspaceStyle : _keyStyle);
}

} // namespace korvane::lobby

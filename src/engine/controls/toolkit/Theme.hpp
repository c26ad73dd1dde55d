#pragma once

#include "engine/controls/toolkit/Styles.hpp"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace korvane::engine::toolkit {

/// The style names that the toolkit itself knows.
struct StyleName {
    static constexpr std::string_view DRILL_DOWN = "drillDownItem";
    static constexpr std::string_view CHECK = "checkItem";
};

/// The style functions of one kind of control.
template <typename Style>
class StyleFunctions {
public:
    using Function = std::function<void(Style&)>;

    void setDefault(Function function) { _default = std::move(function); }
    void set(std::string_view styleName, Function function) { _named[std::string(styleName)] = std::move(function); }

    /// Runs the function of each name that has one, or the default function if none has.
    Style styleFor(std::span<const std::string> styleNames) const {
        Style style;
        bool named = false;
        for (const std::string& styleName : styleNames) {
            if (const auto found = _named.find(styleName); found != _named.end()) {
                found->second(style);
                named = true;
            }
        }
        if (!named && _default)
            _default(style);
        return style;
    }

private:
    Function _default;
    std::map<std::string, Function> _named;
};

/// The look of the toolkit's controls, by their kind and style names. `Engine::setTheme` installs one.
class Theme {
public:
    virtual ~Theme() = default;

    /// Also for toggle buttons.
    StyleFunctions<ButtonStyle> button;
    StyleFunctions<LabelStyle> label;
    StyleFunctions<TextInputStyle> textInput;
    StyleFunctions<PageIndicatorStyle> pageIndicator;
    StyleFunctions<ListStyle> list;
    StyleFunctions<ItemStyle> listItem;
};

} // namespace korvane::engine::toolkit

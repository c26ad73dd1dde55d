#pragma once

#include "engine/text/TextLayout.hpp"

#include <optional>
#include <string>

namespace korvane::engine {

class Fonts;

/// A text in a box, for display objects to measure and draw. It is laid out when needed.
/// The setters tell whether anything changed.
class TextBlock {
public:
    explicit TextBlock(Fonts& fonts, TextFit fit = {}) : _fonts(&fonts), _fit(fit) {}

    const std::string& text() const { return _text; }
    const TextFormat& format() const { return _format; }
    const Rect& box() const { return _box; }
    TextFit fit() const { return _fit; }

    bool setText(std::string text) { return change(_text, std::move(text)); }
    bool setFormat(TextFormat format);
    bool setBox(const Rect& box) { return change(_box, box); }
    bool setFit(TextFit fit) { return change(_fit, fit); }

    const Font& font() const;
    const TextLayout& layout() const;
    /// The width and height of the text when it is neither wrapped nor shrunk; 0 for an empty text.
    Point naturalSize() const;

    void draw(Painter& painter) const;

private:
    template <typename T>
    bool change(T& field, T value) {
        if (field == value)
            return false;
        field = std::move(value);
        _layout.reset();
        return true;
    }

    Fonts* _fonts;
    TextFit _fit;
    std::string _text;
    TextFormat _format;
    Rect _box;
    mutable FontPtr _font;
    mutable std::optional<TextLayout> _layout;
};

} // namespace korvane::engine

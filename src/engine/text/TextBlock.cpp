/*
 * Keeps one text with its font and its layout, each worked out on first use and cached in mutable
 * members that the const readers fill. The setters drop the layout through change().
 */
#include "engine/text/TextBlock.hpp"

#include "core/Text.hpp"
#include "engine/text/Fonts.hpp"

namespace korvane::engine {

bool TextBlock::setFormat(TextFormat format) {
    // Compared before change() overwrites the old format. A new size or colour alone keeps the
    // font.
    if (format.font != _format.font || format.bold != _format.bold)
        _font = _fonts->registered(format.font);
    return change(_format, std::move(format));
}

const Font& TextBlock::font() const {
    if (!_font)
        _font = _fonts->find(_format.font, _format.bold);
    return *_font;
}

const TextLayout& TextBlock::layout() const {
    if (!_layout)
        _layout = _text.empty() ? TextLayout{} : layOutText(core::decodeUtf8(_text), font(), _format, _box, _fit);
    return *_layout;
}

Point TextBlock::naturalSize() const {
    if (_text.empty())
        return {};
    // The empty box does no harm, since only the extent is returned.
    const Rect bounds = layOutText(core::decodeUtf8(_text), font(), _format, {}, {.wordWrap = false}).bounds;
    return {bounds.width, bounds.height};
}

void TextBlock::draw(Painter& painter) const {
    if (const TextLayout& laidOut = layout(); !laidOut.glyphs.empty())
        font().draw(painter, laidOut.glyphs, laidOut.size, _format.color);
}

} // namespace korvane::engine

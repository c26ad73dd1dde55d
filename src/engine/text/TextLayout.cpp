/*
 * Turns a text into glyphs placed in a box. The Typesetter measures each character once at a font
 * size of 1, so lines can be broken again at many sizes without asking the font anew. layOutText()
 * first settles the size, by bisection if the text may shrink, then breaks the lines for good,
 * aligns the block vertically and each line horizontally, and collects the glyphs.
 */
#include "engine/text/TextLayout.hpp"

#include <algorithm>
#include <limits>

namespace korvane::engine {
namespace {

/// No screen shows more, and a text from outside must not stall the frame.
constexpr std::size_t MAX_CHARACTERS = 10'000;
constexpr double MIN_SHRUNK_SIZE = 3;
// Each step halves the range: from 3 to 100, ten steps leave less than 0.1.
constexpr int SHRINK_STEPS = 10;
/// A box made from a text's own measure must hold that text, whatever the rounding.
constexpr double SLACK = 1e-6;

/// Lines end at `end`, without the blanks at which they were wrapped.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

/// A measured text, which can be broken into lines at any font size. All measures are at a font size of 1.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const Font& font) {
        for (std::size_t index = 0; index < text.size(); ++index) {
            // A CR before an LF is dropped, so the pair makes one line break; a lone CR becomes a
            // break of its own, and a tab a blank.
            if (text[index] == U'\r' && text.substr(index + 1).starts_with(U'\n'))
                continue;
            const char32_t character = text[index] == U'\r' ? U'\n' : text[index] == U'\t' ? U' ' : text[index];
            const double kerning = _cells.empty() ? 0 : font.kerning(_cells.back().character, character);
            // Kerning goes into the left edge, so a line that begins at this cell does not include
            // the kerning towards the character before it.
            const double left = (_cells.empty() ? 0 : _cells.back().right) + kerning;
            _cells.push_back({character, left, left + font.advance(character)});
        }
    }

    std::vector<Line> breakLines(double maxWidth, bool splitWords) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        while (!_cells.empty()) {
            std::size_t end = lineEnd(begin, maxWidth, splitWords);
            std::size_t next = end;
            while (isAt(next, U' '))
                ++next;
            // Blanks before a wrap or a line break do not count towards the width, which would put
            // centred lines off. Those at the very end of the text stay.
            while (end > begin && end < _cells.size() && isAt(end - 1, U' '))
                --end;
            lines.push_back({begin, end, width(begin, end)});
            if (next == _cells.size())
                break;
            // The line break itself is skipped. A text ending in one gets a last, empty line:
            // "a\n" makes two lines.
            begin = isAt(next, U'\n') ? next + 1 : next;
        }
        return lines;
    }

    void place(const Line& line, Point origin, double size, std::vector<PlacedGlyph>& glyphs) const {
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const double x = _cells[index].left - _cells[line.begin].left;
            glyphs.push_back({_cells[index].character, {origin.x + x * size, origin.y}});
        }
    }

private:
    /// A character as it would stand if the whole text were one line.
    struct Cell {
        char32_t character;
        double left;
        double right;
    };

    bool isAt(std::size_t index, char32_t character) const {
        return index < _cells.size() && _cells[index].character == character;
    }

    double width(std::size_t begin, std::size_t end) const {
        return begin == end ? 0 : _cells[end - 1].right - _cells[begin].left;
    }

    std::size_t lineEnd(std::size_t begin, double maxWidth, bool splitWords) const {
        std::size_t wordBegin = begin;
        std::size_t index = begin;
        for (; index < _cells.size() && !isAt(index, U'\n'); ++index) {
            if (isAt(index, U' ')) {
                // Blanks may overhang the edge; only another character causes a wrap. The first
                // character of a line is always accepted, so breakLines() moves forward even in a
                // box narrower than one glyph.
                wordBegin = index + 1;
            } else if (index > begin && width(begin, index + 1) > maxWidth + SLACK) {
                // With characters 1 wide and a limit of 5, "ab cdef" overflows at the "e"; the
                // line ends before "cdef", and breakLines() then trims the blank. Only a word that
                // already starts the line can be split; otherwise it runs over.
                if (wordBegin > begin)
                    return wordBegin;
                if (splitWords)
                    return index;
            }
        }
        return index;
    }

    std::vector<Cell> _cells;
};

double widest(const std::vector<Line>& lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

/// The largest size up to `size` that fits; where none does, the smallest that is still drawn.
template <typename Fits>
double shrunkSize(double size, Fits fits) {
    if (size <= MIN_SHRUNK_SIZE || fits(size))
        return size;
    double fitting = MIN_SHRUNK_SIZE;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        // From here on `size` is the smallest size known not to fit, and `fitting` the largest
        // known to fit, or the minimum, which is never tested itself.
        const double middle = (fitting + size) / 2;
        (fits(middle) ? fitting : size) = middle;
    }
    return fitting;
}

} // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextFormat& format, const Rect& box,
                      TextFit fit) {
    // Written as a negation so that NaN is refused along with zero and negative sizes; the size is
    // a divisor below.
    if (!(format.size > 0))
        return {};
    const Typesetter typesetter(text.substr(0, MAX_CHARACTERS), font);
    const auto linesAt = [&](double size, bool splitWords) {
        return typesetter.breakLines(fit.wordWrap ? box.width / size : std::numeric_limits<double>::max(), splitWords);
    };
    const auto heightOf = [&](std::size_t lineCount, double size) {
        return static_cast<double>(lineCount) * font.lineHeight() * size;
    };
    const auto fits = [&](double size) {
        // Words stay whole in this trial, so a word that is too wide makes the text shrink before
        // it is ever split.
        const std::vector<Line> lines = linesAt(size, false);
        return widest(lines) * size <= box.width + SLACK && heightOf(lines.size(), size) <= box.height + SLACK;
    };

    const double size = fit.shrink ? shrunkSize(format.size, fits) : format.size;
    const std::vector<Line> lines = linesAt(size, heightOf(2, size) <= box.height + SLACK);
    // The spare room is negative for a line wider than the box: centred, it overhangs both sides
    // equally, and right-aligned, the left side only.
    const auto leftOf = [&](double width) { return box.x + (box.width - width) * leadingShare(format.hAlign); };
    const double width = widest(lines) * size;
    const double height = heightOf(lines.size(), size);
    const double top = box.y + (box.height - height) * leadingShare(format.vAlign);

    TextLayout layout{.size = size, .bounds = {leftOf(width), top, width, height}};
    for (std::size_t row = 0; row < lines.size(); ++row)
        typesetter.place(lines[row], {leftOf(lines[row].width * size), top + heightOf(row, size)}, size, layout.glyphs);
    return layout;
}

} // namespace korvane::engine

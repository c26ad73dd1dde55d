#pragma once

#include "core/Record.hpp"
#include "ui/model/vo/Position.hpp"

#include <optional>
#include <string>

/// The layout records of a number game's configuration. Their lengths are in the coordinates of the view that they lay
/// out, and are not multiplied by the texture scale. A number is drawn with the texture named by it: "7".
namespace korvane::bingoGame {

/// The tints of number images, as "0x…" or decimal. An empty one leaves the tint as it is.
struct AlternateNumberColorsVO {
    std::string defaultColor;
    std::string wonColor;
};
BOOST_DESCRIBE_STRUCT(AlternateNumberColorsVO, (), (defaultColor, wonColor))

/// The grid in which the player picks. Its numbers run row by row from 1.
struct NumberSelectConfigVO {
    int numberRow = 0;
    int numberColumn = 0;
    std::string selectedTexture;
    std::string wonTexture;
    std::string neutralTexture;
    int columnPadding = 0; // the gap between two cells
    int rowPadding = 0;
    int numberWidth = 0;
    int numberHeight = 0;
    std::string missTexture;
    std::optional<double> numberShowDelay; // has no effect
    AlternateNumberColorsVO alternateNumberColors;
};
BOOST_DESCRIBE_STRUCT(NumberSelectConfigVO, (),
                      (numberRow, numberColumn, selectedTexture, wonTexture, neutralTexture, columnPadding, rowPadding,
                       numberWidth, numberHeight, missTexture, numberShowDelay, alternateNumberColors))

/// The strip into which the drawn numbers drop, row by row.
struct NumberResultConfigVO {
    int numberRow = 0;
    int numberColumn = 0;
    std::optional<double> numberShowDelay; // required: the seconds that each drop takes
    double columnPadding = 0;              // the pitch from one cell to the next
    double rowPadding = 0;
    double numberWidth = 0;  // has no effect
    double numberHeight = 0; // has no effect
    std::string wonTexture;
    std::string neutralTexture;
    double tweenStartYOffset = 0;                      // where every drop begins, whatever its row
    std::string ease;                                  // has no effect: drops are linear
    std::optional<ui::PositionVO> numberImagePosition; // required: inside the cell
    AlternateNumberColorsVO alternateNumberColors;
    std::string powerTexture;         // empty in a game without a power ball
    std::optional<double> powerDelay; // required with `powerTexture`: the seconds of suspense before the last drop
};
BOOST_DESCRIBE_STRUCT(NumberResultConfigVO, (),
                      (numberRow, numberColumn, numberShowDelay, columnPadding, rowPadding, numberWidth, numberHeight,
                       wonTexture, neutralTexture, tweenStartYOffset, ease, numberImagePosition, alternateNumberColors,
                       powerTexture, powerDelay))

/// The pay table. Its amounts are written as its layer's `textField` says.
struct NumberPayConfigVO {
    double rowPadding = 0; // the pitch from one row to the next
    std::string neutralTexture;
    std::string wonTexture;
    std::string fontName;                              // has no effect
    int fontSize = 0;                                  // has no effect
    std::optional<ui::PositionVO> numberImagePosition; // required: inside a row's ball
    AlternateNumberColorsVO alternateNumberColors;
};
BOOST_DESCRIBE_STRUCT(NumberPayConfigVO, (),
                      (rowPadding, neutralTexture, wonTexture, fontName, fontSize, numberImagePosition,
                       alternateNumberColors))

} // namespace korvane::bingoGame

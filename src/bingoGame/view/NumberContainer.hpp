#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

#include <memory>
#include <string>

namespace korvane::bingoGame {

using ImagePtr = std::shared_ptr<engine::Image>;

/// Does nothing for an empty colour, or without an image.
void tint(engine::Image* image, const std::string& color);

/// A ball: the image of a number over a background. The images are lent to it, and each `remove` gives one back, or
/// null if it shows none of that kind.
class NumberContainer final : public engine::Sprite {
public:
    explicit NumberContainer(AlternateNumberColorsVO colors) : _colors(std::move(colors)) {}

    void addNumber(ImagePtr image);
    void removeNumber();
    void addNeutralBackground(ImagePtr image);
    ImagePtr removeNeutralImage();
    /// Gives the number the won colour.
    void addWonImage(ImagePtr image);
    ImagePtr removeWonImage();
    /// Gives the background, not the number, the won colour.
    void addPowerImage(ImagePtr image);
    void removePowerImage();

    const ImagePtr& numberImage() const { return _number; }
    const ImagePtr& wonImage() const { return _won; }
    const ImagePtr& powerImage() const { return _power; }

private:
    ImagePtr takeAway(ImagePtr& image);

    AlternateNumberColorsVO _colors;
    ImagePtr _number;
    ImagePtr _neutral;
    ImagePtr _won;
    ImagePtr _power;
};

} // namespace korvane::bingoGame

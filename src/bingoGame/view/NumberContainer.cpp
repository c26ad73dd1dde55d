/*
 * Stacks the images of one ball and keeps each in its own slot. Backgrounds are inserted at index
 * 0, so the number stays in front whichever is added first. A slot is emptied when its image is
 * taken off, so a second removal yields null.
 */
#include "bingoGame/view/NumberContainer.hpp"

#include "core/Number.hpp"

#include <utility>

namespace korvane::bingoGame {

void tint(engine::Image* image, const std::string& color) {
    if (image && !color.empty())
        image->setColor(core::parseColor(color));
}

void NumberContainer::addNumber(ImagePtr image) {
    _number = std::move(image);
    addChild(_number);
    // Number images are lent again for later draws, so each starts from the default colour here.
    tint(_number.get(), _colors.defaultColor);
}

void NumberContainer::removeNumber() {
    takeAway(_number);
}

void NumberContainer::addNeutralBackground(ImagePtr image) {
    _neutral = std::move(image);
    addChildAt(_neutral, 0);
}

ImagePtr NumberContainer::removeNeutralImage() {
    return takeAway(_neutral);
}

void NumberContainer::addWonImage(ImagePtr image) {
    _won = std::move(image);
    addChildAt(_won, 0);
    tint(_number.get(), _colors.wonColor);
}

ImagePtr NumberContainer::removeWonImage() {
    tint(_number.get(), _colors.defaultColor);
    return takeAway(_won);
}

void NumberContainer::addPowerImage(ImagePtr image) {
    _power = std::move(image);
    addChildAt(_power, 0);
    tint(_power.get(), _colors.wonColor);
}

void NumberContainer::removePowerImage() {
    tint(_number.get(), _colors.defaultColor);
    takeAway(_power);
}

ImagePtr NumberContainer::takeAway(ImagePtr& image) {
    // This comes before the exchange, which clears the slot that names the child.
    removeChild(image);
    return std::exchange(image, nullptr);
}

} // namespace korvane::bingoGame

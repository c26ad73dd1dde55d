/*
 * Looks textures up under the view's own layer; a number's decimal text is the name of its
 * texture, so 12 asks for "12".
 */
#include "bingoGame/view/NumberView.hpp"

namespace korvane::bingoGame {

engine::TexturePtr NumberView::texture(const std::string& name) const {
    return name.empty() ? nullptr : _builder.texture(name, _layer);
}

ImagePtr NumberView::makeNumberImage(int number, const ui::PositionVO& position) const {
    auto image = std::make_shared<engine::Image>(texture(std::to_string(number)));
    image->setPosition(position.x, position.y);
    return image;
}

} // namespace korvane::bingoGame

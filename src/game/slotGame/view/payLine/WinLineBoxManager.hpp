#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/model/vo/PayLinesConfig.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace korvane::game {

class PayLine;

/// The rectangles under which a pay line is not drawn. Only those that have been positioned are its children.
class PayLineMaskContainer final : public engine::Sprite {
public:
    void addQuad(std::shared_ptr<engine::Quad> quad) { _quads.push_back(std::move(quad)); }
    /// An index without a quad does nothing.
    void positionQuad(engine::Point position, std::size_t index);
    void reset() { removeChildren(); }
    void destroy();

private:
    std::vector<std::shared_ptr<engine::Quad>> _quads;
};

/// Lends out the frames that lie over winning symbols, gives them their line's colour and hides the line under them.
class WinLineBoxManager {
public:
    using Box = std::shared_ptr<engine::Image>;

    static constexpr std::string_view TEXTURE_NAME = "whiteline";

    /// The running game uses boxes.
    bool active = false;
    /// The running game's lines, for their colours.
    std::vector<PayLineUIVO> payLines;

    /// Makes the first boxes, and as many mask rectangles.
    void setTexture(engine::TexturePtr texture);

    Box getBox();
    /// Any return, also of null, ends the showing of the current line.
    void returnBox(const Box& box);

    /// Names the line whose boxes are placed next.
    void requestMask(const std::shared_ptr<PayLine>& line) { _requested = line; }
    /// Tints the boxes that are out, and masks the requested line's layer under them.
    void processMask();
    void removeMask();

    void destroy();

private:
    Box makeBox() const;

    engine::TexturePtr _texture;
    std::weak_ptr<PayLine> _requested;
    std::vector<Box> _idle;
    std::vector<Box> _onScreen;
    std::shared_ptr<PayLineMaskContainer> _mask = std::make_shared<PayLineMaskContainer>();
};

} // namespace korvane::game

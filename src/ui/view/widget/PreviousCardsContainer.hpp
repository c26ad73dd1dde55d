#pragma once

#include "engine/display/Sprite.hpp"
#include "ui/view/Contracts.hpp"

#include <deque>
#include <map>

namespace korvane::ui {

/// The last cards of the gamble, newest first, in those of its children that are named "previousCard".
class PreviousCardsContainer final : public engine::Sprite, public ITextureLayerContainer {
public:
    void addTexture(engine::TexturePtr texture, const std::string& cardName) override;
    /// Does nothing without a slot, or without a texture of that name.
    void addCard(std::string_view cardName);

private:
    void onChildAdded(const engine::DisplayObjectPtr& child) override;

    std::vector<std::shared_ptr<engine::Container>> _slots;
    std::map<std::string, engine::TexturePtr, std::less<>> _textures;
    std::deque<engine::DisplayObjectPtr> _cards;
};

} // namespace korvane::ui

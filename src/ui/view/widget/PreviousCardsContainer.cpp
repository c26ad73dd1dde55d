/*
 * Shows the latest cards in slots that it collects from its own children as they are added. Card i
 * belongs in slot i, counted from the newest, so the order in which the slots were added sets the
 * order on screen.
 */
#include "ui/view/widget/PreviousCardsContainer.hpp"

#include "engine/display/Image.hpp"
#include "game/model/vo/Bonus.hpp"

namespace korvane::ui {

void PreviousCardsContainer::onChildAdded(const engine::DisplayObjectPtr& child) {
    if (auto slot = std::dynamic_pointer_cast<engine::Container>(child);
        slot && slot->name == game::BonusLayerName::PREVIOUS_CARD)
        _slots.push_back(std::move(slot));
}

void PreviousCardsContainer::addTexture(engine::TexturePtr texture, const std::string& cardName) {
    _textures[cardName] = std::move(texture);
}

void PreviousCardsContainer::addCard(std::string_view cardName) {
    const auto found = _textures.find(cardName);
    if (_slots.empty() || found == _textures.end() || !found->second)
        return;

    _cards.emplace_front(std::make_shared<engine::Image>(found->second))->name = cardName;
    // With three slots, a fourth card pushes out the oldest, which keeps the index below within
    // `_slots`.
    if (_cards.size() > _slots.size()) {
        _cards.back()->dispose();
        _cards.pop_back();
    }
    // Each older card moves one slot on, as the new one takes slot 0.
    for (std::size_t i = 0; i < _cards.size(); ++i)
        _slots[i]->addChild(_cards[i]);
}

} // namespace korvane::ui

/*
 * Turns products and friends into what the store and score boxes show. The product box collects
 * its buttons while the layers are built, and `setProducts` later prices those named after a
 * product. The score box takes the list layer for itself and gives the list a function that makes
 * the row for an index.
 */
#include "lobby/view/box/SocialBoxes.hpp"

#include "engine/assets/TextureCache.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "ui/model/vo/Vocabulary.hpp"

namespace korvane::lobby {

namespace toolkit = engine::toolkit;

ButtonPtr InAppBillingProductsBox::handleButtonLayer(const ui::UILayerVO& layer) {
    // The close button is collected too, after the base has set it up; `setProducts` drops it from
    // this list unless a product has its name.
    return _buttons.emplace_back(NotificationBox::handleButtonLayer(layer));
}

void InAppBillingProductsBox::setProducts(const social::ProductsById& products) {
    // Otherwise a second call would leave the old listeners, and one tap would dispatch twice.
    _taps.clear();
    // Only the tracking ends here, not the display. Afterwards `at` finds a product for each
    // button left.
    std::erase_if(_buttons, [&](const ButtonPtr& button) { return !products.contains(button->name); });
    for (const ButtonPtr& button : _buttons) {
        const social::ProductDataVO& product = products.at(button->name);
        button->setText(product.currencyCode + ' ' + product.price);
        // The product is captured by value, so the tap does not depend on the map still being
        // there.
        onTap(_taps, button, [this, product] { inAppPurchaseRequested.dispatch(product); });
    }
}

ButtonPtr FreeCoinsBox::inviteFriends() const {
    return child(LobbyLayerName::BUTTON_INVITE_FRIENDS);
}

ButtonPtr FreeCoinsBox::shareOnWall() const {
    return child(LobbyLayerName::BUTTON_SHARE_ON_WALL);
}

void ScoreBox::init(engine::AssetManager& assets, core::Logger& log) {
    // Stored before the base's `init`, during which `handleLayer` needs the assets. The old
    // pointer is non-null from the second call on, which then stops here.
    if (std::exchange(_assets, &assets))
        return;
    NotificationBox::init(assets, log);
    if (!_list)
        reportMissingLayer(log, name, ui::UILayerID::TOOLKIT_LIST);
}

void ScoreBox::handleLayer(const ui::UILayerVO& layer) {
    if (layer.id != ui::UILayerID::TOOLKIT_LIST) {
        NotificationBox::handleLayer(layer);
        return;
    }
    _list = builder().handleToolkitListLayer(layer);
    _list->selectable = false;
    _list->setIconCache(std::make_shared<engine::TextureCache>(*_assets));
    _list->customizeItems([](toolkit::ItemStyle& row) { row.gap = toolkit::UNBOUNDED; });
}

void ScoreBox::addFriends(const social::SharedFriends& friends) {
    if (!_list)
        return;
    // A null `friends` gives zero rows, so the function never has an index for which to
    // dereference it.
    _list->setItems(friends ? friends->size() : 0, [friends, currency = currencyChanger](std::size_t index) {
        const social::FacebookFriendVO& person = friends->at(index);
        return toolkit::ListItem{.label = person.name,
                                 .accessoryLabel = currency.formatByModel(static_cast<double>(person.score)),
                                 .iconUrl = person.pictureURL()};
    });
}

} // namespace korvane::lobby

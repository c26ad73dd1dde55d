#pragma once

#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/SocialEvents.hpp"
#include "lobby/view/box/NotificationBox.hpp"

namespace korvane::engine::toolkit {
class List;
}

/// The boxes of the store and of the social network.
namespace korvane::lobby {

class IInAppBillingProductsBox {
public:
    virtual ~IInAppBillingProductsBox() = default;

    InAppPurchaseRequested inAppPurchaseRequested;

    /// Prices the buttons that are named after a product, until `destroy`. Any other is passed over from then on.
    virtual void setProducts(const social::ProductsById& products) = 0;
    virtual void destroy() = 0;
};

class InAppBillingProductsBox final : public NotificationBox, public IInAppBillingProductsBox {
public:
    using NotificationBox::NotificationBox;

    void setProducts(const social::ProductsById& products) override;
    void destroy() override { _taps.clear(); }

private:
    ButtonPtr handleButtonLayer(const ui::UILayerVO& layer) override;

    std::vector<ButtonPtr> _buttons;
    core::Scope _taps;
};

class IFreeCoinsBox : public virtual INotification {
public:
    virtual ButtonPtr inviteFriends() const = 0;
    virtual ButtonPtr shareOnWall() const = 0;
};

class FreeCoinsBox final : public NotificationBox, public IFreeCoinsBox {
public:
    using NotificationBox::NotificationBox;

    ButtonPtr inviteFriends() const override;
    ButtonPtr shareOnWall() const override;
};

class IScoreBoardBox : public virtual INotification {
public:
    /// Counts from the next `addFriends`.
    CurrencyChanger currencyChanger;

    /// Replaces the rows. Each reads its friend when it comes into sight, as scores change in place.
    virtual void addFriends(const social::SharedFriends& friends) = 0;
};

class ScoreBox final : public NotificationBox, public IScoreBoardBox {
public:
    using NotificationBox::NotificationBox;

    void init(engine::AssetManager& assets, core::Logger& log) override;
    void addFriends(const social::SharedFriends& friends) override;

private:
    void handleLayer(const ui::UILayerVO& layer) override;

    engine::AssetManager* _assets = nullptr;
    std::shared_ptr<engine::toolkit::List> _list;
};

} // namespace korvane::lobby

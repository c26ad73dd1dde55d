#pragma once

#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "lobby/view/box/NotificationBox.hpp"

#include <optional>
#include <string>

/// The boxes of the lobby's own flows. A button that a layout lacks is null, and logged as an error.
namespace korvane::lobby {

class IInfoBox : public virtual INotification {
public:
    virtual void writeAppVersion(const std::string& appVersion) = 0;
    virtual ButtonPtr buttonSupport() const = 0;
    virtual ButtonPtr buttonTerms() const = 0;
    virtual ButtonPtr buttonPrivacyPolicy() const = 0;
};

class InfoBox final : public NotificationBox, public IInfoBox {
public:
    using NotificationBox::NotificationBox;

    void writeAppVersion(const std::string& appVersion) override;
    ButtonPtr buttonSupport() const override;
    ButtonPtr buttonTerms() const override;
    ButtonPtr buttonPrivacyPolicy() const override;

private:
    static constexpr std::string_view VERSION_PLACEHOLDER = "%version";

    std::optional<std::string> _versionPattern;
};

class ISettingsBox : public virtual INotification {
public:
    virtual ButtonPtr buttonLogout() const = 0;
    virtual ButtonPtr buttonInAppPurchaseRestore() const = 0;
};

/// Its sound toggle works through a mediator of its own.
class SettingsBox final : public NotificationBox, public ISettingsBox {
public:
    using NotificationBox::NotificationBox;

    ButtonPtr buttonLogout() const override;
    ButtonPtr buttonInAppPurchaseRestore() const override;
};

class IGameDownloadConfirmBox : public virtual INotification {
public:
    virtual ButtonPtr buttonConfirmDownloadGame() const = 0;
    /// Shows the game's picture, until `cleanUp`.
    virtual void setGameDownloadVO(const GameDownloadVO& download) = 0;
    /// The download of a game that waits to be resumed cannot be declined.
    virtual void setGameResumeInProgress(bool pending) = 0;
    virtual void cleanUp() = 0;
};

class GameDownloadConfirmBox final : public NotificationBox, public IGameDownloadConfirmBox {
public:
    using NotificationBox::NotificationBox;

    ButtonPtr buttonConfirmDownloadGame() const override;
    void setGameDownloadVO(const GameDownloadVO& download) override;
    void setGameResumeInProgress(bool pending) override { setButtonClosePopUpEnabled(!pending); }
    void cleanUp() override;

private:
    void handleLayer(const ui::UILayerVO& layer) override;

    std::optional<ui::UILayerVO> _pictureLayer;
    /// "@hr", say, or nothing.
    std::string _pictureLanguage;
    engine::DisplayObjectPtr _picture;
};

class ICashierBox : public virtual INotification {
public:
    virtual ButtonPtr getPinButton() const = 0;
    virtual void showPin(const net::PinReceivedVO& received) = 0;
};

class CashierBox final : public NotificationBox, public ICashierBox {
public:
    using NotificationBox::NotificationBox;

    ButtonPtr getPinButton() const override;
    void showPin(const net::PinReceivedVO& received) override { setText("PIN = " + received.pin, true); }
};

/// For a control that opens the cashier box. The lobby's screens have none.
class IShowCashierButton {
public:
    virtual ~IShowCashierButton() = default;

    ShowCashierButtonClicked buttonClicked;
};

class IErrorBox {
public:
    virtual ~IErrorBox() = default;
};

class ShareOnWallButton final : public engine::Button {
public:
    using Button::Button;
};

} // namespace korvane::lobby

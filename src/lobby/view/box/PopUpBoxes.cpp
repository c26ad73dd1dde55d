/*
 * Adds to the message box what the single pop-up boxes need: buttons looked up by layer name at
 * each call, the app version and the picture of a game to download. The picture's layer is held
 * back while the box is built, because its texture depends on the game. `init` must therefore run
 * before `setGameDownloadVO`, which needs both that layer and the builder.
 */
#include "lobby/view/box/PopUpBoxes.hpp"

#include "core/Text.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"

namespace korvane::lobby {

/// The field's own text, in the player's language, says where the number goes.
void InfoBox::writeAppVersion(const std::string& appVersion) {
    const auto field = child<engine::TextField>(LobbyLayerName::TEXT_VERSION_NUMBER);
    if (!field)
        return;
    // Kept from the first call, since the write below replaces the placeholder. "App %version"
    // becomes "App 2.1" for "2.1", and a later call still starts from the pattern.
    if (!_versionPattern)
        _versionPattern = field->text();
    field->setText(core::contains(*_versionPattern, VERSION_PLACEHOLDER)
                       ? core::replacedFirst(*_versionPattern, VERSION_PLACEHOLDER, appVersion)
                       : appVersion);
}

ButtonPtr InfoBox::buttonSupport() const {
    return child(LobbyLayerName::BUTTON_SUPPORT);
}

ButtonPtr InfoBox::buttonTerms() const {
    return child(LobbyLayerName::BUTTON_TERMS);
}

ButtonPtr InfoBox::buttonPrivacyPolicy() const {
    return child(LobbyLayerName::BUTTON_PRIVACY_POLICY);
}

ButtonPtr SettingsBox::buttonLogout() const {
    return child(LobbyLayerName::BUTTON_LOGOUT);
}

ButtonPtr SettingsBox::buttonInAppPurchaseRestore() const {
    return child(LobbyLayerName::BUTTON_RESTORE_IN_APP_PURCHASE);
}

ButtonPtr GameDownloadConfirmBox::buttonConfirmDownloadGame() const {
    return child(LobbyLayerName::BUTTON_CONFIRM_DOWNLOAD_GAME);
}

void GameDownloadConfirmBox::handleLayer(const ui::UILayerVO& layer) {
    if (layer.name == LobbyLayerName::GAME_PICTURE) {
        _pictureLayer = layer;
        // The layer's own picture was given the player's language where it has one, as each game's is.
        if (const auto language = layer.texture.rfind('@'); language != std::string::npos)
            _pictureLanguage = layer.texture.substr(language);
    } else
        NotificationBox::handleLayer(layer);
}

void GameDownloadConfirmBox::setGameDownloadVO(const GameDownloadVO& download) {
    // Without this, a second game's picture would be built over the first, and the pointer needed
    // to dispose of the first would be lost.
    cleanUp();
    if (!_pictureLayer)
        return reportMissingLayer(*logger, name, LobbyLayerName::GAME_PICTURE);
    const std::string picture = download.gameId + std::string(LobbyTextureName::GAME_BUTTON_IMAGE_SUFFIX);
    // With "@hr" as the language, the name ending in "@hr" is tried first, and the name without it
    // serves when the assets have no such texture.
    const std::string local = picture + _pictureLanguage;
    _pictureLayer->texture = builder().assetManager().texture(local) ? local : picture;
    _picture = builder().handleImageLayer(*_pictureLayer);
}

void GameDownloadConfirmBox::cleanUp() {
    // The member is emptied first, so a repeated call finds null and does nothing.
    if (const auto picture = std::exchange(_picture, nullptr))
        picture->dispose();
}

ButtonPtr CashierBox::getPinButton() const {
    return child(LobbyLayerName::CASHIER_GET_PIN);
}

} // namespace korvane::lobby

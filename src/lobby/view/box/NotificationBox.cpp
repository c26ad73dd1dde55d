/*
 * Builds a message box from a list of layers and shows its texts one at a time. `init` creates the
 * builder and sends the layers through the virtual `handleLayer`, so that a derived box can take
 * one for itself, and then looks up the text field by name. A text that arrives while another
 * shows waits in a queue, from which a tap on the close button takes the next.
 */
#include "lobby/view/box/NotificationBox.hpp"

#include "engine/Engine.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "ui/model/vo/Vocabulary.hpp"

namespace korvane::lobby {

using ui::UILayerID;

void NotificationBox::init(engine::AssetManager& assets, core::Logger& log) {
    // The builder also marks the box as built; without this test a second call would build the
    // layers again.
    if (_builder)
        return;
    // Set before the loop, because `handleLayer` logs an unknown id through it.
    logger = &log;
    _builder.emplace(_engine, assets, *this);
    for (const ui::UILayerVO& layer : _layers)
        handleLayer(layer);
    _notificationText = childByName<engine::TextField>(LobbyLayerName::NOTIFICATION_TEXT);
}

void NotificationBox::handleLayer(const ui::UILayerVO& layer) {
    if (layer.id == UILayerID::IMAGE)
        builder().handleImageLayer(layer);
    else if (layer.id == UILayerID::BUTTON)
        handleButtonLayer(layer);
    else if (layer.id == UILayerID::MOVIE_CLIP)
        _clips.push_back(builder().handleMovieClipLayer(layer));
    else if (layer.id == UILayerID::TEXT_FIELD)
        builder().handleTextLayer(layer);
    else if (layer.id == UILayerID::QUAD)
        builder().handleQuadLayer(layer);
    else if (layer.id == UILayerID::TOOLKIT_LIST)
        builder().handleToolkitListLayer(layer);
    else
        logger->warn("unhandled layer >>> {}", layer.id);
}

ButtonPtr NotificationBox::handleButtonLayer(const ui::UILayerVO& layer) {
    auto button = builder().handleButtonLayer(layer);
    if (layer.name == LobbyLayerName::BUTTON_CLOSE_POPUP) {
        _buttonClosePopUp = button;
        button->setVisible(true);
        // Added before any mediator's listener, so that it can keep the tap from them.
        button->triggered().add(scope(), [this](engine::Event& tap) { showQueuedText(tap); });
    }
    return button;
}

void NotificationBox::showQueuedText(engine::Event& closeTap) {
    // With "A" showing and "B" waiting, the first tap shows "B" and goes no further; the second
    // finds the queue empty and reaches the listeners added later.
    if (!_messageQueue.empty()) {
        _notificationText->setText(std::move(_messageQueue.front()));
        _messageQueue.pop_front();
        closeTap.stopImmediatePropagation();
    }
    logger->debug("Executing: OK button clicked...");
}

void NotificationBox::setText(std::string text, bool skipQueue) {
    if (!_notificationText)
        reportMissingLayer(_engine.logger(), name, LobbyLayerName::NOTIFICATION_TEXT);
    else if (skipQueue || _notificationText->text().empty())
        _notificationText->setText(std::move(text));
    else
        _messageQueue.push_back(std::move(text));
}

void NotificationBox::setButtonClosePopUpEnabled(bool enabled) {
    // A layout may have no close button, and the call then does nothing.
    if (!_buttonClosePopUp)
        return;
    _buttonClosePopUp->setVisible(enabled);
    _buttonClosePopUp->setEnabled(enabled);
}

// The clips are on the frame clock only while the box is on the stage.
void NotificationBox::onAddedToStage() {
    for (const auto& clip : _clips)
        _engine.frameClock().add(*clip);
}

void NotificationBox::onRemovedFromStage() {
    for (const auto& clip : _clips)
        clip->leaveClock();
    if (_notificationText)
        _notificationText->setText("");
}

} // namespace korvane::lobby

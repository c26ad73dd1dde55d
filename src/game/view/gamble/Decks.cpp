/*
 * Shows the gamble's cards in two ways. The flat deck swaps pictures or videos at once and
 * schedules the return of the back, while the turning deck chains tweens that bring a card in,
 * hold it and bring the back in again. Both key their cards by name and keep each card's image
 * after its first showing. Their timers and tweens run on the tween clock within the container's
 * own scope.
 */
#include "game/view/gamble/Decks.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "core/Tween.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/texture/VideoTexture.hpp"
#include "game/model/vo/Bonus.hpp"

#include <filesystem>
#include <numbers>
#include <utility>

namespace korvane::game {

namespace {

constexpr engine::Point VIDEO_POSITION{-400, -300};
constexpr double EDGE_ON = std::numbers::pi / 2;

// Shares of a flip's time: four quarter turns, and the hold between the second and the third.
constexpr double QUARTER_TURN_SHARE = 1.0 / 6;
// The four turns and the hold add up to the whole delay: 4/6 + 1/3 = 1.
constexpr double HOLD_SHARE = 1.0 / 3;

} // namespace

void DeckHolderContainer::addTexture(engine::TexturePtr texture, const std::string& cardName) {
    _faces[cardName].still = std::move(texture);
}

void DeckHolderContainer::addVideoTexture(std::shared_ptr<engine::Image> /*placeholder*/, const std::string& path,
                                          const std::string& cardName, double showTime) {
    _faces[cardName].showTime = showTime;
    _waitingVideos.push_back({.url = path, .name = cardName});
    // Opening waits for the next frame, so videos added together are all queued before the first
    // is opened. The extra calls from the others return early while one is opening.
    _engine.tweenClock().delayedCallInFrames(scope(), 1, [this] { openNextVideo(); });
}

// Opens one video at a time; each one that arrives starts the next. The queue is taken from its
// end, so videos queued as A, B, C open as C, B, A.
void DeckHolderContainer::openNextVideo() {
    if (_opening || _waitingVideos.empty())
        return;
    _opening = true;
    const TextureForProcessingVO next = std::move(_waitingVideos.back());
    _waitingVideos.pop_back();

    // The path comes from a pack, so it only names one of that pack's loaded videos.
    const std::string assetName = std::filesystem::path(next.url).stem().string();
    // The stem drops folders and extension, so "cards/ace.mp4" asks for the asset "ace".
    _assets.openVideo(scope(), assetName, [this, cardName = next.name](std::shared_ptr<engine::VideoTexture> video) {
        _faces[cardName].video = std::move(video);
        _opening = false;
        openNextVideo();
    });
}

// The pending return is cancelled first, or the back due after the previous card would cut this
// one short. A card without a face leaves the deck empty until the return, and a face with a video
// replaces the delay by its own show time.
void DeckHolderContainer::setCard(std::string_view cardName, double delay) {
    _return.cancel();
    removeChildren();
    if (const auto face = _faces.find(cardName); face != _faces.end())
        delay = show(face->second, cardName, delay);
    if (delay != 0)
        _return = _engine.tweenClock().delayedCall(scope(), delay, [this] { setCard(Card::DECK, 0); });
}

double DeckHolderContainer::show(Face& face, std::string_view cardName, double delay) {
    if (!face.still && !face.video)
        return delay;
    // The image is made once and reused. A still picture is preferred to a video, and the offset
    // applies just to an image made from a video.
    if (!face.image) {
        face.image = std::make_shared<engine::Image>(face.still ? face.still : face.video);
        face.image->name = cardName;
        if (!face.still)
            face.image->setPosition(VIDEO_POSITION);
    }
    addChild(face.image);
    if (!face.video)
        return delay;

    // Rewinds the video, so that a card drawn again plays from its start.
    face.video->pause();
    face.video->seek(0);
    face.video->resume();
    return face.showTime;
}

void DeckHolderContainer3D::addTexture(engine::TexturePtr texture, const std::string& cardName) {
    _textures[cardName] = std::move(texture);
}

const std::shared_ptr<engine::Image>& DeckHolderContainer3D::cardNamed(std::string_view cardName) {
    auto& card = _cards[std::string(cardName)];
    if (!card) {
        card = std::make_shared<engine::Image>(_textures[std::string(cardName)]);
        card->name = cardName;
        // Moving the pivot to the middle would shift the card left by half its width, so its x
        // makes up for it: a card 200 wide gets pivot 100 and x 100, and its left edge stays at 0.
        const double middle = card->width() / 2;
        card->setPivotX(middle);
        card->setX(middle);
    }
    return card;
}

void DeckHolderContainer3D::setCard(std::string_view cardName, double delay) {
    // With no card to turn away from, or no time to turn in, the card appears flat at once and no
    // return is scheduled.
    if (!_current || delay == 0)
        return show(cardNamed(cardName), 0);

    // With a delay of 3, each quarter turn takes 0.5 seconds: the card is flat after 1, the hold
    // ends at 2, and the back is flat again at 3. The back turns in the opposite direction to the
    // card.
    const double quarterTime = delay * QUARTER_TURN_SHARE;
    const auto turnBack = [this, quarterTime] { turnOver(cardNamed(Card::DECK), EDGE_ON, quarterTime, {}); };
    turnOver(cardNamed(cardName), -EDGE_ON, quarterTime,
             [this, delay, turnBack] { _engine.tweenClock().delayedCall(scope(), delay * HOLD_SHARE, turnBack); });
}

void DeckHolderContainer3D::show(const engine::DisplayObjectPtr& card, double angle) {
    // The outgoing card is kept for reuse, so it is set flat again after it leaves the display
    // list.
    if (_current) {
        _current->removeFromParent();
        _current->setRotationY(0);
    }
    _current = card;
    card->setRotationY(angle);
    addChild(card);
}

void DeckHolderContainer3D::turnOver(const engine::DisplayObjectPtr& next, double edge, double quarterTime,
                                     std::function<void()> then) {
    // Reads `_current` when it is called, not when it is made, so the second call turns the card
    // that `show` has just put in place.
    const auto turn = [this, quarterTime](double angle, std::function<void()> done) {
        _engine.tweenClock().tween(scope(), {.duration = quarterTime,
                                             .tracks = {_current->property(Attribute::RotationY).to(angle)},
                                             .onComplete = std::move(done)});
    };
    // The swap happens while both cards are edge-on and have no visible width. With an edge of -90
    // degrees, the old card turns from 0 to -90, and the next one enters at +90 and turns to 0.
    turn(edge, [this, turn, next, edge, then = std::move(then)] {
        show(next, -edge);
        turn(0, then);
    });
}

} // namespace korvane::game

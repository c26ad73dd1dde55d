#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/texture/Texture.hpp"
#include "ui/view/Contracts.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::engine {
class AssetManager;
class Engine;
class VideoTexture;
} // namespace korvane::engine

namespace korvane::game {

/// The gamble's deck. A card for which it has no picture shows nothing.
class IDeckHolderContainer : public ui::ITextureLayerContainer, public ui::IVideoTextureLayerContainer {
public:
    /// Shows the card; unless `delay` is 0, the deck's back shows again that many seconds later.
    virtual void setCard(std::string_view cardName, double delay) = 0;
};

/// A video card that waits to be opened.
struct TextureForProcessingVO {
    std::string url;
    std::string name;
};

/// A deck whose cards appear at once, each as a still picture or a short video.
class DeckHolderContainer final : public engine::Sprite, public IDeckHolderContainer {
public:
    DeckHolderContainer(engine::Engine& engine, engine::AssetManager& assets) : _engine(engine), _assets(assets) {}

    void addTexture(engine::TexturePtr texture, const std::string& cardName) override;
    /// The card shows for `showTime` seconds, whatever delay is asked for; with 0 until the next card.
    void addVideoTexture(std::shared_ptr<engine::Image> placeholder, const std::string& path,
                         const std::string& cardName, double showTime) override;
    void setCard(std::string_view cardName, double delay) override;

private:
    struct Face {
        engine::TexturePtr still;
        std::shared_ptr<engine::VideoTexture> video;
        double showTime = 0;
        std::shared_ptr<engine::Image> image;
    };

    void openNextVideo();
    /// Gives the time for which the face asks to be shown.
    double show(Face& face, std::string_view cardName, double delay);

    engine::Engine& _engine;
    engine::AssetManager& _assets;
    std::map<std::string, Face, std::less<>> _faces;
    std::vector<TextureForProcessingVO> _waitingVideos;
    bool _opening = false;
    core::Subscription _return;
};

/// A deck that turns over to show a card, and turns back.
class DeckHolderContainer3D final : public engine::Sprite, public IDeckHolderContainer {
public:
    explicit DeckHolderContainer3D(engine::Engine& engine) : _engine(engine) {}

    void addTexture(engine::TexturePtr texture, const std::string& cardName) override;
    void addVideoTexture(std::shared_ptr<engine::Image>, const std::string&, const std::string&, double) override {}
    void setCard(std::string_view cardName, double delay) override;

private:
    /// Made on first use; it turns about its vertical centre line.
    const std::shared_ptr<engine::Image>& cardNamed(std::string_view cardName);
    void show(const engine::DisplayObjectPtr& card, double angle);
    /// Turns the current card edge-on towards `edge`, and `next` in from the other side.
    void turnOver(const engine::DisplayObjectPtr& next, double edge, double quarterTime, std::function<void()> then);

    engine::Engine& _engine;
    std::map<std::string, engine::TexturePtr, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<engine::Image>, std::less<>> _cards;
    engine::DisplayObjectPtr _current;
};

} // namespace korvane::game

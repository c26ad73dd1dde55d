#include "lobby/preloader/Preloader.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "platform/Image.hpp"
#include "platform/Workers.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>
#include <numbers>

namespace korvane::lobby {
namespace {

constexpr double BARS_IN_SCREEN_HEIGHT = 40;
constexpr double BAR_TOP = 0.75;
constexpr double SPINNER_TURNS = 10;
constexpr double SPINNER_SECONDS = 30;

} // namespace

Preloader::Preloader(engine::Engine& engine, const platform::IFiles& files, platform::Workers& workers)
    : _engine(engine), _files(files), _workers(workers) {}

void Preloader::addPreloader() {
    if (shown()) {
        return;
    }
    const auto image = picture(RATIO_16_9, [this](engine::Image&) { resizePreloader(); });
    image->name = IMAGE_NAME;
    const auto bar = getProgressBar();
    bar->name = PROGRESS_BAR_NAME;

    const auto preloader = std::make_shared<engine::Sprite>();
    preloader->name = NAME;
    preloader->addChild(image);
    preloader->addChild(bar);
    _engine.nativeOverlay().addChild(preloader);
    resizePreloader();
}

void Preloader::resizePreloader() {
    const engine::Stage& overlay = _engine.nativeOverlay();
    const auto preloader = overlay.childByName<engine::Sprite>(NAME);
    if (!preloader) {
        return;
    }
    preloader->childByName(IMAGE_NAME)->setSize(overlay.stageWidth(), overlay.stageHeight());
    const auto bar = preloader->childByName(PROGRESS_BAR_NAME);
    bar->setHeight(overlay.stageHeight() / BARS_IN_SCREEN_HEIGHT);
    bar->setScaleX(bar->scaleY());
    bar->setPosition((overlay.stageWidth() - bar->width()) / 2, overlay.stageHeight() * BAR_TOP);
}

bool Preloader::shown() const {
    return _engine.nativeOverlay().childByName(NAME) != nullptr;
}

void Preloader::onLoadProgress(core::Signal<double>& progress) {
    _progressListener.clear();
    progress.add(_progressListener, [this](double ratio) {
        if (const auto fill = _progressIndicator.lock()) {
            fill->setScaleX(std::min(ratio, 1.0));
        }
        if (ratio >= 1) {
            _progressListener.clear();
        }
    });
}

std::shared_ptr<engine::Sprite> Preloader::getProgressBar() {
    const auto layOut = [this](engine::Image&) { resizePreloader(); };
    const auto fill = picture(PROGRESS_BAR_INDICATOR, layOut);
    fill->setScaleX(0);
    _progressIndicator = fill;

    auto bar = std::make_shared<engine::Sprite>();
    bar->addChild(picture(PROGRESS_BAR_BG, layOut));
    bar->addChild(fill);
    return bar;
}

std::shared_ptr<engine::DisplayObject> Preloader::makeSpinner() {
    auto spinner = picture(CIRCLE_PRELOADER, &engine::Image::centerPivot);
    const auto rotation = spinner->property(engine::DisplayObject::Attribute::Rotation);
    const auto turning = _engine.tweenClock().tween(
        spinner->scope(), {.duration = SPINNER_SECONDS, .tracks = {rotation.to(SPINNER_TURNS * 2 * std::numbers::pi)}});
    spinner->removedFromStage().add(spinner->scope(), [turning] { turning.cancel(); });
    return spinner;
}

std::shared_ptr<engine::Image> Preloader::picture(std::string_view file, Loaded onLoaded) {
    auto image = std::make_shared<engine::Image>();
    const auto decode = [&files = _files, path = _files.installRoot() / file] {
        return platform::decodeImage(files.read(path));
    };
    _workers.run(_scope, decode,
                 [this, waiting = std::weak_ptr(image), onLoaded](platform::Result<platform::Image> result) {
                     if (!result.value) {
                         _engine.logger().warn("The preloader lacks a picture. {}", result.error);
                     } else if (const auto target = waiting.lock()) {
                         target->setTexture(engine::Texture::fromImage(std::move(*result.value)));
                         onLoaded(*target);
                     }
                 });
    return image;
}

void RemoveNativePreloaderCommand::execute() const {
    if (const auto preloader = engine.nativeOverlay().childByName(Preloader::NAME)) {
        preloader->dispose();
    }
}

} // namespace korvane::lobby

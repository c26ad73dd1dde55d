#pragma once

#include "core/Signal.hpp"

#include <memory>
#include <string_view>

namespace korvane::platform {
class IFiles;
class Workers;
} // namespace korvane::platform

namespace korvane::engine {
class DisplayObject;
class Engine;
class Image;
class Sprite;
} // namespace korvane::engine

namespace korvane::lobby {

/// The start picture with its progress bar, on the native overlay from launch until the lobby can be used.
class Preloader {
public:
    static constexpr std::string_view NAME = "preloader";
    static constexpr std::string_view IMAGE_NAME = "preloaderImage";
    static constexpr std::string_view PROGRESS_BAR_NAME = "preloaderProgressBar";

    /// The built-in pictures, below the install root.
    static constexpr std::string_view RATIO_16_9 = "assets/preloader/start.jpg";
    static constexpr std::string_view PROGRESS_BAR_BG = "assets/preloader/barBackground.png";
    static constexpr std::string_view PROGRESS_BAR_INDICATOR = "assets/preloader/barFill.png";
    static constexpr std::string_view CIRCLE_PRELOADER = "assets/preloader/circle.png";

    Preloader(engine::Engine& engine, const platform::IFiles& files, platform::Workers& workers);

    /// Puts it on top of the native overlay, unless it is there. Its pictures appear as they are decoded.
    void addPreloader();
    /// Does nothing while it is not shown.
    void resizePreloader();
    bool shown() const;

    /// The bar follows these ratios until the first that reaches 1.
    void onLoadProgress(core::Signal<double>& progress);
    /// A new, empty bar, which is from now on the one that progress moves.
    std::shared_ptr<engine::Sprite> getProgressBar();
    /// A circle that turns about its origin until it leaves the stage or the native overlay.
    std::shared_ptr<engine::DisplayObject> makeSpinner();

private:
    using Loaded = std::function<void(engine::Image&)>;

    std::shared_ptr<engine::Image> picture(std::string_view file, Loaded onLoaded);

    engine::Engine& _engine;
    const platform::IFiles& _files;
    platform::Workers& _workers;
    std::weak_ptr<engine::Image> _progressIndicator;
    core::Scope _progressListener;
    core::Scope _scope;
};

/// Does nothing when the preloader is not shown.
struct RemoveNativePreloaderCommand {
    engine::Engine& engine;

    void execute() const;
};

} // namespace korvane::lobby

#pragma once

#include "engine/display/MovieClip.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

namespace korvane::ui {

/// The symbol's still image, which shows from creation on.
class ImageAnimationReelComponent final : public IAnimableItemComponent {
public:
    ImageAnimationReelComponent(IAnimatableItem& item, engine::TexturePtr texture);

    void animate(bool /*on*/) override {}
    void destroy() override { _image->dispose(); }

private:
    std::shared_ptr<engine::Image> _image;
};

/// The symbol's own frames. At rest it shows the first.
class MovieClipReelComponent final : public IAnimableItemComponent {
public:
    MovieClipReelComponent(IAnimatableItem& item, core::FrameClock& clock, std::vector<engine::TexturePtr> frames,
                           const MovieClipReelComponentVO& record);

    void animate(bool on) override;
    void destroy() override { _clip->dispose(); }

private:
    core::FrameClock& _clock;
    std::shared_ptr<engine::MovieClip> _clip;
};

/// A looping box that lies over the symbol only while it runs.
class SpecialBoxAnimationReelComponent final : public IAnimableItemComponent {
public:
    SpecialBoxAnimationReelComponent(IAnimatableItem& item, core::FrameClock& clock,
                                     std::vector<engine::TexturePtr> frames,
                                     const SpecialBoxAnimationReelComponentVO& record, double textureScale);

    void animate(bool on) override;
    void destroy() override { _box->dispose(); }

private:
    core::FrameClock& _clock;
    std::shared_ptr<engine::MovieClip> _box;
};

/// Puts a clip on the clock and plays it, or takes it off and rewinds it.
void runClip(engine::MovieClip& clip, core::FrameClock& clock, bool on);

} // namespace korvane::ui

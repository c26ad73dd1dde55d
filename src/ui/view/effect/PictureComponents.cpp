/*
 * Shows an item's pictures as a still image, as a clip of its own frames, or as a box laid over
 * it. The image and the item's clip become children of its sprite on construction, while the box
 * joins only for a run. Both clips start and stop through `runClip`, so that being on the clock
 * and playing go together.
 */
#include "ui/view/effect/PictureComponents.hpp"

namespace korvane::ui {

void runClip(engine::MovieClip& clip, core::FrameClock& clock, bool on) {
    if (on) {
        clock.add(clip);
        clip.play();
    } else {
        clock.remove(clip);
        clip.stop();
    }
}

ImageAnimationReelComponent::ImageAnimationReelComponent(IAnimatableItem& item, engine::TexturePtr texture)
    : IAnimableItemComponent(&item), _image(sprite().add<engine::Image>(std::move(texture))) {}

MovieClipReelComponent::MovieClipReelComponent(IAnimatableItem& item, core::FrameClock& clock,
                                               std::vector<engine::TexturePtr> frames,
                                               const MovieClipReelComponentVO& record)
    : IAnimableItemComponent(&item), _clock(clock),
      _clip(sprite().add<engine::MovieClip>(std::move(frames), record.fps)) {
    _clip->name = item.itemName();
    _clip->loop = record.loop;
}

void MovieClipReelComponent::animate(bool on) {
    runClip(*_clip, _clock, on);
}

SpecialBoxAnimationReelComponent::SpecialBoxAnimationReelComponent(IAnimatableItem& item, core::FrameClock& clock,
                                                                   std::vector<engine::TexturePtr> frames,
                                                                   const SpecialBoxAnimationReelComponentVO& record,
                                                                   double textureScale)
    : IAnimableItemComponent(&item), _clock(clock),
      _box(std::make_shared<engine::MovieClip>(std::move(frames), record.fps)) {
    // The record's position is scaled like the textures: at a `textureScale` of 0.5, an x of 40
    // becomes 20.
    _box->setPosition(record.position.x * textureScale, record.position.y * textureScale);
}

void SpecialBoxAnimationReelComponent::animate(bool on) {
    if (on)
        sprite().addChild(_box);
    else
        _box->removeFromParent();
    runClip(*_box, _clock, on);
}

} // namespace korvane::ui

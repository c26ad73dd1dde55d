/*
 * Makes display objects from layer records. The image, clip, sprite and quad handlers create an
 * object, run the record's name, scale, position and size over it, and pass it to the given
 * container, the root or nowhere. Faults go through `lacks`, which returns only under Lenient, so
 * the code after it must cope with a null texture or an empty frame list. Templates and collected
 * objects are stored as layers pass and looked up by buttons built later, so the order of layers
 * matters.
 */
#include "ui/view/UILayerHandler.hpp"

#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/Contracts.hpp"
#include "ui/view/effect/EffectFactory.hpp"

#include <fmt/format.h>

namespace korvane::ui {
namespace {

// The words a record may use along one axis. `key` serves only to name the property in a fault.
struct Axis {
    std::string_view key;
    std::string_view start;
    std::string_view end;
};

constexpr Axis HORIZONTAL{"hAlign", "left", "right"};
constexpr Axis VERTICAL{"vAlign", "top", "bottom"};

/// Where an alignment puts an object that leaves `room` beside it; nothing for an unknown alignment.
std::optional<double> aligned(std::string_view alignment, const Axis& axis, double room) {
    // The shift works on a whole number, so a centred object lands on a whole coordinate: a room
    // of 101 gives 50, not 50.5.
    if (alignment == "center")
        return core::truncated(room) >> 1;
    if (alignment == axis.start)
        return 0;
    if (alignment == axis.end)
        return room;
    return std::nullopt;
}

} // namespace

// The texture scale is copied here, so it must be set on the assets before the builder is made; a
// later change does not reach `_scaleFactor`.
UILayerHandler::UILayerHandler(engine::Engine& engine, engine::AssetManager& assets, engine::Container& root,
                               AddToRoot addToRoot, PackRules rules)
    : _engine(engine), _assets(assets), _root(root), _addToRoot(addToRoot), _rules(rules),
      _scaleFactor(assets.textureScale) {}

void UILayerHandler::lacks(const std::string& fault) const {
    tellLacking(_rules, _engine.logger(), fault);
}

// No container is passed on, so `_addToRoot` decides where most objects go. An image callback
// takes the layer over entirely, while a sublayer without its callback falls through to the
// unknown kind. Under Strict a fault ends the loop, with the layers before it already built.
void UILayerHandler::implement(const std::vector<UILayerVO>& layers) {
    for (const UILayerVO& layer : layers) {
        if (layer.id == UILayerID::IMAGE && onHandleImageLayer)
            onHandleImageLayer(layer);
        else if (layer.id == UILayerID::IMAGE)
            handleImageLayer(layer);
        else if (layer.id == UILayerID::BUTTON)
            handleButtonLayer(layer);
        else if (layer.id == UILayerID::TOOLKIT_BUTTON)
            handleToolkitButtonLayer(layer);
        else if (layer.id == UILayerID::TOOLKIT_TOGGLE_BUTTON)
            handleToolkitToggleButtonLayer(layer);
        else if (layer.id == UILayerID::MOVIE_CLIP)
            handleMovieClipLayer(layer);
        else if (layer.id == UILayerID::TEXT_FIELD)
            handleTextLayer(layer);
        else if (layer.id == UILayerID::NATIVE_TEXT_FIELD)
            handleNativeTextLayer(layer);
        else if (layer.id == UILayerID::SUBLAYER && onHandleSubLayer)
            onHandleSubLayer(layer);
        else
            lacks(fmt::format("The layer \"{}\" is of the unknown kind \"{}\"", layer.name, layer.id));
    }
}

// An alignment replaces the coordinate, and the offset is then added. With a root 800 wide, an
// object 200 wide, "right", an x of -10 and a scale factor of 2, x becomes 600 and then 580.
// Without an alignment the offset adds to the present coordinate, so a second call moves the
// object again; pivots add up on every call.
void UILayerHandler::applyPositionPropertiesToDisplayObject(engine::DisplayObject& object,
                                                            const std::optional<PositionVO>& position) const {
    if (!position)
        return;

    const auto align = [&](const std::string& alignment, const Axis& axis, double room, double current) {
        const auto place = aligned(alignment, axis, room);
        if (!place)
            lacks(fmt::format("The layer \"{}\" has the unknown {} \"{}\"", object.name, axis.key, alignment));
        // Under Lenient an unknown alignment leaves the coordinate as it was, and the offset is
        // still added.
        return place.value_or(current);
    };
    if (!position->hAlign.empty())
        object.setX(align(position->hAlign, HORIZONTAL, _root.width() - object.width(), object.x()));
    if (!position->vAlign.empty())
        object.setY(align(position->vAlign, VERTICAL, _root.height() - object.height(), object.y()));

    object.setPosition(object.x() + position->x * _scaleFactor, object.y() + position->y * _scaleFactor);
    object.setPivot(object.pivotX() + position->pivotX * _scaleFactor,
                    object.pivotY() + position->pivotY * _scaleFactor);
}

// Empty strings and zeros mean that the record gives nothing, so an alpha of 0 leaves the object's
// alpha alone. Likewise only the exact words "true" and "false" change `touchable`, and only
// "false" changes the visibility.
void UILayerHandler::applyDisplayPropertiesToLayer(engine::DisplayObject& object, const UILayerVO& layer) {
    if (!layer.name.empty())
        object.name = layer.name;
    if (layer.visible == "false")
        object.setVisible(false);
    if (layer.scale != 0)
        object.setScale(layer.scale * _scaleFactor);
    // Alignment reads the object's size at this moment, after the scale is set but before the
    // record's own height and width. Moving this step changes where aligned objects land.
    applyPositionPropertiesToDisplayObject(object, layer.position);
    if (layer.alpha != 0)
        object.setAlpha(layer.alpha);
    if (layer.height != 0)
        object.setHeight(layer.height * _scaleFactor);
    if (layer.width != 0)
        object.setWidth(layer.width * _scaleFactor);
    if (layer.touchable == "true" || layer.touchable == "false")
        object.touchable = layer.touchable == "true";
    // The collection holds weak pointers, so it keeps no object alive. A later layer of the same
    // name replaces the earlier entry.
    if (layer.addToCollection)
        displayObjectCollection[layer.name] = object.weak_from_this();
}

// With no container and `AddToRoot::No` the object joins no parent, and placing it is left to
// whoever receives it.
void UILayerHandler::checkForContainer(engine::Container* container, engine::DisplayObjectPtr object) const {
    if (container)
        container->addChild(std::move(object));
    else if (_addToRoot == AddToRoot::Yes)
        _root.addChild(std::move(object));
}

// Under Strict a null never gets out, because `lacks` throws. Under Lenient the callers pass the
// null on to the image or button they are making.
engine::TexturePtr UILayerHandler::texture(const std::string& name, const UILayerVO& layer) const {
    auto found = _assets.texture(name);
    if (!found)
        lacks(fmt::format("The pictures have no \"{}\" (layer \"{}\")", name, layer.name));
    return found;
}

std::vector<engine::TexturePtr> UILayerHandler::frames(const UILayerVO& layer) const {
    auto found = framesOf(_rules, _assets, layer.texture);
    if (found.empty())
        lacks(fmt::format("The pictures have no frames \"{}\" (layer \"{}\")", layer.texture, layer.name));
    return found;
}

// The image is placed before its effects are handled, so it is already in the container when they
// are made. The callback gets the same container, which may be null.
std::shared_ptr<engine::Image> UILayerHandler::handleImageLayer(const UILayerVO& layer, engine::Container* container) {
    auto image = place(std::make_shared<engine::Image>(texture(layer.texture, layer)), layer, container);
    if (layer.effectComponents.empty())
        return image;

    if (onHandleImageLayerComponents)
        onHandleImageLayerComponents(layer, container);
    else
        handleImageLayerComponents(layer, container);
    return image;
}

std::unique_ptr<IAnimatableItem> UILayerHandler::handleImageLayerComponents(const UILayerVO& layer,
                                                                            engine::Container* container) {
    // Effects need a container to live in, so without one they get a sprite of their own in the
    // root.
    if (!container)
        container = _root.add<engine::Sprite>().get();
    if (layer.effectComponents.empty())
        return nullptr;

    // The item shares ownership of the container, so a container passed in must already be held by
    // a `shared_ptr`; otherwise `shared_from_this` throws.
    auto item = std::make_unique<EffectsAnimableItem>(
        std::static_pointer_cast<engine::Container>(container->shared_from_this()));
    item->freeSpinEffect = layer.freeSpinEffect;
    const EffectFactory factory{.engine = _engine, .assets = _assets, .rules = _rules};
    for (const IAnimableItemComponentVO& effect : layer.effectComponents) {
        // Only the two particle kinds are made for a layer. Other kinds are passed over without a
        // fault, as is a component that the factory returns as null.
        const bool suitsALayer = std::holds_alternative<ParticleAnimationReelComponentVO>(effect) ||
                                 std::holds_alternative<GPUParticleAnimableComponentVO>(effect);
        if (auto component = suitsALayer ? factory.make(effect, *item, layer.texture) : nullptr)
            item->addComponent(std::move(component));
    }
    return item;
}

std::shared_ptr<engine::MovieClip> UILayerHandler::handleMovieClipLayer(const UILayerVO& layer,
                                                                        engine::Container* container) {
    auto clip = place(std::make_shared<engine::MovieClip>(frames(layer), layer.fps), layer, container);
    clip->loop = layer.loop;
    // The clip joins the clock even when it was placed in no container.
    _engine.frameClock().add(*clip);
    return clip;
}

// The sprite has no children yet when it is positioned, so an alignment measures it empty.
// Positioning twice doubles an unaligned offset: an x of 10 at a scale factor of 2 ends at 40. An
// aligned coordinate is set anew each time and comes out the same, but the pivot doubles either
// way.
std::shared_ptr<engine::Sprite> UILayerHandler::handleContainerLayer(const UILayerVO& layer,
                                                                     engine::Container* container) {
    auto sprite = std::make_shared<engine::Sprite>();
    applyDisplayPropertiesToLayer(*sprite, layer);
    applyPositionPropertiesToDisplayObject(*sprite, layer.position); // a second time: stored layouts count on it
    checkForContainer(container, sprite);
    return sprite;
}

// The quad is made at the record's unscaled size, and both positionings come before `place` sets
// the scaled one. A width of 50 at a scale factor of 2 is 50 while the quad is aligned and 100 at
// the end.
std::shared_ptr<engine::Quad> UILayerHandler::handleQuadLayer(const UILayerVO& layer, engine::Container* container) {
    auto quad = std::make_shared<engine::Quad>(layer.width, layer.height, layer.color);
    applyPositionPropertiesToDisplayObject(*quad, layer.position); // and again below: stored layouts count on it
    return place(quad, layer, container);
}

void UILayerHandler::handleTextureLayer(const UILayerVO& layer, ITextureLayerContainer& container) const {
    container.addTexture(texture(layer.texture, layer), layer.name);
}

// A picture of one pixel takes the display properties, so that position and size are settled
// before the container receives it. The texture name is passed on as it is and not looked up in
// the assets, so no fault is told here.
void UILayerHandler::handleVideoTextureLayer(const UILayerVO& layer, IVideoTextureLayerContainer& container) {
    auto placeholder = std::make_shared<engine::Image>(engine::Texture::empty(1, 1));
    applyDisplayPropertiesToLayer(*placeholder, layer);
    container.addVideoTexture(std::move(placeholder), layer.texture, layer.name, layer.fps);
}

// Copies the children, not the layer itself; a later child of the same name replaces the earlier
// one. This must run before `makeGameButton` meets a child that names the template.
void UILayerHandler::addLayerTemplate(const UILayerVO& layer) {
    for (const UILayerVO& child : layer.children)
        _layerTemplateCollection[child.name] = child;
}

// The builder's own `_scaleFactor` keeps its old value; only builders made afterwards start from a
// scale of 1.
void UILayerHandler::destroy() const {
    _assets.textureScale = 1;
    _assets.purge();
}

} // namespace korvane::ui

#pragma once

#include "engine/display/Container.hpp"
#include "engine/texture/Texture.hpp"
#include "ui/model/vo/UILayer.hpp"
#include "ui/view/PackFault.hpp"

#include <functional>
#include <map>

namespace korvane::engine {
class AssetManager;
class Button;
class Engine;
class Image;
class MovieClip;
class NativeTextField;
class Quad;
class Sprite;
class TextField;
struct TextFormat;
namespace toolkit {
class Button;
class Label;
class List;
class TextInput;
class ToggleButton;
} // namespace toolkit
} // namespace korvane::engine

namespace korvane::lobby {
class KeypadScreen;
}

namespace korvane::ui {

class BaseSelector;
class DisplayLayer;
class DisplayLocale;
class IAnimatableItem;
class ITextureLayerContainer;
class IVideoTextureLayerContainer;
class ToggleButton;

/// Builds display objects from layer records, and owns none of them.
///
/// What is built goes into the given container; without one into the root, or nowhere for `AddToRoot::No`. A layer
/// that lacks something it needs is told of as the `rules` say: logged by name, with a blank object in its place, so
/// that no result is null unless it says so, or thrown.
class UILayerHandler {
public:
    enum class AddToRoot { No, Yes };
    enum class Add { No, Yes };

    /// Alignment is measured against `root`, which must outlive every use of the builder.
    UILayerHandler(engine::Engine& engine, engine::AssetManager& assets, engine::Container& root,
                   AddToRoot addToRoot = AddToRoot::Yes, PackRules rules = PackRules::Lenient);

    /// These three replace what the builder would do itself with such a layer.
    std::function<void(const UILayerVO&)> onHandleSubLayer;
    std::function<void(const UILayerVO&)> onHandleImageLayer;
    std::function<void(const UILayerVO&, engine::Container*)> onHandleImageLayerComponents;

    /// What gesture buttons can watch: the objects of layers with `addToCollection`, and what a screen adds.
    std::map<std::string, std::weak_ptr<engine::DisplayObject>, std::less<>> displayObjectCollection;

    engine::Engine& engine() const { return _engine; }
    engine::AssetManager& assetManager() const { return _assets; }
    /// The assets' texture scale when the builder was made. Every length of a record is multiplied by it.
    double scaleFactor() const { return _scaleFactor; }

    /// Builds a whole list, for screens that do not walk their layers themselves.
    void implement(const std::vector<UILayerVO>& layers);

    /// Offsets and pivots add to what the object has; an alignment sets the coordinate anew first.
    void applyPositionPropertiesToDisplayObject(engine::DisplayObject& object,
                                                const std::optional<PositionVO>& position) const;
    void applyDisplayPropertiesToLayer(engine::DisplayObject& object, const UILayerVO& layer);
    void checkForContainer(engine::Container* container, engine::DisplayObjectPtr object) const;

    /// Null, and an error that names the layer, when the assets lack it.
    engine::TexturePtr texture(const std::string& name, const UILayerVO& layer) const;
    /// Tells of something that a layer, or the screen built from the layers, lacks.
    void lacks(const std::string& fault) const;

    std::shared_ptr<engine::Image> handleImageLayer(const UILayerVO& layer, engine::Container* container = nullptr);
    /// The layer's particle effects, unstarted; null for a layer without effects.
    std::unique_ptr<IAnimatableItem> handleImageLayerComponents(const UILayerVO& layer,
                                                                engine::Container* container = nullptr);
    /// The clip is on the frame clock.
    std::shared_ptr<engine::MovieClip> handleMovieClipLayer(const UILayerVO& layer,
                                                            engine::Container* container = nullptr);
    /// Its children are left to the caller.
    std::shared_ptr<engine::Sprite> handleContainerLayer(const UILayerVO& layer,
                                                         engine::Container* container = nullptr);
    std::shared_ptr<engine::Quad> handleQuadLayer(const UILayerVO& layer, engine::Container* container = nullptr);
    void handleTextureLayer(const UILayerVO& layer, ITextureLayerContainer& container) const;
    void handleVideoTextureLayer(const UILayerVO& layer, IVideoTextureLayerContainer& container);

    /// The field is added nowhere. `kind` is empty or a TextFieldType.
    std::shared_ptr<engine::TextField> createTextField(const TextFieldVO& record, std::string_view kind = {}) const;
    std::shared_ptr<engine::TextField> handleTextLayer(const UILayerVO& layer, engine::Container* container = nullptr);
    /// Fills `display`, or a plain display layer for null.
    std::shared_ptr<DisplayLayer> handleDisplayLayer(const UILayerVO& layer, engine::Container* container = nullptr,
                                                     std::shared_ptr<DisplayLayer> display = nullptr,
                                                     Add add = Add::Yes);
    std::shared_ptr<DisplayLocale> handleDisplayLocaleLayer(const UILayerVO& layer, engine::Container& slide);
    /// The field goes on the native overlay, over its place on the stage.
    std::shared_ptr<engine::NativeTextField> handleNativeTextLayer(const UILayerVO& layer) const;

    std::shared_ptr<engine::Button> handleButtonLayer(const UILayerVO& layer, engine::Container* container = nullptr);
    void applyButtonProperties(engine::Button& button, const UILayerVO& layer) const;
    std::shared_ptr<BaseSelector> handleSelectorLayer(const UILayerVO& layer, engine::Container* container = nullptr);

    std::shared_ptr<engine::toolkit::Button> handleToolkitButtonLayer(const UILayerVO& layer,
                                                                      engine::Container* container = nullptr);
    std::shared_ptr<engine::toolkit::ToggleButton>
    handleToolkitToggleButtonLayer(const UILayerVO& layer, engine::Container* container = nullptr);
    /// The list always goes into the root.
    std::shared_ptr<engine::toolkit::List> handleToolkitListLayer(const UILayerVO& layer);
    std::shared_ptr<engine::toolkit::Label> handleToolkitLabel(const UILayerVO& layer,
                                                               std::shared_ptr<engine::toolkit::Label> label = nullptr,
                                                               engine::Container* container = nullptr);
    std::shared_ptr<engine::toolkit::TextInput> handleTextFieldInputLayer(const UILayerVO& layer,
                                                                          engine::Container* container = nullptr);
    std::shared_ptr<lobby::KeypadScreen> handleKeypadLayer(const UILayerVO& layer,
                                                           engine::Container* container = nullptr);

    /// Stores the layer's children by name, for game buttons built later.
    void addLayerTemplate(const UILayerVO& layer);

    /// Purges the assets and resets their scale. Builders share their assets, so only a game's screen calls this.
    void destroy() const;

private:
    /// Applies the layer's display properties to the object, and adds it.
    template <class Object>
    std::shared_ptr<Object> place(std::shared_ptr<Object> object, const UILayerVO& layer,
                                  engine::Container* container) {
        applyDisplayPropertiesToLayer(*object, layer);
        checkForContainer(container, object);
        return object;
    }

    std::vector<engine::TexturePtr> frames(const UILayerVO& layer) const;
    TextFieldVO requiredTextField(const UILayerVO& layer) const;
    engine::TexturePtr upTexture(const UILayerVO& layer) const;
    engine::TextFormat formatOf(const TextFieldVO& record, engine::TextFormat format) const;

    std::shared_ptr<engine::Button> makeButton(const UILayerVO& layer) const;
    std::shared_ptr<engine::Button> makeGameButton(const UILayerVO& layer) const;
    std::shared_ptr<ToggleButton> makeToggleButton(const UILayerVO& layer) const;
    std::shared_ptr<BaseSelector> makeSelector(const UILayerVO& layer) const;
    engine::DisplayObjectPtr gestureTarget(const GestureVO& gesture) const;
    void applyPressedAndDisabledLooks(engine::Button& button, const UILayerVO& layer) const;

    engine::Engine& _engine;
    engine::AssetManager& _assets;
    engine::Container& _root;
    AddToRoot _addToRoot;
    PackRules _rules;
    double _scaleFactor;
    std::map<std::string, UILayerVO> _layerTemplateCollection;
};

} // namespace korvane::ui

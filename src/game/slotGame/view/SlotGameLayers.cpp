/*
 * Turns the layers of a UI configuration into the display objects of the slot screen. buildLayer
 * chooses a build method by the layer's id, while the overridden hooks pick out particular
 * buttons, images, displays and containers by name and leave the other images, displays and
 * containers to GameScreen. Some results go straight onto the screen; others are only kept in
 * members until they are to be shown. Order matters: the special symbol's pop-up and holder draw
 * on the reels' symbol pool, so their layers must follow that of the reels.
 */
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Image.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "game/slotGame/view/SlotGame.hpp"
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"
#include "game/slotGame/view/payLine/PayLineHolders.hpp"
#include "game/slotGame/view/payLine/PayLines.hpp"
#include "game/slotGame/view/payTable/InfoContainer.hpp"
#include "game/slotGame/view/reel/SlotReels.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/widget/Selectors.hpp"

#include <fmt/format.h>

namespace korvane::game {

namespace {

using ui::UILayerID;

// Applies only when the settings carry no specialSymbolOneSymbolSpeed; a configured 0 is kept,
// since value_or replaces nothing but an absent value.
constexpr double DEFAULT_MINI_REEL_STEP = 0.1; // seconds

} // namespace

// The kinds named here are tried first and buildCommonLayer last, so an id handled here never
// reaches the common code. An id that neither knows is reported with the layer's name and kind.
void SlotGame::buildLayer(const ui::UILayerVO& layer) {
    if (layer.id == UILayerID::SELECTOR)
        buildSelector(layer);
    else if (layer.id == UILayerID::SLOT_REELS)
        buildReels(layer);
    else if (layer.id == UILayerID::MOVIE_CLIP)
        builder().handleMovieClipLayer(layer, this);
    else if (layer.id == UILayerID::PAY_LINES)
        buildPayLines(layer);
    else if (layer.id == UILayerID::PAY_LINE_HOLDER)
        buildPayLineHolder(layer);
    else if (layer.id == UILayerID::BONUS)
        buildBonus(layer);
    else if (layer.id == UILayerID::INFO)
        _payTable = std::make_shared<InfoContainer>(_engine, builder().assetManager(), layer);
    else if (!buildCommonLayer(layer, *this))
        builder().lacks(fmt::format("The layer \"{}\" is of the unknown kind \"{}\"", layer.name, layer.id));
}

// The click handler captures only the screen and calls showPayTable when the click comes, so this
// button may be built before the INFO layer has filled _payTable.
void SlotGame::onButtonBuilt(const std::shared_ptr<engine::Button>& button) {
    _controls.addButton(button);
    if (button->name == ButtonName::WIN_TABLE)
        button->triggered().add(_listening, [this] { showPayTable(); });
}

void SlotGame::onImageBuilt(const std::shared_ptr<engine::Image>& image) {
    if (image->name == ImageLayerName::REELS_BORDER) {
        _normalBorder = image;
    } else if (image->name == ImageLayerName::REELS_BORDER_FREE_SPIN) {
        _freeSpinBorder = image;
        // The member assigned above shares ownership, so the border survives leaving its parent
        // and can be put on show later. The normal border stays where it was built.
        image->removeFromParent();
    } else {
        GameScreen::onImageBuilt(image);
    }
}

void SlotGame::buildEffects(const ui::UILayerVO& layer) {
    // The reference is to the item itself, which the vector's unique_ptr owns, so it stays valid
    // when _effects grows.
    ui::IAnimatableItem& effects = *_effects.emplace_back(builder().handleImageLayerComponents(layer));
    // An effect is mere decoration: were it touchable, it could take touches meant for a button
    // beneath it.
    effects.displayObject()->touchable = false;
    // Effects marked for free spins are left unstarted here; the others run from the moment they
    // are built.
    if (!effects.freeSpinEffect)
        effects.animate(true);
}

void SlotGame::buildSelector(const ui::UILayerVO& layer) {
    const auto selector = builder().handleSelectorLayer(layer);
    _controls.addSelector(selector);
    addChild(selector);
}

void SlotGame::buildReels(const ui::UILayerVO& layer) {
    _reels = std::make_shared<SlotReels>(_engine);
    builder().applyDisplayPropertiesToLayer(*_reels, layer);
    // Without a clipRect the reels get no mask. The rectangle is in configuration units, so its
    // size and position are both scaled: at a scale of 0.5, a clip of 600 by 300 at (100, 40)
    // becomes a window of 300 by 150 at (50, 20).
    if (const auto& clip = layer.clipRect) {
        const double scale = builder().scaleFactor();
        const auto window = std::make_shared<engine::Quad>(clip->width * scale, clip->height * scale);
        window->setPosition(clip->x * scale, clip->y * scale);
        _reels->setMask(window);
    }
    // The key is the layer's id, not its name, so a lookup of the reels in this collection has to
    // use the id.
    builder().displayObjectCollection[layer.id] = _reels;
    addChild(_reels);
}

void SlotGame::buildPayLines(const ui::UILayerVO& layer) {
    const auto lines = std::make_shared<PayLines>();
    builder().applyDisplayPropertiesToLayer(*lines, layer);
    addChild(lines);
}

// The selector's type decides the class of the holder. Any type other than the two below adds
// nothing to the screen and raises no error.
void SlotGame::buildPayLineHolder(const ui::UILayerVO& layer) {
    const ui::SelectorVO selector = layer.selector.value_or(ui::SelectorVO());
    std::shared_ptr<PayLineHolder> holder;
    if (selector.type == PayLineHolderType::BET_PER_LINE)
        holder = std::make_shared<PayLineHolderBetPerLine>();
    else if (selector.type == PayLineHolderType::LINE_NUMBER)
        holder = std::make_shared<PayLineHolderLineNumber>();
    else
        return;

    holder->setDefaultState(std::make_shared<engine::Image>(builder().texture(layer.texture, layer)));
    holder->name = layer.name;
    holder->payLines = selector.payLines;
    builder().applyPositionPropertiesToDisplayObject(*holder, layer.position);
    addChild(holder);

    // A bet-per-line holder gets all configured text fields, a line-number holder just the first:
    // three fields give three children in one case and one in the other.
    if (selector.type == PayLineHolderType::BET_PER_LINE) {
        for (const ui::TextFieldVO& field : selector.textFields)
            holder->addChild(builder().createTextField(field, ui::TextFieldType::BET_PER_LINE));
    } else if (!selector.textFields.empty()) {
        holder->addChild(builder().createTextField(selector.textFields.front()));
    }
}

void SlotGame::buildDisplay(const ui::UILayerVO& layer, engine::Container& parent) {
    if (layer.name == DisplayLayerName::SELECTED_LINES)
        builder().handleDisplayLayer(layer, &parent, std::make_shared<ui::DisplaySelectedLines>());
    else if (layer.name == DisplayLayerName::INFO_BAR_GAMBLE)
        builder().handleDisplayLayer(layer, &parent, std::make_shared<ui::DisplayInfoBar>());
    else if (layer.name == DisplayLayerName::SPECIAL_SYMBOL_POP_UP)
        buildSpecialSymbolPopUp(layer);
    else
        GameScreen::buildDisplay(layer, parent);
}

// Needs _boxes and _settings to be filled beforehand. Without the reels only the mini reel is left
// out; the pop-up itself is still made and laid out.
void SlotGame::buildSpecialSymbolPopUp(const ui::UILayerVO& layer) {
    _specialSymbolPopUp = std::make_shared<ExtraScatterPopUp>(_engine);
    if (followsReels(layer)) {
        _specialSymbolPopUp->addMiniReel(layer, _reels->symbolPool(), *_boxes, builder().scaleFactor(),
                                         _settings.specialSymbolOneSymbolSpeed.value_or(DEFAULT_MINI_REEL_STEP));
    }
    // Given no parent and told not to add, the handler only lays the pop-up out;
    // _specialSymbolPopUp keeps it alive off the screen.
    builder().handleDisplayLayer(layer, nullptr, _specialSymbolPopUp, ui::UILayerHandler::Add::No);
}

void SlotGame::buildContainer(const ui::UILayerVO& layer, engine::Container& parent) {
    if (layer.name != ContainerLayerName::FREE_SPIN_SPECIAL_SYMBOL_HOLDER) {
        GameScreen::buildContainer(layer, parent);
    } else if (followsReels(layer)) {
        // Kept in the member and not added to parent, so it is built but not yet visible. When the
        // reels are missing, the member stays null.
        _specialSymbolHolder = std::make_shared<ExtraScatterContainer>(_engine.frameClock(), _reels->symbolPool());
        builder().applyDisplayPropertiesToLayer(*_specialSymbolHolder, layer);
    }
}

bool SlotGame::followsReels(const ui::UILayerVO& layer) const {
    if (!_reels)
        builder().lacks(fmt::format("The layer \"{}\" must come after the reels", layer.name));
    // _reels is filled only once buildReels has run, so a layer listed ahead of the reels fails
    // here even if theirs comes later.
    return _reels != nullptr;
}

} // namespace korvane::game

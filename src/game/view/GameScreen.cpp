/*
 * Builds the shared parts of a game's screen from layer records, and later swaps or shows them.
 * `beginBuilding` sets up the builder, after which `buildCommonLayer` sends a layer to the method
 * for its kind, and containers pass their children back through it to any depth. Backgrounds,
 * pop-ups and the bonus are kept in members, as some of them start off the display. In play,
 * `switchBackgrounds` exchanges the backgrounds, while the add and remove methods put the held
 * views on the screen or take them off.
 */
#include "game/view/GameScreen.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Image.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "game/view/freeSpin/FreeSpinCollectPopUp.hpp"
#include "game/view/gamble/BonusContainer.hpp"
#include "game/view/gamble/Decks.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/display/DisplayLayers.hpp"
#include "ui/view/widget/PreviousCardsContainer.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace korvane::game {

namespace {

using ui::UILayerID;

/// Null for a name that stands for a plain display.
std::shared_ptr<ui::DisplayLayer> makeDisplay(std::string_view name) {
    if (name == DisplayLayerName::CREDITS)
        return std::make_shared<ui::DisplayCredits>();
    if (name == DisplayLayerName::GAME_ID)
        return std::make_shared<ui::DisplayGameID>();
    if (name == DisplayLayerName::LAST_WIN)
        return std::make_shared<ui::DisplayLastWin>();
    if (name == DisplayLayerName::WIN)
        return std::make_shared<ui::DisplayWin>();
    if (name == DisplayLayerName::TOTAL_BET)
        return std::make_shared<ui::DisplayTotalBet>();
    if (name == DisplayLayerName::GAME_USERNAME)
        return std::make_shared<ui::DisplayUsername>();
    return nullptr;
}

} // namespace

// Has to run before the build methods, which work through `_builder`. The login type decides
// whether `buildDisplay` makes the username display.
void GameScreen::beginBuilding(engine::AssetManager& assets, std::string loginType) {
    _builder.emplace(_engine, assets, *this, ui::UILayerHandler::AddToRoot::No, ui::PackRules::Strict);
    _loginType = std::move(loginType);
}

// False means that the id is none of the four handled here and nothing was built, which leaves the
// layer to the caller. `buildBonus` and `fillContainer` ignore the result, so such a layer is
// skipped there.
bool GameScreen::buildCommonLayer(const ui::UILayerVO& layer, engine::Container& parent) {
    if (layer.id == UILayerID::BUTTON)
        onButtonBuilt(builder().handleButtonLayer(layer, &parent));
    else if (layer.id == UILayerID::IMAGE)
        onImageBuilt(builder().handleImageLayer(layer, &parent));
    else if (layer.id == UILayerID::DISPLAY)
        buildDisplay(layer, parent);
    else if (layer.id == UILayerID::CONTAINER)
        buildContainer(layer, parent);
    else
        return false;
    return true;
}

void GameScreen::buildBonus(const ui::UILayerVO& layer) {
    if (layer.type != BonusType::GAMBLE_LAYER)
        throw std::runtime_error("unrecognizeble bonus layer " + layer.type);

    // The bonus is not added to the screen here; its children go into it, and `addBonus` shows it
    // later.
    _bonus = std::make_shared<BonusContainerGamble>(_engine, layer.delay);
    _bonus->name = layer.name;
    for (const ui::UILayerVO& child : layer.children)
        buildCommonLayer(child, *_bonus);
    // Without it a gamble could never be left with its win.
    if (!_bonus->hasControl(BonusButton::COLLECT))
        builder().lacks(fmt::format("The gamble \"{}\" has no \"{}\"", layer.name, BonusButton::COLLECT));
}

void GameScreen::onImageBuilt(const std::shared_ptr<engine::Image>& image) {
    if (image->name == ImageLayerName::NORMAL_BACKGROUND) {
        _normalBackground = image;
    } else if (image->name == ImageLayerName::FREE_BACKGROUND) {
        // The image may already sit in its parent. It is taken out again and lives on through this
        // member until `switchBackgrounds` puts it in.
        _freeBackground = image;
        image->removeFromParent();
    } else if (image->name == ImageLayerName::DISPLAY_INFO_BAR_FREE_SPIN) {
        // The bar has to exist by now to take the image; without a bar the image is just removed.
        if (_infoBar)
            _infoBar->addFreeSpinBackground(image);
        image->removeFromParent();
    }
}

void GameScreen::buildDisplay(const ui::UILayerVO& layer, engine::Container& parent) {
    constexpr auto HELD_BACK = ui::UILayerHandler::Add::No;

    if (layer.name == DisplayLayerName::INFO_BAR) {
        buildInfoBar(layer, parent);
    } else if (layer.name == DisplayLayerName::POP_UP) {
        // Built without a parent, so that the pop-up stays off the screen until `addGamePopUp`.
        _gamePopUp = builder().handleDisplayLayer(layer, nullptr, std::make_shared<ui::DisplayPopUp>(), HELD_BACK);
    } else if (layer.name == DisplayLayerName::FREE_SPIN_POP_UP) {
        _freeSpinPopUp = std::make_shared<FreeSpinCollectPopUp>(_engine);
        builder().handleDisplayLayer(layer, nullptr, _freeSpinPopUp, HELD_BACK);
    } else if (layer.name != DisplayLayerName::GAME_USERNAME || _loginType == net::LoginType::NORMAL_LOGIN) {
        // The username display gets here only after a normal login; for another login type nothing
        // is built.
        builder().handleDisplayLayer(layer, &parent, makeDisplay(layer.name));
    }
}

void GameScreen::buildInfoBar(const ui::UILayerVO& layer, engine::Container& parent) {
    // Set before the child is built, since `onImageBuilt` hands the free-spin background to
    // `_infoBar`. Only the first child is looked at.
    _infoBar = std::make_shared<ui::DisplayInfoBar>();
    builder().handleDisplayLayer(layer, &parent, _infoBar);
    if (!layer.children.empty() && layer.children.front().name == ImageLayerName::DISPLAY_INFO_BAR_FREE_SPIN)
        onImageBuilt(builder().handleImageLayer(layer.children.front()));
}

void GameScreen::buildContainer(const ui::UILayerVO& layer, engine::Container& parent) {
    const auto container = makeContainer(layer.name);
    container->name = layer.name;
    builder().applyPositionPropertiesToDisplayObject(*container, layer.position);
    fillContainer(*container, layer);
    parent.addChild(container);
}

std::shared_ptr<engine::Sprite> GameScreen::makeContainer(std::string_view layerName) {
    if (layerName == BonusLayerName::PREVIOUS_CARDS)
        return std::make_shared<ui::PreviousCardsContainer>();
    if (layerName == BonusLayerName::DECK_HOLDER)
        return std::make_shared<DeckHolderContainer>(_engine, builder().assetManager());
    if (layerName == BonusLayerName::DECK_HOLDER_3D)
        return std::make_shared<DeckHolderContainer3D>(_engine);
    return std::make_shared<engine::Sprite>();
}

void GameScreen::fillContainer(engine::Container& container, const ui::UILayerVO& layer) {
    // Both pointers are null for a container that lacks the interface, and a texture or video
    // child is then reported through `lacks` instead of being handed over.
    auto* const takesTextures = dynamic_cast<ui::ITextureLayerContainer*>(&container);
    auto* const takesVideos = dynamic_cast<ui::IVideoTextureLayerContainer*>(&container);

    for (const ui::UILayerVO& child : layer.children) {
        if (child.id == UILayerID::TEXTURE && takesTextures)
            builder().handleTextureLayer(child, *takesTextures);
        else if (child.id == UILayerID::VIDEO_TEXTURE && takesVideos)
            builder().handleVideoTextureLayer(child, *takesVideos);
        else if (child.id == UILayerID::TEXTURE || child.id == UILayerID::VIDEO_TEXTURE)
            builder().lacks(
                fmt::format("The container \"{}\" cannot take the {} \"{}\"", layer.name, child.id, child.name));
        else
            buildCommonLayer(child, container);
    }
}

bool GameScreen::switchBackgrounds(bool freeSpins) {
    if (!_freeBackground) {
        _engine.logger().debug("NO FS BACKGROUND");
        return false;
    }

    const auto switchPair = [freeSpins](const engine::DisplayObjectPtr& normal, const engine::DisplayObjectPtr& free) {
        return freeSpins ? exchange(normal, free) : exchange(free, normal);
    };
    // Fails when the leaving background has no parent, as when the wanted one is showing already.
    // A second call with true in a row thus changes nothing and leaves the info bar alone too.
    if (!switchPair(_normalBackground, _freeBackground))
        return false;
    if (_infoBar)
        switchPair(_infoBar->normalBackground(), _infoBar->freeSpinBackground());
    return true;
}

bool GameScreen::exchange(const engine::DisplayObjectPtr& leaving, const engine::DisplayObjectPtr& entering) {
    engine::Container* const parent = leaving && entering ? leaving->parent() : nullptr;
    if (!parent)
        return false;
    // The entering view takes over the index of the leaving one, which keeps the drawing order. At
    // index 2 it pushes the old view to 3, and removing that one brings whatever lies above back
    // to its former index.
    parent->addChildAt(entering, parent->childIndex(*leaving).value());
    leaving->removeFromParent();
    return true;
}

bool GameScreen::addOnTop(const engine::DisplayObjectPtr& view) {
    // Added last, the view is drawn over the other children. The result tells the caller whether
    // there was a view to show.
    if (view)
        addChild(view);
    return view != nullptr;
}

bool GameScreen::addGamePopUp() {
    return addOnTop(_gamePopUp);
}

bool GameScreen::addFreeSpinPopUp() {
    return addOnTop(_freeSpinPopUp);
}

bool GameScreen::addBonus() {
    return addOnTop(_bonus);
}

// The members keep both pop-ups, so they can be added again.
void GameScreen::removePopUps() {
    removeChild(_gamePopUp);
    removeChild(_freeSpinPopUp);
}

void GameScreen::removeBonus() {
    removeChild(_bonus);
}

void GameScreen::disposeHeldBack() {
    // The pop-ups and the bonus are disposed one by one, as they may have no parent at this time
    // through which a disposal could reach them. The free-spin pop-up is destroyed before that.
    if (_freeSpinPopUp)
        _freeSpinPopUp->destroy();
    for (const auto& view : std::initializer_list<engine::DisplayObjectPtr>{_gamePopUp, _freeSpinPopUp, _bonus}) {
        if (view)
            view->dispose();
    }
}

} // namespace korvane::game

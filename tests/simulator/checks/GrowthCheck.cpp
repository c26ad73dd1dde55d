#include "simulator/checks/GrowthCheck.hpp"

#include "core/Clock.hpp"
#include "core/EventRegistry.hpp"
#include "core/MediatorMap.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/input/Touches.hpp"
#include "engine/text/Fonts.hpp"
#include "engine/texture/Texture.hpp"
#include "engine/texture/TextureSource.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/view/control/GameButton.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"
#include "platform/media/SoundManager.hpp"
#include "simulator/Samples.hpp"
#include "social/service/InAppBillingService.hpp"
#include "social/service/SocialService.hpp"
#include "ui/view/widget/ToggleButton.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

namespace {

/// The game cards that have made their overlay: once a card has shown a download's badge or tint, the overlay that held
/// them stays with the card, empty, until the menu is built again.
void findOverlaidCards(const engine::Container& container, std::vector<std::string_view>& found) {
    for (const auto& child : container.children()) {
        if (const auto* card = dynamic_cast<const lobby::GameButton*>(child.get())) {
            const auto& parts = card->content().children();
            if (std::ranges::any_of(parts, [](const auto& part) { return dynamic_cast<engine::Sprite*>(part.get()); }))
                found.push_back(card->name);
        } else if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) {
            findOverlaidCards(*inner, found);
        }
    }
}

std::size_t countLiving(std::set<std::weak_ptr<const void>, std::owner_less<>>& tracked) {
    std::erase_if(tracked, [](const auto& thing) { return thing.expired(); });
    return tracked.size();
}

} // namespace

GrowthCheck::GrowthCheck(World& world) : _world(world) {
    world.launched.add(_scope, this, &GrowthCheck::listenToClient);
}

void GrowthCheck::listenToClient() {
    _seen.clear();
    _firstByLook.clear();
    for (engine::Stage* stage : {&_world.engine().stage(), &_world.engine().nativeOverlay()})
        stage->objectAdded.add(_scope, this, &GrowthCheck::track);
    _world.get<lobby::ShowNotification>().add(_scope, [this](const lobby::ShowNotificationVO& box) {
        if (box.display)
            noteFirstTime(box.name);
    });
    _world.get<lobby::StartGame>().add(
        _scope, [this] { noteFirstTime(_world.get<lobby::GameManagerModel>().currentGame().value().type); });
}

void GrowthCheck::track(engine::DisplayObject& object) {
    if (!_objects.insert(object.weak_from_this()).second)
        return;
    if (const auto* image = dynamic_cast<engine::Image*>(&object); image && image->texture())
        _textures.insert(image->texture()->source());
    // The second picture of a toggle lives as long as the button, though it may first be shown in a later visit.
    if (const auto* toggle = dynamic_cast<ui::ToggleButton*>(&object); toggle && toggle->toggledImage())
        track(*toggle->toggledImage());
}

void GrowthCheck::noteFirstTime(const std::string& what) {
    if (_seen.insert(what).second)
        _firstByLook.clear();
}

/// Each kind of login has its own buttons, and a box can lie open beneath the menu.
std::string GrowthCheck::menuLook() {
    std::set<std::string> layers;
    for (const auto& layer : dynamic_cast<engine::Container&>(*_world.engine().root()).children()) {
        if (_seen.contains(layer->name))
            layers.insert(layer->name);
    }
    // A game's card offers its download until it is installed, and again once a damaged pack is taken away.
    std::vector<std::string_view> installed;
    for (const std::string_view game : GAMES) {
        if (_world.get<lobby::GameListModel>().gameAvailable(game))
            installed.push_back(game);
    }
    std::vector<std::string_view> overlaid;
    findOverlaidCards(dynamic_cast<engine::Container&>(*_world.engine().root()), overlaid);
    std::ranges::sort(overlaid);
    // Deposit replies are heard from the first deposit on a connection to its end. A reply that never comes holds its
    // listener and its clock until the bound ends the connection, which may be after the census; so does an answer of
    // the store's, until its own bound. The scores are heard until they come, which may be never on that connection.
    return fmt::format("{} {} with {} installed{}{}{}{}{}{}", _world.get<net::UserModel>().loginType,
                       fmt::join(layers, " "), fmt::join(installed, " "),
                       overlaid.empty() ? "" : fmt::format(", {} offered for download", fmt::join(overlaid, " ")),
                       offersResume() ? " offering a resume" : "",
                       _world.get<social::SocialService>().hearsDepositReplies() ? " hearing deposits" : "",
                       _world.get<social::SocialService>().hearsScores() ? " hearing scores" : "",
                       _world.get<net::ISocketService>().awaitsReply() ? " awaiting a reply" : "",
                       _world.get<social::InAppBillingService>().awaitsStore() ? " awaiting the store" : "");
}

/// An offer to resume a game keeps its listeners until its button is pressed, which the player may leave for later.
bool GrowthCheck::offersResume() {
    const auto& broken = _world.get<lobby::GameManagerModel>().resumeInProgress;
    if (!broken)
        return false;
    const std::string offer =
        _world.get<lobby::LobbyLocaleModel>().getMessageAboutGame(lobby::LobbyMessageID::GAME_RESUMED, broken->gameId);
    return _world.notice() == core::replacedFirst(offer, lobby::LobbyMessageWildChar::DATE_BROKEN, broken->brokenTime);
}

std::size_t GrowthCheck::countListeners() {
    engine::Engine& engine = _world.engine();
    engine::Stage& stage = engine.stage();
    std::size_t count = _world.get<core::EventRegistry>().listenerCount();
    for (const core::SignalBase* signal : std::initializer_list<const core::SignalBase*>{
             &_world.get<net::ISocketService>().dataReceived, &_world.logger.logged, &_world.server.changed,
             &engine.keyboard().keyDown, &engine.keyboard().keyUp, &engine.touches().began, &engine.contextRecreated,
             &stage.touched(), &stage.fingerTouched(), &stage.triggered(), &stage.resized, &engine.window().activated,
             &engine.window().deactivated})
        count += signal->listenerCount();
    return count;
}

GrowthCheck::Census GrowthCheck::count() {
    // The lobby's own pictures are loaded once, and some of them are first shown much later.
    for (const engine::TexturePtr& texture : _world.get<lobby::LobbyModel>().assetManager->textures(""))
        _textures.insert(texture->source());
    engine::Engine& engine = _world.engine();
    return {{"display objects", countLiving(_objects)},
            {"mediators", _world.get<core::MediatorMap>().size()},
            {"listeners", countListeners()},
            {"timers", engine.frameClock().size() + engine.tweenClock().size() + engine.timerClock().size()},
            {"textures", countLiving(_textures)},
            {"fonts", engine.fonts().registeredNames().size()},
            {"sounds", _world.get<platform::SoundManager>().soundCount()}};
}

void GrowthCheck::takeCensus() {
    const Census now = count();
    const std::string look = menuLook();
    std::string figures;
    for (const auto& [things, amount] : now)
        figures += fmt::format("{} {}, ", amount, things);
    _world.journal.note("census", figures + look);

    const auto [first, isFirst] = _firstByLook.emplace(look, now);
    if (!isFirst)
        _world.journal.count("checked: growth");
    for (const auto& [things, before] : first->second) {
        if (now.at(things) > before)
            _world.journal.fail(Check::Growth,
                                fmt::format("The {} grew from {} to {}", things, before, now.at(things)));
    }
}

} // namespace korvane::test::simulator

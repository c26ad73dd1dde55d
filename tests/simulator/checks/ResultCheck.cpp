/*
 * Compares what is visible on the stage with the latest round reply from the server. A round
 * request arms the check for the current visit, the reply then fills in the expected reels and
 * numbers, and the client's own signals choose the moment of each comparison. The same stops serve
 * twice, when the reels halt and again when the next round begins, and are then used up. The
 * display tree is read directly, so a wrong picture is noticed even where the client's models are
 * right.
 */
#include "simulator/checks/ResultCheck.hpp"

#include "bingoGame/signal/Events.hpp"
#include "bingoGame/view/BingoToggleNumberButton.hpp"
#include "bingoGame/view/NumberContainer.hpp"
#include "bingoGame/view/NumberResult.hpp"
#include "core/JsonMapping.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "game/signal/StateEvents.hpp"
#include "game/slotGame/view/reel/Reel.hpp"
#include "game/slotGame/view/symbol/SymbolItems.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/signal/Events.hpp"
#include "simulator/Samples.hpp"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <set>

namespace korvane::test::simulator {

namespace {

using Window = std::vector<std::vector<std::string>>;

// Lets these listeners read the stage before later listeners to the same signal change it.
constexpr core::Priority FIRST{1};

// Walks depth first in child order, and the callers rely on that order to match reels and balls by
// position. An invisible object hides everything below it, and a match is not searched for further
// matches inside.
template <class T>
void collect(const engine::Container& container, std::vector<const T*>& found) {
    for (const engine::DisplayObjectPtr& child : container.children()) {
        const engine::DisplayObject& object = *child;
        if (!object.visible())
            continue;
        // The exact type is compared, so an object of a class derived from T is not collected,
        // only searched if it is a container.
        if (typeid(object) == typeid(T))
            found.push_back(static_cast<const T*>(&object));
        else if (const auto* inner = dynamic_cast<const engine::Container*>(&object))
            collect(*inner, found);
    }
}

template <class T>
std::vector<const T*> shownIn(const engine::Container& container) {
    std::vector<const T*> found;
    collect(container, found);
    return found;
}

Window windowOf(const Json& reels) {
    Window window;
    for (const Json& reel : reels)
        window.push_back(reel.at("main"));
    return window;
}

/// Goes by where each symbol's picture stands, and not by the reel's own account of its rows.
std::vector<std::string> symbolsOn(const game::Reel& reel) {
    // Sorted by height on the screen. A multimap keeps two symbols that stand at the same height,
    // where a map would drop one and hide the error.
    std::multimap<double, std::string> fromTheTop;
    for (const game::SymbolItem* item : reel.column().reelItems()) {
        if (const auto& picture = item->displayObject(); picture->shown())
            fromTheTop.emplace(picture->localToGlobal({picture->pivotX(), picture->pivotY()}).y, item->symbolID());
    }
    std::vector<std::string> symbols;
    for (const auto& [y, id] : fromTheTop)
        symbols.push_back(id);
    // Rows outside the window are cut off only when every item is shown. With one row above and
    // one below, five shown symbols a b c d e become b c d, while a list that is already shorter
    // is taken as it is.
    if (std::ssize(symbols) == reel.column().totalItems())
        symbols = {symbols.begin() + reel.column().above(), symbols.end() - reel.column().below()};
    return symbols;
}

} // namespace

ResultCheck::ResultCheck(World& world) : _world(world) {
    world.launched.add(_scope, this, &ResultCheck::listenToClient);
    // Once set, this stays set through later requests of other kinds, until the next StartGame.
    world.server.requested.add(_scope, [this](const Json& request) { _roundRequested |= playsARound(request); });
    world.server.replying.add(_scope, this, &ResultCheck::onReply);
}

void ResultCheck::listenToClient() {
    _world.get<lobby::StartGame>().add(_scope, [this] {
        // With no stops, the first GameStarted of a visit compares nothing, as no round has been
        // played yet.
        _stops.clear();
        _roundRequested = false;
    });
    _world.get<game::ReelsStopped>().add(
        _scope, [this] { compareReels(_stops, "as they stop"); }, FIRST);
    _world.get<game::PayLinesStarted>().add(
        _scope, [this] { compareReels(_expanded.empty() ? _stops : _expanded, "under the wins"); }, FIRST);
    // The exchange empties the stops, so a further GameStarted before the next reply has nothing
    // to compare.
    _world.get<game::GameStarted>().add(
        _scope,
        [this] {
            if (!_stops.empty())
                compareReels(std::exchange(_stops, {}), "until the next spin");
        },
        FIRST);
    _world.get<bingoGame::AllNumberAnimationUpdatedOnNumberAvailable>().add(_scope, this, &ResultCheck::compareNumbers,
                                                                            FIRST);
}

void ResultCheck::onReply(const Json& reply) {
    if (!playsARound(reply) || !_roundRequested)
        return;
    const Json& response = core::at(reply, "data.response");
    _drawn = core::fromJson<std::vector<int>>(core::at(response, "bingoServerDrawResult"));
    _hits = core::fromJson<std::vector<int>>(core::at(response, "bingoServerWonNumbers"));
    _stops = windowOf(core::at(response, "symbols"));
    // Whether expandedWild is present decides which field holds the reels after expansion.
    _expanded =
        windowOf(core::at(response, core::has(response, "expandedWild") ? "specialSymbols" : "expandedSpecialSymbol"));
}

void ResultCheck::compareReels(const Window& sent, std::string_view when) {
    _world.journal.count("checked: reels");
    Window shown;
    for (const game::Reel* reel : shownIn<game::Reel>(_world.engine().stage()))
        shown.push_back(symbolsOn(*reel));
    // The windows must agree in the number of reels, the number of symbols and their order.
    if (shown != sent)
        _world.journal.fail(Check::Result,
                            fmt::format("The reels show {} {}, and the server sent {}", shown, when, sent));
}

void ResultCheck::compareNumbers() {
    using bingoGame::NumberState;
    _world.journal.count("checked: numbers");
    // Hits are compared as a set, without regard to order or repeats, while the drawn numbers keep
    // their order for the balls.
    const std::set<int> hits(_hits.begin(), _hits.end());
    const engine::AssetManager& assets = *_world.get<lobby::GameManagerModel>().assetManager;

    const engine::Stage& stage = _world.engine().stage();
    const auto balls = shownIn<bingoGame::NumberContainer>(*shownIn<bingoGame::NumberResult>(stage).at(0));
    // A ball must carry the very texture named after its number, and a won or power image exactly
    // if the number is a hit. With hits {7}, ball 7 needs one of the two images and ball 12 must
    // have neither.
    const auto shows = [&](const bingoGame::NumberContainer* ball, int number) {
        return ball->numberImage() && ball->numberImage()->texture() == assets.texture(std::to_string(number)) &&
               (ball->wonImage() || ball->powerImage()) == hits.contains(number);
    };
    // Ranges of different length are unequal, so a missing or surplus ball fails too.
    if (!std::ranges::equal(balls, _drawn, shows))
        _world.journal.fail(Check::Result, fmt::format("The balls are not {} with the hits {}", _drawn, hits));

    std::set<int> marked;
    for (const auto* number : shownIn<bingoGame::BingoToggleNumberButton>(stage)) {
        if (number->numberState() == NumberState::Won)
            marked.insert(std::stoi(number->name));
    }
    // Fails in both directions, for a hit left unmarked and for a mark without a hit.
    if (marked != hits)
        _world.journal.fail(Check::Result,
                            fmt::format("The grid marks the hits {}, and the server sent {}", marked, hits));
}

} // namespace korvane::test::simulator

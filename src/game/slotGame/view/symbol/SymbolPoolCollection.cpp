/*
 * Builds symbol items from their configuration records and recycles them through stocks keyed by
 * symbol name. `_items` owns them for the pool's whole life, while a stock's `idle` list holds
 * plain pointers to those that can be handed out. `getSymbol` and `getSymbolOrBlank` end in
 * `take`, which pops an idle item or creates one, and `returnSymbol` resets an item and pushes it
 * back. The special symbol's extra effects are fitted when `take` creates an item, when one comes
 * back, and to the idle ones whenever that symbol changes.
 */
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/MovieClip.hpp"
#include "ui/view/PackFault.hpp"
#include "ui/view/effect/ParticleComponents.hpp"

#include <fmt/format.h>

#include <utility>

namespace korvane::game {

namespace {

using ui::AnimationType;

// As a symbol's `initial`, this leaves it out of the first fill, and its items are made when they
// are asked for.
constexpr int NO_PRE_FILL = -1;

template <class... Kinds>
bool isOneOf(const ui::IAnimableItemComponentVO& record) {
    return (std::holds_alternative<Kinds>(record) || ...);
}

} // namespace

SymbolPoolCollection::SymbolPoolCollection(engine::Engine& engine, const engine::AssetManager& assets,
                                           std::shared_ptr<const SymbolsConfigVO> symbols)
    : _engine(engine), _symbols(std::move(symbols)), _blank(), _effects{.engine = engine,
                                                                        .assets = assets,
                                                                        .pool = std::make_shared<ui::ParticlePool>(),
                                                                        .rules = ui::PackRules::Strict} {
    // The particle pools come first, as the effects of the symbols made next may borrow from them.
    for (const auto& particles : _symbols->particlePool)
        _effects.fillPool(particles);
    populatePool();
    // Filled as the screen is built, the pool refuses the pack for what a symbol lacks; a symbol made later, in play,
    // is made blank where it lacks something, as the pack has been played already.
    _effects.rules = ui::PackRules::Lenient;
}

void SymbolPoolCollection::lacks(const std::string& fault) const {
    ui::tellLacking(_effects.rules, _engine.logger(), fault);
}

void SymbolPoolCollection::populatePool() {
    for (const SymbolConfigVO& symbol : _symbols->symbolList) {
        if (symbol.initial == NO_PRE_FILL)
            continue;
        if (_stocks.contains(symbol.name))
            _engine.logger().warn("re populating symbol pool for the same name, investigate this");

        // This reference survives the `_stocks` lookups inside `create`, since a `std::map` keeps
        // its elements in place.
        std::vector<SymbolItem*>& idle = _stocks[symbol.name].idle;
        idle.clear();
        // Zero stands for the configuration's default count.
        const int count = symbol.initial != 0 ? symbol.initial : _symbols->defaultInitial;
        for (int made = 1; made < count; ++made)
            idle.push_back(&create(symbol));
    }
}

SymbolItem* SymbolPoolCollection::getSymbol(std::string_view id) {
    if (_destroyed)
        return nullptr;
    if (const SymbolConfigVO* symbol = _symbols->getSymbolByID(id))
        return &take(*symbol);
    _engine.logger().warn("symbol missing in config{}", id);
    return nullptr;
}

SymbolItem& SymbolPoolCollection::getSymbolOrBlank(std::string_view id) {
    SymbolItem* const item = getSymbol(id);
    // Blank items have a stock too, under the name of `_blank`, and are recycled like the others.
    return item ? *item : take(_blank);
}

SymbolItem& SymbolPoolCollection::take(const SymbolConfigVO& symbol) {
    std::vector<SymbolItem*>& idle = _stocks[symbol.name].idle;
    if (idle.empty()) {
        SymbolItem& item = create(symbol);
        // A new item has been through neither `setExtraScatter` nor `returnSymbol`, which fit the
        // idle ones.
        fitExtraScatter(item);
        return item;
    }
    SymbolItem& item = *idle.back();
    idle.pop_back();
    return item;
}

void SymbolPoolCollection::returnSymbol(SymbolItem& item) {
    if (_destroyed)
        return;
    // Stopping comes before the removal, as it also puts a lifted sprite back in its place. A
    // taken item may be given back only once, since a second return would list it as idle twice.
    item.animate(false);
    item.displayObject()->removeFromParent();
    item.restoreLook();
    _stocks[item.vo()->name].idle.push_back(&item);
    fitExtraScatter(item);
}

SymbolItem& SymbolPoolCollection::create(const SymbolConfigVO& symbol) {
    // The vector may move its pointers as it grows, but the items themselves stay put, so
    // references handed out earlier hold.
    SymbolItem& item = *_items.emplace_back(makeItem(symbol));
    // Comes after `makeItem`, since the pivot is measured from the finished content.
    item.fixPivot();
    if (const int count = ++_stocks[symbol.name].created; count > 1)
        _engine.logger().debug("NUMBER OF SYMBOLS IN POOL: {} FOR SYMBOL: {}", count, symbol.name);
    return item;
}

std::unique_ptr<SymbolItem> SymbolPoolCollection::makeItem(const SymbolConfigVO& symbol) const {
    if (symbol.animationType == AnimationType::OBSOLETE) {
        auto item = std::make_unique<ReelItem>(symbol);
        addEffects(*item, symbol, symbol.name, SymbolItem::Role::Normal);
        return item;
    }

    if (symbol.animationType == AnimationType::MOVIE_CLIP) {
        const auto settings = symbol.movieClipConfig.value_or(ui::MovieClipReelComponentVO());
        auto clip = std::make_shared<engine::MovieClip>(_effects.assets.frames(symbol.name), settings.fps);
        if (clip->numFrames() == 0)
            lacks(fmt::format("The symbol \"{}\" has no frames followed by a number", symbol.name));
        clip->name = symbol.name;
        clip->loop = settings.loop;
        return std::make_unique<MovieClipReelItem>(_engine, symbol, std::move(clip));
    }

    // Under the lenient rules an unknown type is logged and then built as a tween item.
    if (symbol.animationType != AnimationType::TWEEN_ANIMATION)
        lacks(fmt::format("The symbol \"{}\" has the unknown animationType \"{}\"", symbol.name, symbol.animationType));
    auto picture = std::make_shared<engine::Image>(_effects.assets.texture(symbol.name));
    if (!picture->texture())
        lacks(fmt::format("The symbol \"{}\" has no picture", symbol.name));
    return std::make_unique<TweenReelItem>(_engine, symbol, std::move(picture));
}

void SymbolPoolCollection::addEffects(SymbolItem& item, const SymbolConfigVO& from, const std::string& textureKey,
                                      SymbolItem::Role role) const {
    for (const auto& record : from.reelItemComponents) {
        if (auto component = _effects.make(record, item, textureKey))
            item.addComponent(std::move(component), role);
    }
}

engine::TexturePtr SymbolPoolCollection::getTexture(std::string_view id) const {
    const SymbolConfigVO* symbol = _symbols->getSymbolByID(id);
    if (!symbol)
        return nullptr;
    // A picture under the symbol's name goes before any clip frames.
    if (auto still = _effects.assets.texture(symbol->name))
        return still;
    const auto frames = _effects.assets.frames(symbol->name);
    return frames.empty() ? nullptr : frames.front();
}

std::string SymbolPoolCollection::getNameFromId(std::string_view id) const {
    const SymbolConfigVO* symbol = _symbols->getSymbolByID(id);
    return symbol ? symbol->name : std::string(id);
}

void SymbolPoolCollection::populateExtraScatter(const std::string& id) {
    // An unknown id passes null and so has the same effect as `clearExtraScatter`.
    setExtraScatter(_symbols->getSymbolByID(id));
}

void SymbolPoolCollection::clearExtraScatter() {
    setExtraScatter(nullptr);
}

void SymbolPoolCollection::setExtraScatter(const SymbolConfigVO* symbol) {
    _extraScatter = symbol;
    for (const auto& [name, stock] : _stocks) {
        for (SymbolItem* item : stock.idle)
            fitExtraScatter(*item);
    }
}

void SymbolPoolCollection::fitExtraScatter(SymbolItem& item) const {
    const bool carriesEffects = item.vo()->animationType == AnimationType::OBSOLETE;
    // Drops the effects of a symbol that is not, or no longer, the special one. For the special
    // one, the last check below keeps an item that comes back from getting them twice. Its extra
    // effects are given the symbol's id as texture key, where the normal ones are given its name.
    if (!_extraScatter || item.symbolID() != _extraScatter->id)
        item.clearExtraComponent();
    else if (carriesEffects && _symbols->extraScatter && !item.hasExtraScatterComponents())
        addEffects(item, *_symbols->extraScatter, _extraScatter->id, SymbolItem::Role::Extra);
}

std::vector<ui::ComponentPtr> SymbolPoolCollection::getSpecialSymbolComponents(std::string_view name,
                                                                               ui::IAnimatableItem& item) const {
    std::vector<ui::ComponentPtr> components;
    const SymbolConfigVO* symbol = _symbols->getSymbolByName(name);
    for (const auto& record : (symbol ? *symbol : _blank).reelItemComponents) {
        const bool wanted =
            isOneOf<ui::ParticleAnimationReelComponentVO, ui::TweenReelComponentVO, ui::ShineFilterReelComponentVO,
                    ui::ParticleAnimationPoolTargetReelComponentVO>(record);
        if (auto component = wanted ? _effects.make(record, item, symbol->name) : nullptr)
            components.push_back(std::move(component));
    }
    return components;
}

void SymbolPoolCollection::destroy() {
    // Setting the flag first turns `returnSymbol` into a no-op, should an item be given back while
    // the others are torn down.
    if (std::exchange(_destroyed, true))
        return;
    for (const auto& item : _items)
        item->destroy();
    // `_items` is not cleared, so pointers still held elsewhere stay valid until the pool itself
    // goes.
    _stocks.clear();
    _effects.pool->destroy();
}

} // namespace korvane::game

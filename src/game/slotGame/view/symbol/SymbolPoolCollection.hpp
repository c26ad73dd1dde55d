#pragma once

#include "game/slotGame/view/symbol/SymbolItems.hpp"
#include "ui/view/effect/EffectFactory.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// Makes a game's symbol items and keeps the idle ones, so that a spinning reel creates nothing.
///
/// It owns every item, also those that are out: an item stays valid for as long as its taker shares the pool.
class SymbolPoolCollection {
public:
    /// Fills the particle pool and makes the first items. Throws for a symbol that borrows from a particle list which
    /// the configuration does not have.
    SymbolPoolCollection(engine::Engine& engine, const engine::AssetManager& assets,
                         std::shared_ptr<const SymbolsConfigVO> symbols);

    const SymbolsConfigVO& symbolsConfig() const { return *_symbols; }
    void populatePool();

    /// The item that was given back last, or a new one. Null, after a warning, for an unknown id.
    SymbolItem* getSymbol(std::string_view id);
    /// For a place that must be filled: an unknown id gives an item that shows nothing.
    SymbolItem& getSymbolOrBlank(std::string_view id);
    /// Takes the item off the display. Harmless after `destroy`.
    void returnSymbol(SymbolItem& item);

    /// Null for an unknown id. A symbol that is a clip gives its first frame.
    engine::TexturePtr getTexture(std::string_view id) const;
    /// An unknown id stands for itself.
    std::string getNameFromId(std::string_view id) const;

    /// Gives the idle items of the free spins' special symbol its extra effects, and the others as they come back.
    void populateExtraScatter(const std::string& id);
    void clearExtraScatter();
    /// Fresh copies of the symbol's particle, tween and shine effects, made for `item` but not attached to it.
    std::vector<ui::ComponentPtr> getSpecialSymbolComponents(std::string_view name, ui::IAnimatableItem& item) const;

    /// Takes every item off the screen and the clocks, wherever it is. Only blank items are handed out afterwards.
    void destroy();

private:
    /// Throws while the pool is filled as the screen is built, and logs afterwards.
    void lacks(const std::string& fault) const;
    struct Stock {
        std::vector<SymbolItem*> idle;
        int created = 0;
    };

    SymbolItem& take(const SymbolConfigVO& symbol);
    SymbolItem& create(const SymbolConfigVO& symbol);
    std::unique_ptr<SymbolItem> makeItem(const SymbolConfigVO& symbol) const;
    void addEffects(SymbolItem& item, const SymbolConfigVO& from, const std::string& textureKey,
                    SymbolItem::Role role) const;
    void fitExtraScatter(SymbolItem& item) const;
    void setExtraScatter(const SymbolConfigVO* symbol);

    engine::Engine& _engine;
    std::shared_ptr<const SymbolsConfigVO> _symbols;
    const SymbolConfigVO _blank;
    ui::EffectFactory _effects;
    std::vector<std::unique_ptr<SymbolItem>> _items;
    std::map<std::string, Stock, std::less<>> _stocks;
    const SymbolConfigVO* _extraScatter = nullptr;
    bool _destroyed = false;
};

using SymbolPoolPtr = std::shared_ptr<SymbolPoolCollection>;

} // namespace korvane::game

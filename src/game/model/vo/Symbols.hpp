#pragma once

#include "core/Record.hpp"
#include "game/model/vo/Pays.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/model/vo/Position.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// One symbol of a slot game's pack.
struct SymbolConfigVO {
    std::string name; // of its texture or frames, and its key in the pool
    std::string displayName;
    std::string animationType = std::string(ui::AnimationType::OBSOLETE);
    std::optional<ui::TweenReelComponentVO> tweenConfig;
    std::optional<ui::MovieClipReelComponentVO> movieClipConfig;
    std::string id;     // the server's
    int initial = 0;    // items in the pool: 0 takes `defaultInitial`, -1 makes none in advance
    bool sound = false; // it is counted as the reels land
    bool onTop = false;
    ui::PositionVO position;
    int rootWin = 0; // the fewest that win; 0 takes it from the pays

    /// Read only where the file says "obsolete" in so many words.
    std::vector<ui::IAnimableItemComponentVO> reelItemComponents;
    /// Not from the file: `SlotConfigModel` joins the server's.
    std::optional<SymbolPayVO> pays;
};
BOOST_DESCRIBE_STRUCT(SymbolConfigVO, (),
                      (name, displayName, animationType, tweenConfig, movieClipConfig, id, initial, sound, onTop,
                       position, rootWin))

/// The `symbols` block of a slot game's configuration.
struct SymbolsConfigVO {
    int defaultInitial = 0;
    std::vector<SymbolConfigVO> symbolList;
    std::vector<ui::ParticleAnimationReelComponentVO> particlePool;
    /// Holds the effects that the free spins' special symbol gets.
    std::optional<SymbolConfigVO> extraScatter;

    /// Both give the later of two symbols with that key, and null for none.
    const SymbolConfigVO* getSymbolByName(std::string_view name) const;
    const SymbolConfigVO* getSymbolByID(std::string_view id) const;

    /// Gives each symbol the pays of its id.
    void setSymbolPays(const SymbolPaysVO& table);
};
BOOST_DESCRIBE_STRUCT(SymbolsConfigVO, (), (defaultInitial, symbolList, particlePool, extraScatter))

} // namespace korvane::game

#pragma once

#include "core/Record.hpp"
#include "game/model/vo/FindLast.hpp"
#include "game/model/vo/Point.hpp"
#include "game/model/vo/Reels.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// How the reels that still spin build suspense when one more of a symbol would make `specialCount`.
struct SpecialSpinSymbolOptionsVO {
    int specialCount = 0;
    double speedChange = 1;         // divides the time of a symbol step
    double specialSpinDuration = 0; // seconds between the stops of those reels
    bool animation = false;         // outline the next reel
};
BOOST_DESCRIBE_STRUCT(SpecialSpinSymbolOptionsVO, (), (specialCount, speedChange, specialSpinDuration, animation))

struct SpecialSpinVO {
    std::string symbol; // the server's id
    std::vector<SpecialSpinSymbolOptionsVO> specialSpinSymbolOptions;

    const SpecialSpinSymbolOptionsVO* getVOForCount(int count) const {
        return findLast(specialSpinSymbolOptions, &SpecialSpinSymbolOptionsVO::specialCount, count);
    }
};
BOOST_DESCRIBE_STRUCT(SpecialSpinVO, (), (symbol, specialSpinSymbolOptions))

struct SpinOptionsVO {
    std::vector<SpecialSpinVO> specialSpin;

    const SpecialSpinVO* getSpecialSpinForSymbol(std::string_view symbol) const {
        return findLast(specialSpin, &SpecialSpinVO::symbol, symbol);
    }
};
BOOST_DESCRIBE_STRUCT(SpinOptionsVO, (), (specialSpin))

/// The outline around a reel in a special spin.
struct SpecialSpinAnimationVO {
    std::string texture; // the frames' common prefix
    int fps = 0;
    PointVO position;
    int initialReel = 0; // the first reel that carries it, counted from 1
    double endDelay = 0; // seconds from the reel's last step to its removal
};
BOOST_DESCRIBE_STRUCT(SpecialSpinAnimationVO, (), (texture, fps, position, initialReel, endDelay))

/// The `slotReels` block of a slot game's configuration. Lengths are in design units, times in seconds.
struct SlotReelsConfigVO {
    int rows = 0;
    int columns = 0;
    int aboveItems = 0;
    int belowItems = 0;
    double backEaseParam = 0;
    /// Reel i stops `baseDelay + i * reelDelay` after stopping has become available.
    double baseDelay = 0;
    double reelDelay = 0;
    double reelWidth = 0;
    double symbolWidth = 0;
    double symbolHeight = 0;
    double oneSymbolSpeed = 0;  // the time of one symbol step
    double startSpinOffset = 0; // between the starts of neighbouring reels
    std::vector<PointVO> reelPositions;
    SpinOptionsVO spinOptions;
    bool touchToStop = false;
    std::vector<int> freeSpinReelStop;
    double symbolSwapDuration = 1;
    std::optional<SpecialSpinAnimationVO> specialSpinAnimation;
    /// Not from the file: `SlotReelsModel` joins the server's strips.
    std::shared_ptr<const ReelStripsVO> reelStrips;
};
BOOST_DESCRIBE_STRUCT(SlotReelsConfigVO, (),
                      (rows, columns, aboveItems, belowItems, backEaseParam, baseDelay, reelDelay, reelWidth,
                       symbolWidth, symbolHeight, oneSymbolSpeed, startSpinOffset, reelPositions, spinOptions,
                       touchToStop, freeSpinReelStop, symbolSwapDuration, specialSpinAnimation))

} // namespace korvane::game

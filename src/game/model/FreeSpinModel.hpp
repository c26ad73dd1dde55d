#pragma once

#include "game/model/vo/FreeSpin.hpp"

#include <optional>
#include <string>

namespace korvane::core {
class Logger;
}

namespace korvane::game {

struct FreeSpinActive;
struct FreeSpinUpdated;
struct MessageVO;
struct ShowExtraScatterPopUp;
struct ShowFreeSpinPopUp;

/// The running series of free spins, as the server reports it. Both kinds of game use it.
class FreeSpinModel {
public:
    FreeSpinModel(core::Logger& logger, FreeSpinActive& activeChanged, FreeSpinUpdated& updated,
                  ShowFreeSpinPopUp& showPopUp, ShowExtraScatterPopUp& showExtraScatterPopUp);

    /// The id of the series' special symbol.
    std::optional<std::string> extraScatter;
    std::optional<StickyWildPositions> stickyWildPositions;

    /// On from the award until the last free spin's round has ended.
    bool active() const { return _active; }
    int freeSpinsLeft() const { return _left; }
    /// Awarded by the last report.
    int freeSpinWon() const { return _won; }
    /// 0 on the spin that awarded the series.
    int played() const { return _played; }
    int freeSpinTotalWon() const { return _totalWon; }
    bool firstFreeSpin() const { return _totalWon > 0 && _totalWon == _left; }
    bool lastFreeSpin() const { return _left == 0; }

    /// Takes a report of the server: it starts a series, or else counts a spin as played.
    void updateFS(int freeSpinLeft, int freeSpinWon = 0, bool forceStart = false);
    void resumeFreeSpin(int freeSpinPlayed, int freeSpinLeft, int freeSpinTotalWon, int freeSpinWon,
                        bool forceStart = false);
    void endFS();
    /// Forgets the series without raising anything.
    void destroy();

    void initiateFreeSpinPopUp();
    void initiateSpecialSymbolPopUp(const MessageVO& message);

private:
    void forgetSeries();

    core::Logger& _logger;
    FreeSpinActive& _activeChanged;
    FreeSpinUpdated& _updated;
    ShowFreeSpinPopUp& _showPopUp;
    ShowExtraScatterPopUp& _showExtraScatterPopUp;
    bool _active = false;
    int _left = 0;
    int _won = 0;
    int _played = 0;
    int _totalWon = 0;
};

} // namespace korvane::game

#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"

#include <optional>
#include <span>
#include <vector>

namespace korvane::bingoGame {

struct UpdateBingoPays;

/// What each number of hits pays, for each number of picks.
class BingoNumberPayModel {
public:
    explicit BingoNumberPayModel(UpdateBingoPays& updatePays) : _updatePays(updatePays) {}

    std::optional<NumberPayConfigVO> payConfig;
    /// 0 without a power ball.
    int powerMultiplier = 0;

    /// A pay whose key is no number is left out.
    void setServerPayConfig(const BingoPays& pays);

    /// Raises `UpdateBingoPays` with the pays for that many picks.
    void selectedCountChanged(int picks, core::Money totalBet) const;
    /// The top pay, with the power ball; 0 for a pick count without pays.
    core::Money maxWinForBet(int picks, core::Money totalBet) const;
    /// The fewest hits that pay; 0 for a pick count without pays.
    int minimumWinCountForSelectedNumbers(int picks) const;

    void destroy();

private:
    std::span<const BingoPayVO> paysFor(int picks) const;

    UpdateBingoPays& _updatePays;
    /// Element k - 1 is for k picks, most hits first.
    std::vector<std::vector<BingoPayVO>> _tables;
};

} // namespace korvane::bingoGame

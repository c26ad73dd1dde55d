#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/model/vo/Numbers.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"
#include "bingoGame/view/NumberView.hpp"
#include "game/model/vo/Credits.hpp"

#include <memory>
#include <vector>

namespace korvane::lobby {
struct CurrencyChanger;
}

namespace korvane::bingoGame {

/// One row of the pay table: a ball with a hit count, and what that pays.
class BingoPayTable final : public engine::Sprite {
public:
    BingoPayTable(std::shared_ptr<NumberContainer> ball, std::shared_ptr<engine::TextField> amount,
                  const lobby::CurrencyChanger& changer);

    /// `pay` is a multiple of the bet.
    void setPay(core::Money pay, core::Money totalBet);
    void updateTotalBet(core::Money totalBet);

    /// Puts the image in the place of the ball's neutral background, until it is removed.
    void addWonImage(ImagePtr image);
    void removeWonImage();
    bool marked() const { return _ball->wonImage() != nullptr; }

private:
    std::shared_ptr<NumberContainer> _ball;
    std::shared_ptr<engine::TextField> _amount;
    const lobby::CurrencyChanger& _changer;
    ImagePtr _neutralBackground;
    core::Money _pay = 0;
};

class INumberPay {
public:
    virtual ~INumberPay() = default;

    virtual void initialize(const NumberPayConfigVO& layout, const BingoServerConfigVO& rules,
                            const lobby::CurrencyChanger& changer) = 0;
    virtual void destroy() = 0;

    /// The mark stays on show.
    virtual void gameIdle() {}

    /// These three also take the mark away.
    virtual void updateBingoPays(const UpdateBingoPaysVO& update) = 0;
    virtual void betUpdated(const game::BetVO& bet) = 0;
    virtual void gameStarted() = 0;

    virtual void oneNumberDisplayComplete(const DisplayedNumberVO& drawn) = 0;
    /// Marks the row of that hit count. Without one on show, an earlier mark stays.
    virtual void setPayAsWin(int hits) = 0;
};

/// What the picked numbers can win at the current bet, most hits at the top.
class NumberPay final : public NumberView, public INumberPay {
public:
    /// The layer must have a `textField`.
    using NumberView::NumberView;

    void initialize(const NumberPayConfigVO& layout, const BingoServerConfigVO& rules,
                    const lobby::CurrencyChanger& changer) override;
    void destroy() override;
    void updateBingoPays(const UpdateBingoPaysVO& update) override;
    void betUpdated(const game::BetVO& bet) override;
    void gameStarted() override { removeMark(); }
    void oneNumberDisplayComplete(const DisplayedNumberVO& drawn) override { setPayAsWin(drawn.wonCountDisplayed); }
    void setPayAsWin(int hits) override;

private:
    /// Null for a hit count that has none.
    std::shared_ptr<BingoPayTable> rowOf(int hits) const;
    void removeMark();

    /// Element h - 1 is for h hits. Only those on show have a parent.
    std::vector<std::shared_ptr<BingoPayTable>> _rows;
    ImagePtr _wonBackground;
    double _rowPitch = 0;
    int _picksShown = 0;
};

} // namespace korvane::bingoGame

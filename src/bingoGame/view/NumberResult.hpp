#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/model/vo/Numbers.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"
#include "bingoGame/view/NumberView.hpp"
#include "core/Scope.hpp"
#include "core/Signal.hpp"

#include <memory>
#include <vector>

namespace korvane::bingoGame {

/// A draw, with what decides whether its last number can be the power ball.
struct ShownDraw {
    DrawResultVO draw;
    WonNumbersVO hits;
    int picks = 0;
    int lowestPayingHits = 0; // 0 when nothing pays
    int freeRoundsPlayed = 0;
    /// For a resumed round: all numbers drop together, and nothing is raised.
    bool silent = false;
};

class INumberResult {
public:
    virtual ~INumberResult() = default;

    /// A number has landed.
    core::Signal<DisplayedNumberVO> oneNumberResultComplete;
    /// The last number is held back, because it could be the power ball.
    core::Signal<> powerSignal;

    virtual void initialize(const NumberResultConfigVO& layout, const BingoServerConfigVO& rules) = 0;
    virtual void destroy() = 0;

    /// The last draw stays on show.
    virtual void gameIdle() {}
    /// Empties the strip.
    virtual void gameStarted() = 0;
    virtual void displayNumbers(ShownDraw shown) = 0;
};

/// The strip into which the drawn numbers drop, one after another. A draw makes no images: it lends them to the cells.
class NumberResult final : public NumberView, public INumberResult {
public:
    using NumberView::NumberView;

    /// The last number has landed.
    core::Signal<> allNumberResultDisplayed;

    void initialize(const NumberResultConfigVO& layout, const BingoServerConfigVO& rules) override;
    void destroy() override;
    void gameStarted() override;
    void displayNumbers(ShownDraw shown) override;

private:
    /// Images of one texture. It grows when a draw needs more than the rules promised.
    class Pool {
    public:
        void fill(engine::TexturePtr texture, int count);
        ImagePtr take();
        /// Null is ignored.
        void giveBack(ImagePtr image);

    private:
        engine::TexturePtr _texture;
        std::vector<ImagePtr> _images;
    };

    void place(std::size_t index);
    bool powerBallPossible() const;
    /// Null, after an error, when the strip has no such cell or number.
    NumberContainer* fillCell(std::size_t index, const DisplayedNumberVO& drawn);
    void drop(std::size_t index, const DisplayedNumberVO& drawn, double wait);
    void onLanded(const DisplayedNumberVO& drawn);

    NumberResultConfigVO _layout;
    std::vector<std::shared_ptr<NumberContainer>> _cells;
    /// In the order of their numbers.
    std::vector<ImagePtr> _numberImages;
    Pool _neutralBackgrounds;
    Pool _wonBackgrounds;
    /// Null in a game without a power ball.
    ImagePtr _powerBackground;

    ShownDraw _shown;
    int _hitsShown = 0;
    std::size_t _numbersToLand = 0;
    core::Scope _drops;
};

} // namespace korvane::bingoGame

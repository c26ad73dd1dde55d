#pragma once

#include "engine/controls/toolkit/SpinnerList.hpp"
#include "engine/display/Sprite.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane::engine {
class Button;
namespace toolkit {
class List;
class TextInput;
} // namespace toolkit
} // namespace korvane::engine

namespace korvane::game {

class IGameDebugWindow {
public:
    virtual ~IGameDebugWindow() = default;

    /// EXIT and REPAIR react between these two.
    virtual void initialize() = 0;
    virtual void unInitialize() = 0;

    /// The ADD button.
    virtual engine::Button& addTargetCodeToQueue() const = 0;
    /// The texts of the number fields, from the left.
    virtual std::vector<std::string> selectedRandoms() const = 0;
    virtual void setPayLineResult(const std::vector<PayLineVO>& wins) = 0;
};

/// A developer's window for choosing where five reels stop next, with the wins of the last spin that had any.
class GameDebugWindow final : public engine::Sprite, public IGameDebugWindow {
public:
    GameDebugWindow(engine::Engine& engine, SymbolPoolPtr pool, ReelStripsVO strips);

    /// Shows the strips of that mode.
    void updateReels(bool freeSpins);
    /// An index that its strip does not have selects 0.
    void startingRandoms(const std::vector<int>& stops);

    void initialize() override;
    void unInitialize() override { _reacting.clear(); }
    engine::Button& addTargetCodeToQueue() const override { return *_add; }
    std::vector<std::string> selectedRandoms() const override;
    void setPayLineResult(const std::vector<PayLineVO>& wins) override;

private:
    struct Column {
        std::shared_ptr<engine::toolkit::SpinnerList> picker;
        std::shared_ptr<engine::toolkit::TextInput> field;

        void select(double stop) const;
        void showSelection() const;
    };

    void addColumn(engine::Engine& engine, int number);
    void fillPickers();

    SymbolPoolPtr _pool;
    ReelStripsVO _strips;
    /// The mode whose strips the pickers hold.
    std::optional<bool> _freeSpins;
    std::vector<Column> _columns;
    std::shared_ptr<engine::Button> _exit;
    std::shared_ptr<engine::Button> _add;
    std::shared_ptr<engine::Button> _repair;
    std::shared_ptr<engine::toolkit::List> _wins;
    core::Scope _reacting;
};

} // namespace korvane::game

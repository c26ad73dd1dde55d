#pragma once

#include "core/Record.hpp"
#include "engine/display/Sprite.hpp"
#include "game/model/vo/Pays.hpp"
#include "ui/view/Contracts.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::engine {
class TextField;
}

namespace korvane::lobby {
struct CurrencyChanger;
}

namespace korvane::game {

/// Its name is that of its symbol.
class IInfoSymbol : public virtual ui::IDisplayView {
public:
    /// The stakes that count while the bet is 0.
    core::Money minBetPerLine = 0;
    core::Money minTotalBet = 0;

    virtual void setTotalBet(core::Money totalBet) = 0;
    /// The amounts show from here on. The changer outlives the view.
    virtual void setSymbolConfig(const SymbolPayVO& pays, const lobby::CurrencyChanger& changer) = 0;
};

/// One cell of the pay table: what each number of its symbol pays at the current bet.
class InfoSymbol final : public engine::Sprite, public ui::IBetPerLine, public IInfoSymbol {
public:
    explicit InfoSymbol(core::Logger& logger) : _logger(logger) {}

    /// The field's name is the number of symbols whose pay it shows.
    void addTextField(std::shared_ptr<engine::TextField> field);

    void setBetPerLine(core::Money betPerLine) override;
    void setTotalBet(core::Money totalBet) override;
    void setSymbolConfig(const SymbolPayVO& pays, const lobby::CurrencyChanger& changer) override;

private:
    core::Money stake() const;
    void showPays();

    core::Logger& _logger;
    std::vector<std::shared_ptr<engine::TextField>> _fields;
    std::optional<SymbolPayVO> _pays;
    const lobby::CurrencyChanger* _changer = nullptr;
    core::Money _betPerLine = 0;
    core::Money _totalBet = 0;
};

} // namespace korvane::game

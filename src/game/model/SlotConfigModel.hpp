#pragma once

#include "game/model/vo/GameConfig.hpp"

#include <memory>
#include <optional>

namespace korvane::ui {
struct UIConfigVO;
}

namespace korvane::game {

struct SymbolPaysVO;
struct SymbolsConfigVO;

/// The configuration of the running slot game. Its records are shared, because the views outlast the teardown of this.
class SlotConfigModel {
public:
    std::optional<GameConfigVO> gameConfig;
    std::shared_ptr<ui::UIConfigVO> uiConfig;

    /// The symbols come from the pack and their pays from the server. The second to arrive joins them.
    std::shared_ptr<const SymbolsConfigVO> symbolsConfig() const { return _symbolsConfig; }
    void setSymbolsConfig(SymbolsConfigVO symbols);
    const std::shared_ptr<const SymbolPaysVO>& symbolPays() const { return _symbolPays; }
    void setSymbolPays(SymbolPaysVO pays);

    void endGame() { *this = {}; }
    void destroy() { endGame(); }

private:
    void joinPays();

    std::shared_ptr<SymbolsConfigVO> _symbolsConfig;
    std::shared_ptr<const SymbolPaysVO> _symbolPays;
};

} // namespace korvane::game

#pragma once

#include "game/model/vo/Reels.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"
#include "ui/model/vo/UILayer.hpp"
#include "ui/view/display/DisplayLayers.hpp"

#include <memory>
#include <string>

namespace korvane::game {

class Reel;
class WinLineBoxManager;

class ISpecialSymbolPopUp {
public:
    virtual ~ISpecialSymbolPopUp() = default;

    /// Also shuffles the strip for the next showing.
    virtual void setSpecialSymbolText(std::string text) = 0;
    virtual void startAnimation(const std::string& symbolId) = 0;
    virtual void remove() = 0;
};

/// Announces the free spins' special symbol with a reel of one row that lands on it.
class ExtraScatterPopUp final : public ui::DisplayLayer, public ISpecialSymbolPopUp {
public:
    explicit ExtraScatterPopUp(engine::Engine& engine) : _engine(engine) {}

    /// The strip is the layer's `extraData`, and its last container child places the reel. Without either there is no
    /// reel.
    void addMiniReel(const ui::UILayerVO& layer, SymbolPoolPtr pool, WinLineBoxManager& boxes, double textureScale,
                     double oneSymbolSpeed);

    void setSpecialSymbolText(std::string text) override;
    void startAnimation(const std::string& symbolId) override;
    void remove() override { removeFromParent(); }

private:
    engine::Engine& _engine;
    Symbols _strip;
    std::shared_ptr<Reel> _reel;
    core::Scope _stopping;
};

class IExtraScatterHolder {
public:
    virtual ~IExtraScatterHolder() = default;

    virtual void setExtraScatter(const std::string& symbolId) = 0;
    virtual void uninit() = 0;
};

/// Shows the special symbol beside the reels, and gives that symbol's items their extra effects meanwhile.
class ExtraScatterContainer final : public engine::Sprite, public IExtraScatterHolder {
public:
    ExtraScatterContainer(core::FrameClock& clock, SymbolPoolPtr pool) : _clock(clock), _pool(std::move(pool)) {}

    void setExtraScatter(const std::string& symbolId) override;
    void uninit() override;

private:
    core::FrameClock& _clock;
    SymbolPoolPtr _pool;
    SymbolItem* _item = nullptr;
    core::Scope _populating;
};

} // namespace korvane::game

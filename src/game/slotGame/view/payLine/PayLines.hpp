#pragma once

#include "engine/display/Polyline.hpp"
#include "engine/display/Sprite.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/PayLinesConfig.hpp"

#include <map>
#include <memory>
#include <vector>

namespace korvane::game {

class WinLineBoxManager;

class PayLine final : public engine::Polyline {
public:
    PayLine(std::size_t index, const PayLineUIVO& shape, double textureScale);

    /// Its index among the game's lines.
    const std::size_t id;
};

class IPayLines {
public:
    virtual ~IPayLines() = default;

    /// Throws unless the shapes draw each of the server's lines.
    virtual void initialize(double textureScale, const std::vector<PayLineUIVO>& shapes, std::size_t serverLines,
                            WinLineBoxManager& boxes) = 0;
    /// A line that has no shape shows nothing.
    virtual void displayPayLine(const PayLineVO& line) = 0;
    virtual void terminatePayLine(const TerminatePayLineVO& lines) = 0;
    virtual void removePayLines() = 0;
};

/// The layer on which pay lines are drawn. Each is made once, and then only shown and hidden.
class PayLines final : public engine::Sprite, public IPayLines {
public:
    PayLines() { touchable = false; }

    void initialize(double textureScale, const std::vector<PayLineUIVO>& shapes, std::size_t serverLines,
                    WinLineBoxManager& boxes) override;
    void displayPayLine(const PayLineVO& line) override;
    void terminatePayLine(const TerminatePayLineVO& lines) override;
    void removePayLines() override;

private:
    std::map<int, std::shared_ptr<PayLine>> _lines;
    WinLineBoxManager* _boxes = nullptr;
};

} // namespace korvane::game

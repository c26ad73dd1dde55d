#pragma once

#include "engine/display/Sprite.hpp"
#include "ui/view/Contracts.hpp"

namespace korvane::game {

/// A marker beside the reels. A touch that begins on it triggers it, with its lines as the event's data.
class PayLineHolder : public engine::Sprite, public virtual ui::IPayLineHolder {
public:
    bool toggled = false;

    void setDefaultState(engine::DisplayObjectPtr face) { addChild(std::move(face)); }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

private:
    void onTouch(engine::TouchEvent& touch) override;

    bool _enabled = true;
};

/// Shows a line's number. Disabling only dims it.
class PayLineHolderLineNumber final : public PayLineHolder,
                                      public ui::IPayLineHolderLineNumber,
                                      public ui::ILinesSelected {
public:
    void setEnabled(bool enabled) override;
    void setLinesSelected(int lines) override;
};

/// Shows the bet per line, in text fields that keep themselves up to date.
class PayLineHolderBetPerLine final : public PayLineHolder, public ui::IPayLineHolderBetPerLine {};

} // namespace korvane::game

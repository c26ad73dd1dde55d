#pragma once

#include "ui/view/display/DisplayLayers.hpp"

namespace korvane::lobby {

class ILobbyCreditBalance : public virtual ui::IBalanceDisplayLayer {};
class ILobbyUsername : public ui::IUsername {};

/// For a view of the running game's credits. The lobby's screens have none.
class ICreditBalance {
public:
    virtual ~ICreditBalance() = default;
    virtual void setBalance(core::Money balance) = 0;
};

class LobbyCreditBalance final : public ui::BalanceDisplayLayer, public ILobbyCreditBalance {};

class LobbyUsername final : public ui::DisplayLayer, public ILobbyUsername {
public:
    void setUsername(std::string username) override { setText(std::move(username)); }
};

} // namespace korvane::lobby

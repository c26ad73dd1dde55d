#pragma once

// All the lobby's events. The injector holds one instance of each; a view may own another as its outgoing signal.

#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "lobby/signal/SocialEvents.hpp"

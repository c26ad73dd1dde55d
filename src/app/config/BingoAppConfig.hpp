#pragma once

namespace korvane::core {
class CommandMap;
class EventRegistry;
class Injector;
class Logger;
class MediatorMap;
} // namespace korvane::core

namespace korvane::app {

/// The number game's own tables. They follow those of `AppConfig`, which hold all that it shares with the slot game.
struct BingoAppConfig {
    core::Injector& injector;
    core::CommandMap& commands;
    core::MediatorMap& mediators;
    core::EventRegistry& events;
    core::Logger& logger;

    void configure() const;

private:
    void mapSignals() const;
    void nameEvents() const;
    void mapModels() const;
    void mapMediators() const;
    void mapServices() const;
};

} // namespace korvane::app

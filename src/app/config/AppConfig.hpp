#pragma once

namespace korvane::core {
class CommandMap;
class EventRegistry;
class Injector;
class Logger;
class MediatorMap;
} // namespace korvane::core

namespace korvane::app {

/// The tables that join the lobby and the slot game: every event, model, mediator and service, each in one row.
struct AppConfig {
    core::Injector& injector;
    core::CommandMap& commands;
    core::MediatorMap& mediators;
    core::EventRegistry& events;
    core::Logger& logger;

    /// The order matters: eager services take events and models as they are made.
    void configure() const;

private:
    void mapSignals() const;
    void declareEvents() const;
    void mapLobbyCommands() const;
    void mapSessionCommands() const;
    void mapScreenCommands() const;
    void mapSocialCommands() const;
    void mapSlotCommands() const;
    void nameLobbyEvents() const;
    void nameGameEvents() const;

    void mapModels() const;
    void mapMediators() const;
    void mapServices() const;
};

} // namespace korvane::app

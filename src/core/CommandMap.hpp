#pragma once

#include "core/Injector.hpp"
#include "core/Signal.hpp"

#include <memory>
#include <vector>

namespace korvane::core {

/// Runs commands: when their event is dispatched, or directly.
///
/// A command is an aggregate of references with `void execute() const`, a guard one with `bool approve() const`. Both
/// are made for each run. The event's values are injected by their type (`const GameChosenVO& chosen`). While a
/// transient mapping that one of them names is unbound, the command does not run.
class CommandMap {
    template <class... Values>
    struct Row {
        std::vector<bool (*)(CommandMap&, Values&...)> guards;
        bool once = false;
        Subscription listener;
    };

public:
    /// A row of the map, while it is being written.
    template <class... Values>
    class Mapping {
    public:
        Mapping(CommandMap& map, Row<Values...>& row) : _map(map), _row(row) {}

        /// The guards are asked in order, and the first refusal ends the asking.
        template <class... Guards>
        Mapping guardedBy() {
            (_row.guards.push_back(&ask<Guards, Values...>), ...);
            (detail::listNeeds<Guards, false, Values...>(_map._injector, _map._needs), ...);
            return *this;
        }

        /// The row is removed before its command first runs.
        Mapping once() {
            _row.once = true;
            return *this;
        }

    private:
        CommandMap& _map;
        Row<Values...>& _row;
    };

    explicit CommandMap(Injector& injector) : _injector(injector) {}

    /// Makes `Event` a singleton unless it is one, and `Command` its listener.
    template <class Event, class Command>
    auto map() {
        if (!_injector.isBound<Event>())
            _injector.singleton<Event>();
        return listen<Command>(_injector.get<Event>());
    }

    /// Runs a command at once, if the guards approve: `execute<DestroyGameCommand>(DestroyGameVO{.force = true})`.
    template <class Command, class... Guards, class... Values>
    void execute(Values... values) {
        if ((ask<Guards, Values...>(*this, values...) && ...))
            run<Command>(values...);
    }

    /// Asks a guard on its own.
    template <class Guard, class... Values>
    bool approves(Values... values) {
        return ask<Guard, Values...>(*this, values...);
    }

    /// What the mapped commands and guards need from the injector.
    const std::vector<Need>& needs() const { return _needs; }

private:
    template <class Command, class... Values>
    Mapping<Values...> listen(Signal<Values...>& event) {
        const auto row = std::make_shared<Row<Values...>>();
        row->listener = event.add(_scope, [this, row](Values... values) {
            for (const auto guard : row->guards) {
                if (!guard(*this, values...))
                    return;
            }
            if (row->once)
                row->listener.cancel();
            run<Command>(values...);
        });
        detail::listNeeds<Command, false, Values...>(_injector, _needs);
        return {*this, *row};
    }

    /// Makes a `Made` and hands it to `use`, unless something that it names is not bound now.
    template <class Made, class Use, class... Values>
    void with(Use use, Values&... values) {
        detail::WithValues<Values...> source{_injector, {values...}};
        bool made = false;
        try {
            Made object = detail::construct<Made, false>(source);
            made = true;
            use(object);
        } catch (const NotBound&) {
            if (made)
                throw;
        }
    }

    template <class Command, class... Values>
    void run(Values&... values) {
        with<Command>([](Command& command) { command.execute(); }, values...);
    }

    template <class Guard, class... Values>
    static bool ask(CommandMap& map, Values&... values) {
        bool approved = false;
        map.with<Guard>([&](Guard& guard) { approved = guard.approve(); }, values...);
        return approved;
    }

    Injector& _injector;
    std::vector<Need> _needs;
    Scope _scope;
};

} // namespace korvane::core

#pragma once

#include "core/Injector.hpp"
#include "core/Mediator.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace korvane::core {

/// Gives a view on the stage one mediator for each mapped interface that it carries, in the order of mapping.
class MediatorMap {
public:
    MediatorMap(Injector& injector, ReleasePool& releasePool) : _injector(injector), _releasePool(releasePool) {}

    template <class Interface, class Class>
    void map() {
        _rows.push_back({[](View& view) -> void* { return dynamic_cast<Interface*>(&view); }, &make<Interface, Class>});
        _rowsByClass.clear();
        detail::listNeeds<Class, true, Interface>(_injector, _needs);
    }

    /// Both may be called again from inside a mediator's `initialize` or `destroy`.
    void viewAdded(View& view);
    void viewRemoved(View& view);

    /// How many mediators are alive.
    std::size_t size() const;
    /// What the mapped mediators need from the injector.
    const std::vector<Need>& needs() const { return _needs; }

private:
    struct Running {
        virtual ~Running() = default;
        virtual void initialize() = 0;
        virtual void destroy() = 0;
    };

    struct Row {
        void* (*interfaceOf)(View&);
        std::unique_ptr<Running> (*make)(Injector&, void* view);
    };

    /// One stay of a view on the stage.
    struct Visit {
        std::vector<std::unique_ptr<Running>> mediators;
        bool over = false;
    };

    template <class Interface, class Class>
    static std::unique_ptr<Running> make(Injector& injector, void* view) {
        using Source = detail::WithValues<Interface>;
        struct Instance final : Running {
            explicit Instance(Source source) : mediator(detail::construct<Class, true>(source)) {}

            void initialize() override { mediator.initialize(); }
            void destroy() override {
                mediator.scope.clear();
                if constexpr (requires(Class & it) { it.destroy(); })
                    mediator.destroy();
            }

            Class mediator;
        };
        return std::make_unique<Instance>(Source{injector, {*static_cast<Interface*>(view)}});
    }

    const std::vector<Row>& rowsOf(View& view);

    Injector& _injector;
    ReleasePool& _releasePool;
    std::vector<Row> _rows;
    std::vector<Need> _needs;
    std::unordered_map<std::type_index, std::vector<Row>> _rowsByClass;
    std::unordered_map<const View*, std::shared_ptr<Visit>> _visits;
};

} // namespace korvane::core

/*
 * Creates a view's mediators when it is added and ends them when it is removed, with a shared
 * Visit holding them in between.
 */
#include "core/MediatorMap.hpp"

#include "core/Frame.hpp"

namespace korvane::core {

const std::vector<MediatorMap::Row>& MediatorMap::rowsOf(View& view) {
    // Keyed by the view's dynamic class, so the interface casts run once per class until map()
    // clears the cache.
    const auto [found, isNew] = _rowsByClass.try_emplace(typeid(view));
    if (isNew) {
        for (const Row& row : _rows) {
            if (row.interfaceOf(view))
                found->second.push_back(row);
        }
    }
    return found->second;
}

void MediatorMap::viewAdded(View& view) {
    const auto& rows = rowsOf(view);
    if (rows.empty() || _visits.contains(&view))
        return;

    // The local pointer keeps the visit alive if initialize() removes the view; over then stops
    // the remaining rows.
    const auto visit = _visits[&view] = std::make_shared<Visit>();
    for (const Row& row : rows) {
        Running& mediator = *visit->mediators.emplace_back(row.make(_injector, row.interfaceOf(view)));
        mediator.initialize();
        if (visit->over)
            return;
    }
}

void MediatorMap::viewRemoved(View& view) {
    const auto found = _visits.find(&view);
    if (found == _visits.end())
        return;

    const auto visit = std::move(found->second);
    // Erased before any destroy() runs, so a nested removal finds nothing.
    _visits.erase(found);
    _releasePool.hold(visit);
    visit->over = true;
    for (const auto& mediator : visit->mediators)
        mediator->destroy();
}

std::size_t MediatorMap::size() const {
    std::size_t count = 0;
    for (const auto& [view, visit] : _visits)
        count += visit->mediators.size();
    return count;
}

} // namespace korvane::core

#pragma once

#include <algorithm>
#include <vector>

namespace korvane::game {

/// The entry whose `field` equals `key`, or null. In a pack's lists a later entry overrides an earlier one.
template <class Entry, class Field, class Key>
const Entry* findLast(const std::vector<Entry>& entries, Field Entry::*field, const Key& key) {
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return entry.*field == key; });
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace korvane::game

#pragma once

#include "content/builder/System.hpp"

#include <atomic>

namespace korvane::content {

/// Built files, filed under a digest of all that they were made from, the builder included.
/// Threads and processes may share one cache.
class Cache {
public:
    explicit Cache(Path folder);

    /// The folder of files made from `ingredients`. If there is none yet, `make` fills it.
    Path obtain(std::string_view ingredients, const std::function<void(const Path& folder)>& make);

    /// Deletes what no build has asked for in a week.
    void prune() const;

    int madeCount() const { return _made; }

private:
    Path _folder;
    std::string _builderDigest;
    std::atomic<int> _made = 0;
};

} // namespace korvane::content

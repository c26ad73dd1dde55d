#pragma once

#include "content/builder/Cache.hpp"

namespace korvane::content {

/// Builds `lobby/manifest.json` and every `games/<id>/manifest.json` of `content` into `share`.
/// Files that are up to date stay untouched, and those that an earlier build made and this one does not are deleted.
void buildContent(const Path& content, const Path& share, Cache& cache);

} // namespace korvane::content

#pragma once

#include "content/builder/Cache.hpp"
#include "content/builder/Sources.hpp"

namespace korvane::content {

/// Makes one entry of a manifest's `outputs`, unless the cache has it, and gives the folder that holds its files.
/// `shared` are the manifest's variables.
Path makeOutput(const Json& output, const Sources& sources, const Variables& shared, Cache& cache);

} // namespace korvane::content

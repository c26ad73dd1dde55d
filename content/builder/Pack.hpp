#pragma once

#include "content/builder/System.hpp"

#include <map>

namespace korvane::content {

/// Built files by the path that they are to have.
using FileTree = std::map<Path, Path>;

/// Zips the files under the top folder `id`, padded to the least size that the client accepts.
void writePack(const std::string& id, const FileTree& files, const Path& archive);

} // namespace korvane::content

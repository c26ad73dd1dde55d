#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane::engine {

enum class AssetKind { Object, Xml, Picture, Sound, Video };

/// Where a file comes from.
struct AssetSource {
    std::string location;
    bool remote = false;
    /// Of a remote file: how long its transfer may bring no byte before it fails; none keeps the HTTP client's bound.
    std::optional<int> stallSeconds;

    /// The file's name less its last extension.
    std::string name() const;
    /// By the extension, in either case.
    std::optional<AssetKind> kind() const;
    /// The text by which a failure of this file is reported.
    std::string failure(std::string_view cause) const;
};

/// A file that gave nothing, or a queued path that could not be opened up.
struct LoadFailure {
    AssetSource source;
    std::string cause;
    /// A remote file that did not arrive, for a cause that may pass.
    bool unreached = false;

    std::string text() const { return source.failure(cause); }
};

} // namespace korvane::engine

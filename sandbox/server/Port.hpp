#pragma once

namespace korvane::sandbox {

/// What a server does when another program listens on the port that it was given.
enum class WhenTaken {
    Fail,
    /// Listen on a free port instead, which the server then reports.
    TakeAFreeOne,
};

} // namespace korvane::sandbox

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::net {

/// Cuts a stream of bytes into the lines that CR LF ends.
class LineBuffer {
public:
    static constexpr std::string_view TERMINATOR = "\r\n";
    static constexpr std::size_t MAX_LINE_BYTES = std::size_t{4} << 20;

    /// The lines that `bytes` complete, without their terminators.
    std::vector<std::string> append(std::string_view bytes);

    /// Whether the unfinished line has grown beyond what any message needs.
    bool overflowed() const { return _unfinished.size() > MAX_LINE_BYTES; }
    void clear() { _unfinished = std::string(); }

private:
    std::string _unfinished;
};

} // namespace korvane::net

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace korvane::net {

/// Cuts a stream of bytes into the lines that CR LF ends.
class LineBuffer {
public:
    static constexpr std::string_view TERMINATOR = "\r\n";
    static constexpr std::size_t MAX_LINE_BYTES = std::size_t{4} << 20;

    /// Hands `onLine` each line that `bytes` complete, in order and without its terminator. A line is a view into
    /// `bytes` or into the buffer, so it lasts only as long as the call that hands it over.
    void append(std::string_view bytes, const std::function<void(std::string_view)>& onLine);

    /// Whether the unfinished line has grown beyond what any message needs.
    bool overflowed() const { return _unfinished.size() > MAX_LINE_BYTES; }
    void clear() { _unfinished = std::string(); }

private:
    /// The start of a line that the bytes read so far have not finished. It keeps its room from line to line, so that
    /// a connection's long lines are not copied into fresh memory each time.
    std::string _unfinished;
};

} // namespace korvane::net

#include "net/service/LineBuffer.hpp"

namespace korvane::net {

std::vector<std::string> LineBuffer::append(std::string_view bytes) {
    // Of the old bytes only the last can be part of a terminator.
    const std::size_t searchFrom = _unfinished.empty() ? 0 : _unfinished.size() - 1;
    _unfinished += bytes;

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = _unfinished.find(TERMINATOR, searchFrom); end != std::string::npos;
         end = _unfinished.find(TERMINATOR, start)) {
        lines.push_back(_unfinished.substr(start, end - start));
        start = end + TERMINATOR.size();
    }
    _unfinished.erase(0, start);
    return lines;
}

} // namespace korvane::net

#include "net/service/LineBuffer.hpp"

namespace korvane::net {

void LineBuffer::append(std::string_view bytes, const std::function<void(std::string_view)>& onLine) {
    // A terminator that the last read cut in two.
    if (_unfinished.ends_with(TERMINATOR.front()) && bytes.starts_with(TERMINATOR.back())) {
        _unfinished.pop_back();
        onLine(_unfinished);
        _unfinished.clear();
        bytes.remove_prefix(1);
    }
    // Only the new bytes are searched, and a line that lies whole in them is handed over where it is.
    std::size_t start = 0;
    for (auto end = bytes.find(TERMINATOR); end != std::string_view::npos; end = bytes.find(TERMINATOR, start)) {
        const std::string_view rest = bytes.substr(start, end - start);
        if (_unfinished.empty()) {
            onLine(rest);
        } else {
            _unfinished += rest;
            onLine(_unfinished);
            _unfinished.clear();
        }
        start = end + TERMINATOR.size();
    }
    _unfinished += bytes.substr(start);
}

} // namespace korvane::net

/*
 * Builds a ZIP file in memory as one string: the stored entries, then the central directory, then
 * the end record. The loop grows the first two side by side, because each directory record repeats
 * the entry's description and adds where the entry starts.
 */
#pragma once

#include <boost/crc.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::test {

struct ZipEntry {
    std::string path;
    std::string bytes;
};

/// An uncompressed archive with the paths exactly as given, also those that no honest tool would write.
inline std::string zipArchive(const std::vector<ZipEntry>& entries) {
    // Low byte first, cut to the width: 300 in two bytes is 2C 01.
    const auto littleEndian = [](std::size_t value, int width) {
        std::string bytes;
        for (int place = 0; place < width; ++place)
            bytes += static_cast<char>(value >> (8 * place));
        return bytes;
    };
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    const std::string version = littleEndian(10, 2);

    std::string content;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        boost::crc_32_type checksum;
        checksum.process_bytes(entry.bytes.data(), entry.bytes.size());
        // Written twice below, as packed and unpacked size, which are equal without compression.
        const std::string size = littleEndian(entry.bytes.size(), 4);
        const std::string description = version + zeros(8) + littleEndian(checksum.checksum(), 4) + size + size +
                                        littleEndian(entry.path.size(), 2) + zeros(2);
        // content.size() is this entry's offset, so the directory must be extended before content
        // grows.
        directory += "PK\1\2" + version + description + zeros(10) + littleEndian(content.size(), 4) + entry.path;
        content += "PK\3\4" + description + entry.path + entry.bytes;
    }
    const std::string count = littleEndian(entries.size(), 2);
    return content + directory + "PK\5\6" + zeros(4) + count + count + littleEndian(directory.size(), 4) +
           littleEndian(content.size(), 4) + zeros(2);
}

} // namespace korvane::test

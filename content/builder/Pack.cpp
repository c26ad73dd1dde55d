/*
 * Writes a set of built files into a zip whose entries depend on their names and contents, not on
 * the dates or permissions of the files. `writePack` adds the files through `ZipWriter`, closes
 * the archive, measures it and, if it is too small, opens it again to add padding. libzip reads
 * the contents only in `close`, so files and buffers must last until then.
 */
#include "content/builder/Pack.hpp"

#include <zip.h>

#include <ctime>
#include <memory>

namespace korvane::content {
namespace {

constexpr std::uintmax_t SMALLEST_PACK = 500'000;

/// Zip files hold local time, so the one date of all entries is given in local time too.
std::time_t fixedDate() {
    // `tm_year` counts from 1900 and the month stays 0, so this is noon on 1 January 2000. The -1
    // lets `mktime` find out about daylight saving.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

class ZipWriter {
public:
    // With `zip_discard` as the deleter, an exception before `close` drops the pending changes.
    ZipWriter(const Path& file, int flags) : _zip(zip_open(file.c_str(), flags, nullptr), zip_discard) {
        if (!_zip)
            fail("cannot write {}", file.string());
    }

    void addFile(const Path& name, const Path& file) {
        const bool isText = name.extension() == ".json" || name.extension() == ".xml" || name.extension() == ".fnt";
        add(name, zip_source_file(_zip.get(), file.c_str(), 0, -1), isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE);
    }

    /// The bytes are read at `close`.
    void addStored(const Path& name, const std::string& bytes) {
        add(name, zip_source_buffer(_zip.get(), bytes.data(), bytes.size(), 0), ZIP_CM_STORE);
    }

    void close() {
        // A successful `zip_close` frees the archive, so the pointer must be released and not
        // discarded. After a failure it is still owned, which lets `check` read its error.
        check(zip_close(_zip.get()) == 0);
        static_cast<void>(_zip.release());
    }

private:
    void add(const Path& name, zip_source_t* source, zip_int32_t method) {
        constexpr zip_uint32_t READABLE_FILE = 0100644U << 16;
        // libzip takes over the source only if this succeeds; otherwise it must be freed here.
        const zip_int64_t index = zip_file_add(_zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            zip_source_free(source);
        check(index >= 0);
        check(zip_set_file_compression(_zip.get(), index, method, 0) == 0);
        check(zip_file_set_mtime(_zip.get(), index, fixedDate(), 0) == 0);
        check(zip_file_set_external_attributes(_zip.get(), index, 0, ZIP_OPSYS_UNIX, READABLE_FILE) == 0);
    }

    void check(bool succeeded) const {
        if (!succeeded)
            fail("cannot write the pack: {}", zip_strerror(_zip.get()));
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip;
};

} // namespace

void writePack(const std::string& id, const FileTree& files, const Path& archive) {
    if (files.empty())
        fail("the pack has no files");
    ZipWriter zip(archive, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, file] : files)
        zip.addFile(id / name, file);
    zip.close();

    if (const auto size = std::filesystem::file_size(archive); size < SMALLEST_PACK) {
        // The padding is stored, since zeros would deflate to almost nothing. A pack of 420,000
        // bytes gets 80,000 of them and ends slightly above the limit, because the new entry has
        // headers too.
        const std::string padding(SMALLEST_PACK - size, '\0');
        ZipWriter padded(archive, 0);
        padded.addStored(Path(id) / "padding.bin", padding);
        padded.close();
    }
}

} // namespace korvane::content

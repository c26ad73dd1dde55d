#include "platform/storage/Unzip.hpp"

#include "platform/Handle.hpp"
#include "platform/Workers.hpp"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>
#include <variant>

namespace korvane::platform {
namespace {

[[noreturn]] void fail(std::string_view cause) {
    throw std::runtime_error(fmt::format("Cannot unpack the archive: {}", cause));
}

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    std::uint64_t size = 0;
};

class Archive {
public:
    explicit Archive(std::string bytes) : _bytes(std::move(bytes)) {
        zip_error_t error;
        zip_error_init(&error);
        const Handle<zip_error_t, zip_error_fini> errorText(&error);
        zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
        _zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        if (!_zip) {
            zip_source_free(source);
            fail(zip_error_strerror(&error));
        }
    }

    /// The entries that are files, once all entries have been found safe.
    std::vector<Entry> checkedFiles(const UnzipLimits& limits) const {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_zip.get(), 0));
        if (count > limits.entries) {
            fail(fmt::format("it has more than {} entries", limits.entries));
        }
        std::vector<Entry> files;
        std::uint64_t total = 0;
        for (zip_uint64_t index = 0; index < count; ++index) {
            Entry entry = checkedEntry(index);
            if (entry.size > limits.entryBytes || entry.size > limits.totalBytes - total) {
                fail(fmt::format("\"{}\" makes it too large", entry.name));
            }
            total += entry.size;
            if (!entry.name.ends_with('/')) {
                files.push_back(std::move(entry));
            }
        }
        return files;
    }

    /// Asks for one byte more than the entry claims: that finds a lie, and makes libzip verify the checksum.
    std::string read(const Entry& entry) const {
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(_zip.get(), entry.index, 0));
        if (!file) {
            fail(fmt::format("\"{}\": {}", entry.name, zip_strerror(_zip.get())));
        }
        std::string bytes(entry.size + 1, '\0');
        const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(entry.size);
        if (!whole || zip_fread(file.get(), &bytes.back(), 1) != 0) {
            fail(fmt::format("\"{}\" is damaged", entry.name));
        }
        bytes.pop_back();
        return bytes;
    }

private:
    Entry checkedEntry(zip_uint64_t index) const {
        zip_stat_t status;
        if (zip_stat_index(_zip.get(), index, 0, &status) != 0) {
            fail(zip_strerror(_zip.get()));
        }
        if (!staysInside(status.name)) {
            fail(fmt::format("\"{}\" would lie outside its folder", status.name));
        }
        if (isLink(index)) {
            fail(fmt::format("\"{}\" is a link", status.name));
        }
        return {index, status.name, status.size};
    }

    bool isLink(zip_uint64_t index) const {
        constexpr int UNIX_MODE_SHIFT = 16;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(_zip.get(), index, 0, nullptr, &attributes);
        return S_ISLNK(attributes >> UNIX_MODE_SHIFT);
    }

    std::string _bytes;
    Handle<zip_t, zip_discard> _zip;
};

struct Unpacking {
    IFiles& files;
    Path archivePath;
    Path folder;
    UnzipLimits limits;
    /// Shared, so that a report copies none of the owner's captures on the worker's thread.
    std::shared_ptr<const UnzipHandlers> handlers;

    std::monostate operator()(IJob& job) const {
        const Archive archive(files.read(archivePath));
        const auto entries = archive.checkedFiles(limits);
        std::uint64_t total = 0;
        for (const Entry& entry : entries) {
            total += entry.size;
        }
        std::uint64_t done = 0;
        for (auto entry = entries.begin(); entry != entries.end() && !job.cancelled(); ++entry) {
            files.writeScratch(folder / entry->name, archive.read(*entry));
            done += entry->size;
            if (handlers->onProgress && entry->size > 0) {
                job.report([told = handlers, done, total] { told->onProgress(done, total); });
            }
        }
        return {};
    }
};

} // namespace

void Unzipper::unpack(core::Scope& owner, const Path& archive, const Path& folder, UnzipHandlers handlers) {
    const auto shared = std::make_shared<const UnzipHandlers>(std::move(handlers));
    _workers.runJob(owner, Unpacking{_files, archive, folder, limits, shared},
                    [shared](const Result<std::monostate>& result) {
                        result.value ? shared->onComplete() : shared->onError(result.error, result.cause);
                    });
}

} // namespace korvane::platform

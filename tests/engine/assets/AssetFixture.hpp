/*
 * Lets a test write files, queue them by path or by the address that url() gives, and then pump
 * the inbox on its own thread until what it waits for has happened. The inbox's callback releases
 * a semaphore, and deliverUntil() waits on it before delivering. The server starts with the first
 * call of url(), so tests that stay on disk run without one.
 */
#pragma once

#include "engine/assets/AssetManager.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "support/EngineFixture.hpp"
#include "support/TemporaryFolder.hpp"

#include <httplib.h>

#include <semaphore>
#include <thread>

namespace korvane::test {

/// An asset store over real files, worker threads, and a web server that serves the same folder.
class AssetFixture : public EngineFixture {
protected:
    ~AssetFixture() override {
        // The serving thread stays in listen_after_bind() until the server stops, so joining first
        // would hang.
        _server.stop();
        if (_serving.joinable())
            _serving.join();
    }

    static std::string png(int width, int height, engine::Color color) {
        return png(width, height, [color](int, int) { return color; });
    }

    static std::string png(int width, int height, const std::function<engine::Color(int x, int y)>& colorOf) {
        platform::Image image{.width = width, .height = height};
        // Bytes go out as red, green, blue, alpha, with alpha forced to 255: 0xFF8000 gives FF 80
        // 00 FF.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (const int shift : {16, 8, 0, 24})
                    image.pixels.push_back(static_cast<std::uint8_t>((colorOf(x, y) | 0xFF000000) >> shift));
        return platform::encodePng(image);
    }

    platform::Path write(const std::string& file, std::string_view bytes) {
        files.writeScratch(folder.path() / file, bytes);
        return folder.path() / file;
    }

    std::string url(const std::string& file) {
        if (!_serving.joinable()) {
            _server.set_mount_point("/", folder.path());
            _server.set_keep_alive_max_count(1);
            // Binding happens on the calling thread, so the port is known before the address is
            // built.
            _port = _server.bind_to_any_port("127.0.0.1");
            _serving = std::thread([this] { _server.listen_after_bind(); });
            while (!_server.is_running())
                std::this_thread::yield();
        }
        return fmt::format("http://127.0.0.1:{}/{}", _port, file);
    }

    void deliverUntil(const std::function<bool()>& reached) {
        while (!reached()) {
            // The semaphore counts releases, so one made before this wait is not missed; 30
            // seconds of silence fail the test instead of hanging it.
            if (!_posted.try_acquire_for(std::chrono::seconds(30)))
                throw std::runtime_error("nothing more is being delivered");
            inbox.deliver();
        }
    }

    /// Loads the queue to its end, and gives the errors.
    std::vector<std::string> load() {
        std::vector<std::string> errors;
        assets.loadQueue(scope, {.onError = [&](const std::string& error) { errors.push_back(error); }});
        deliverUntil([this] { return !assets.loading(); });
        return errors;
    }

private:
    // Declared before the inbox, so it is destroyed after the inbox whose callback releases it.
    std::counting_semaphore<> _posted{0};
    httplib::Server _server;
    std::thread _serving;
    int _port = 0;

protected:
    TemporaryFolder folder;
    platform::DiskFiles files{folder.path(), folder.path()};
    platform::Inbox inbox{logger, [this] { _posted.release(); }};
    platform::Workers workers{inbox, 3};
    platform::CurlHttp http{inbox};
    engine::AssetManager assets{engine, files, http, workers};
};

} // namespace korvane::test

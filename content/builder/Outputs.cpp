/*
 * Turns one manifest entry into a cached folder of finished files. `makeOutput` builds a
 * short-lived maker, whose `make` picks a member function by the entry's `type`. Kinds with
 * templates expand them at once, and the expanded text joins the cache key, so an edit that
 * changes the expansion also changes the key. Rasterising, encoding and writing wait in the
 * callback given to `cached`. Atlases and videos first collect a list of `Drawing`, then have
 * `draw` render each through a cache entry of its own.
 */
#include "content/builder/Outputs.hpp"

#include "content/builder/Atlas.hpp"
#include "content/builder/BitmapFont.hpp"
#include "content/builder/Sound.hpp"

#include <map>

namespace korvane::content {
namespace {

constexpr const char* FRAME_FILE = "frame.png";

/// An expanded SVG, ready to be drawn.
struct Drawing {
    std::string name;
    std::string svg;
    double scale = 1;
    bool trim = true;
};

/// Each kind of output first expands its sources, which is quick, and hands the slow part to `cached`.
class OutputMaker {
public:
    // The maker holds references, and its variables point at `shared`, so it must not outlive its
    // arguments.
    OutputMaker(const Json& output, const Sources& sources, const Variables& shared, Cache& cache)
        : _output(output), _sources(sources), _variables{&shared, output.value("with", Json::object())}, _cache(cache) {
    }

    Path make() {
        const std::map<std::string, Path (OutputMaker::*)()> kinds = {
            {"image", &OutputMaker::image}, {"atlas", &OutputMaker::atlas}, {"font", &OutputMaker::font},
            {"sound", &OutputMaker::sound}, {"video", &OutputMaker::video}, {"json", &OutputMaker::json},
            {"text", &OutputMaker::text},   {"copy", &OutputMaker::copy}};
        const auto kind = kinds.find(_output.at("type"));
        if (kind == kinds.end())
            fail("unknown type {}", _output["type"].dump());
        return (this->*kind->second)();
    }

private:
    Path image() {
        const std::string svg = expandSvg(_sources, _output.at("from"), _variables);
        return cached(svg, [&](const Path& file) { Image::fromSvg(svg, _output.value("scale", 1.0)).save(file); });
    }

    Path atlas() {
        std::vector<Drawing> drawings;
        for (const Json& frame : _output.at("frames"))
            within(frame.at("name").get<std::string>(), [&] { addDrawings(frame, drawings); });
        return cached(textOf(drawings), [&](const Path& stem) {
            std::vector<Sprite> sprites(drawings.size());
            // Threads finish in any order, but each writes just its own slot, so the sprites keep
            // the order of the drawings.
            parallelFor(drawings.size(), [&](std::size_t i) {
                const Image image = Image::fromPng(draw(drawings[i]));
                sprites[i] = {drawings[i].name, image, drawings[i].trim ? image.visibleBounds() : image.bounds()};
            });
            writeAtlas(sprites, stem);
        });
    }

    Path font() {
        return cached("", [&](const Path& stem) { writeBitmapFont(_output, stem); });
    }

    Path sound() {
        const Json recipe = expandJson(_sources, _output.at("from"), _variables);
        return cached(recipe.dump(), [&](const Path& file) { writeSound(recipe, file); });
    }

    Path video() {
        std::vector<Drawing> drawings;
        addDrawings(_output, drawings);
        return cached(textOf(drawings), [&](const Path& file) {
            // ffmpeg reads a numbered run from one folder, while each drawing lies in its own
            // cache folder, hence the copies. The numbers start at 0 without padding, to match
            // `%d.png`.
            const Path frames = file.parent_path() / "frames";
            parallelFor(drawings.size(), [&](std::size_t i) {
                writeFile(frames / fmt::format("{}.png", i), readFile(draw(drawings[i])));
            });
            runProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-framerate", toText(_output.value("fps", 24.0)),
                        "-i", frames / "%d.png", "-pix_fmt", "yuv420p", "-threads", "1", "-bitexact", file});
            // The frames were written beside the video; removing them leaves it alone in the
            // output's folder.
            std::filesystem::remove_all(frames);
        });
    }

    Path json() { return stored(expandJson(_sources, _output.at("from"), _variables).dump(2) + "\n"); }
    Path text() { return stored(toText(substitute(source(), _variables))); }
    Path copy() { return stored(source()); }

    std::string source() const {
        const std::string name = _output.at("from");
        return within(name, [&] { return _sources.read(name); });
    }

    Path stored(const std::string& bytes) {
        return cached(bytes, [&](const Path& file) { writeFile(file, bytes); });
    }

    // The whole entry is part of the key, so a changed `scale` or `fps` makes the output anew even
    // if the expanded text stays the same. Shared variables count only through the text that they
    // expand to.
    Path cached(const std::string& expandedSources, const std::function<void(const Path&)>& write) {
        const Path name = Path(_output.at("to").get<std::string>()).filename();
        return _cache.obtain(_output.dump() + expandedSources, [&](const Path& folder) { write(folder / name); });
    }

    /// One drawing, or with `count` a numbered sequence, whose template sees `frame` and the time `t`.
    void addDrawings(const Json& entry, std::vector<Drawing>& drawings) const {
        const Variables given{&_variables, entry.value("with", Json::object())};
        const bool sequence = entry.contains("count");
        const int count = entry.value("count", 1);
        for (int frame = 0; frame < count; ++frame) {
            // `t` stops short of 1: a count of 4 gives 0, 0.25, 0.5 and 0.75, so a looped sequence
            // does not show its first picture twice.
            const Variables moment{&given, {{"frame", frame}, {"t", static_cast<double>(frame) / count}}};
            // An atlas frame's scale is multiplied by that of the output, so 2 within 1.5 gives 3.
            // A video passes the output itself as the entry, and the comparison of addresses keeps
            // its scale from being squared.
            drawings.push_back(
                {.name = entry.value("name", "") + (sequence ? fmt::format("{:04}", frame) : ""),
                 .svg = expandSvg(_sources, entry.at("from"), sequence ? moment : given),
                 .scale = entry.value("scale", 1.0) * (&entry == &_output ? 1 : _output.value("scale", 1.0)),
                 .trim = entry.value("trim", true)});
        }
    }

    /// Frames are cached one by one, so that changing one does not draw the others again.
    Path draw(const Drawing& drawing) {
        // The key has the scale and the SVG but not the name, so equal drawings share one picture;
        // that is why the file name is fixed. `obtain` is entered here from several threads and
        // from within the callback of another `obtain`, so it has to allow both.
        const auto render = [&](const Path& folder) {
            Image::fromSvg(drawing.svg, drawing.scale).save(folder / FRAME_FILE);
        };
        return within(drawing.name,
                      [&] { return _cache.obtain(toText(drawing.scale) + drawing.svg, render) / FRAME_FILE; });
    }

    // Names, scales and trimming are left out, because `cached` adds the entry from which they
    // come.
    static std::string textOf(const std::vector<Drawing>& drawings) {
        std::string text;
        for (const Drawing& drawing : drawings)
            text += drawing.svg;
        return text;
    }

    const Json& _output;
    const Sources& _sources;
    Variables _variables;
    Cache& _cache;
};

} // namespace

Path makeOutput(const Json& output, const Sources& sources, const Variables& shared, Cache& cache) {
    return OutputMaker(output, sources, shared, cache).make();
}

} // namespace korvane::content

/*
 * Turns the command line into one of two jobs, the build of a content folder or the drawing of one
 * template, and the result into an exit status. `main` passes the words after the program's name
 * to `run`, which picks the job by the first word and the number of words. Errors travel as
 * exceptions up to `main`, which prints them and returns 1, while words that fit neither job print
 * the usage and return 2.
 */
#include "content/builder/Build.hpp"
#include "content/builder/Image.hpp"
#include "content/builder/Sources.hpp"

#include <span>

namespace korvane::content {
namespace {

constexpr const char* USAGE = R"(usage: brannock-content build CONTENT OUTPUT CACHE
       brannock-content draw CONTENT FOLDER SVG PICTURE [NAME=VALUE]...

build  builds the lobby and the game packs of the folder CONTENT into OUTPUT
draw   draws one SVG template as the manifest in CONTENT/FOLDER would find it, for a look while working on it
)";

void build(const Path& content, const Path& output, const Path& cacheFolder) {
    Cache cache(cacheFolder);
    buildContent(content, output, cache);
    if (cache.madeCount() > 0)
        fmt::print("Made {} pieces of content\n", cache.madeCount());
}

void draw(const Sources& sources, const std::string& svg, const Path& picture, std::span<const std::string> settings) {
    Variables variables;
    variables.values["id"] = sources.folder.filename();
    // Settings come after `id` and in order, so a later one replaces an earlier one of the same
    // name, and `id=x` replaces the folder's name.
    for (const std::string& setting : settings) {
        // Only the first "=" splits: `title=a=b` sets `title` from `a=b`.
        const auto sign = setting.find('=');
        if (sign == setting.npos)
            fail("\"{}\" is not NAME=VALUE", setting);
        variables.values[setting.substr(0, sign)] = guessValue(setting.substr(sign + 1));
    }
    Image::fromSvg(expandSvg(sources, svg, variables), 1).save(picture);
}

int run(const std::vector<std::string>& words) {
    if (words.size() == 4 && words[0] == "build") {
        build(words[1], words[2], words[3]);
    } else if (words.size() >= 5 && words[0] == "draw") {
        draw({Path(words[1]) / words[2], words[1]}, words[3], words[4], std::span(words).subspan(5));
    } else {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    return 0;
}

} // namespace
} // namespace korvane::content

int main(int argc, char** argv) {
    try {
        return korvane::content::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "brannock-content: {}\n", error.what());
        return 1;
    }
}

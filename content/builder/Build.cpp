/*
 * Turns the lobby and the games of a content folder into one tree of output names and built files,
 * then brings the share folder in line with it. A manifest is expanded first, its outputs are made
 * in parallel, and the files found in their folders are filed under the names they get in the
 * share. The lobby's files enter the tree as they are, while a game's are packed into an archive
 * for the store. Installing waits until the tree is complete, because it deletes what an earlier
 * build listed and the tree lacks.
 */
#include "content/builder/Build.hpp"

#include "content/builder/Outputs.hpp"
#include "content/builder/Pack.hpp"

#include <algorithm>
#include <sstream>

namespace korvane::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* MANIFEST = "manifest.json";
constexpr const char* STORE = "brannock-sandbox/store";
constexpr const char* INSTALLED_LIST = "content.list";

struct Manifest {
    Sources sources;
    Variables variables;
    Json outputs;

    std::string id() const { return sources.folder.filename(); }
};

Manifest readManifest(const Path& folder, const Path& content) {
    Manifest manifest{{folder, content}};
    // Set before the expansion, so that the manifest itself can use {{id}}. The "with" values are
    // added after it, so makeOutput gets them but expressions in the manifest do not.
    manifest.variables.values["id"] = manifest.id();
    within(manifest.id(), [&] {
        const Json expanded = expandJson(manifest.sources, MANIFEST, manifest.variables);
        manifest.variables.values.update(expanded.value("with", Json::object()));
        manifest.outputs = expanded.at("outputs");
    });
    return manifest;
}

FileTree makeFiles(const Manifest& manifest, Cache& cache) {
    std::vector<Path> targets;
    for (const Json& output : manifest.outputs) {
        // Normalised first, so that a/../../b shows up as ../b and is refused. The file name is
        // tested first, because an empty path has no first part to look at.
        targets.push_back(Path(output.value("to", "")).lexically_normal());
        if (!targets.back().has_filename() || targets.back().is_absolute() || *targets.back().begin() == "..")
            fail("{}: \"to\" must name a file below the output folder in {}", manifest.id(), output.dump());
    }
    // Each call writes its own slot, so the parallel calls need no lock and the folders keep the
    // order of the outputs.
    std::vector<Path> folders(targets.size());
    parallelFor(targets.size(), [&](std::size_t i) {
        folders[i] = within(manifest.id() + ": " + targets[i].string(), [&] {
            return makeOutput(manifest.outputs[i], manifest.sources, manifest.variables, cache);
        });
    });

    FileTree files;
    // Of a target, the folder alone counts here: with the target fonts/a.png, a built file b.fnt
    // becomes fonts/b.fnt.
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (const Path& name : filesBelow(folders[i]))
            if (!files.emplace(targets[i].parent_path() / name, folders[i] / name).second)
                fail("{}: two outputs make {}", manifest.id(), name.string());
    return files;
}

/// What the store holds of a game: its pack, and its configuration for clients that fetch it anew.
FileTree publishGame(const std::string& id, const FileTree& files, Cache& cache) {
    const std::string archive = id + ".zip";
    // The pack is keyed by the names in it and the folders the files lie in, not by their bytes.
    // This works because a cache entry's folder name is a digest that changes with its
    // ingredients.
    std::string ingredients = archive;
    for (const auto& [name, file] : files)
        ingredients += "\n" + name.string() + " " + file.parent_path().filename().string();
    const Path folder = cache.obtain(ingredients, [&](const Path& draft) { writePack(id, files, draft / archive); });

    FileTree published = {{Path(STORE) / "zip-games" / archive, folder / archive}};
    // The name in the tree is kept whole below the game's folder: for the id chess, the file ends
    // up at assets/game/chess/config/chess.json in the store.
    if (const auto config = files.find("config/" + id + ".json"); config != files.end())
        published[Path(STORE) / "assets/game" / id / config->first] = config->second;
    return published;
}

std::vector<Path> gameFolders(const Path& content) {
    std::vector<Path> folders;
    if (fs::exists(content / "games"))
        for (const auto& entry : fs::directory_iterator(content / "games"))
            if (fs::exists(entry.path() / MANIFEST))
                folders.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes builds handle the games in the same
    // one.
    std::ranges::sort(folders);
    return folders;
}

void writeIfChanged(const Path& file, const std::string& bytes) {
    if (!fs::exists(file) || readFile(file) != bytes)
        writeFile(file, bytes);
}

// Old files go before new ones are written, which frees a path that changes from a file to a
// folder. The list is written last, after the files it names.
void install(const FileTree& files, const Path& share) {
    const Path listFile = share / INSTALLED_LIST;
    std::istringstream earlier(fs::exists(listFile) ? readFile(listFile) : "");
    for (std::string name; std::getline(earlier, name);) {
        if (files.contains(name))
            continue;
        fs::remove(share / name);
        // A removed game leaves no empty folders in the store.
        std::error_code missing;
        // Climbs from a/b/c.txt to a/b and then a, and ends at the empty path, so the share itself
        // stays. A folder that is already gone sets the error code and counts as not empty, which
        // ends the climb.
        for (Path folder = Path(name).parent_path(); !folder.empty() && fs::is_empty(share / folder, missing);
             folder = folder.parent_path())
            fs::remove(share / folder);
    }

    std::string list;
    for (const auto& [name, file] : files) {
        writeIfChanged(share / name, readFile(file));
        list += name.string() + "\n";
    }
    writeIfChanged(listFile, list);
}

} // namespace

void buildContent(const Path& content, const Path& share, Cache& cache) {
    FileTree files = makeFiles(readManifest(content / "lobby", content), cache);
    for (const Path& folder : gameFolders(content)) {
        const Manifest game = readManifest(folder, content);
        files.merge(publishGame(game.id(), makeFiles(game, cache), cache));
    }
    install(files, share);
    cache.prune();
}

} // namespace korvane::content

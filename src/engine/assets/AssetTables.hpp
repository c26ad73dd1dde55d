#pragma once

#include "engine/assets/AssetFile.hpp"
#include "engine/assets/TextureAtlas.hpp"

#include <set>

namespace korvane::engine {

class Fonts;

/// The loaded assets by name.
struct AssetTables {
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<core::SharedJson> objects;
    Table<std::shared_ptr<const XmlElement>> xmls;
    Table<std::shared_ptr<const TextureAtlas>> atlases;
    Table<std::shared_ptr<const platform::Sound>> sounds;
    Table<std::filesystem::path> videos;
    /// Every picture file, whole.
    TexturesByName pictures;
    /// The atlases' frames, and the pictures that are no sheet of an atlas or a font.
    TexturesByName textures;

    /// Takes the files of one load in the order of their queue, and gives those that it had to refuse.
    std::vector<LoadFailure> add(std::vector<LoadedAsset> assets, Fonts& fonts);
    /// Null when it is in neither `textures` nor `pictures`.
    TexturePtr texture(std::string_view name) const;

private:
    void addInOrder(LoadedAsset& asset);
    void addAtlas(const std::string& name, const XmlElement& description);
    void addFont(const std::string& name, const std::shared_ptr<const XmlElement>& description, Fonts& fonts);
    void unlistSheets();
    TexturePtr takeAsSheet(const std::string& name);

    std::set<std::string> _sheetNames;
};

/// The entry of that name, or an empty value.
template <typename T>
T lookUp(const AssetTables::Table<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? T{} : found->second;
}

} // namespace korvane::engine

/*
 * Strict throws on a fault and takes frames from `frames`; Lenient logs the fault, carries on and
 * takes them from `textures`.
 */
#include "ui/view/PackFault.hpp"

#include "core/Logger.hpp"
#include "engine/assets/AssetManager.hpp"

namespace korvane::ui {

void tellLacking(PackRules rules, core::Logger& logger, const std::string& fault) {
    if (rules == PackRules::Strict)
        throw PackFault(fault);
    logger.error("{}", fault);
}

std::vector<engine::TexturePtr> framesOf(PackRules rules, const engine::AssetManager& assets, std::string_view prefix) {
    // Every name begins with an empty prefix, so Lenient would otherwise match every picture.
    if (prefix.empty())
        return {};
    return rules == PackRules::Strict ? assets.frames(prefix) : assets.textures(prefix);
}

} // namespace korvane::ui

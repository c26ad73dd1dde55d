#pragma once

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/signal/Events.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

/// The client, with ways to alter the sample lobby's layouts before it starts.
class ScreenTest : public ClientTest {
protected:
    /// `layout` is "lobby", "gameMenu" or the name of a box. The alteration gets its list of layers.
    void alterLayout(const std::string& layout, const Alteration& alteration) {
        configureLobby([&](Json& config) {
            Json& ui = config["ui"];
            alteration(ui.contains(layout) ? ui[layout] : (*named(ui["notification"], layout))["notificationUI"]);
        });
    }

    void alterLayer(const std::string& layout, const std::string& layer, const Alteration& alteration) {
        alterLayout(layout, [&](Json& layers) { alteration(*named(layers, layer)); });
    }

    void removeLayers(const std::string& layout, const std::vector<std::string>& names) {
        alterLayout(layout, [&](Json& layers) {
            for (const std::string& name : names)
                remove(layers, name);
        });
    }

    void show(std::string name, std::string message = {}) {
        get<lobby::ShowNotification>().dispatch({std::move(name), true, std::move(message)});
    }
    void hide(std::string name) { get<lobby::ShowNotification>().dispatch({std::move(name)}); }

    bool enabled(std::string_view button) { return shown<engine::Button>(button).enabled(); }

    /// A looping clip of the sample lobby's crests.
    static Json clipLayer() {
        return {{"id", "${movieClipLayer}"}, {"name", "clip"}, {"texture", "crest-"}, {"fps", 10}, {"loop", true}};
    }

private:
    /// Also among the entries' children; null if there is none.
    static Json* named(Json& entries, const std::string& name) {
        for (Json& entry : entries) {
            if (entry.value("name", "") == name)
                return &entry;
            if (Json* child = entry.contains("children") ? named(entry["children"], name) : nullptr)
                return child;
        }
        return nullptr;
    }

    static void remove(Json& layers, const std::string& name) {
        for (std::size_t i = layers.size(); i-- > 0;) {
            if (layers[i].value("name", "") == name)
                layers.erase(i);
            else if (layers[i].contains("children"))
                remove(layers[i]["children"], name);
        }
    }
};

} // namespace korvane::test

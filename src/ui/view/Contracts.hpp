#pragma once

#include "core/Record.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/texture/Texture.hpp"

#include <string>
#include <vector>

namespace korvane::engine {
class Image;
}

/// The interfaces that widgets of several areas carry.
namespace korvane::ui {

/// The base of a view interface whose mediator needs the view's name or its taps.
class IDisplayView {
public:
    virtual ~IDisplayView() = default;

    engine::DisplayObject& displayObject() { return dynamic_cast<engine::DisplayObject&>(*this); }
};

class ISetText {
public:
    virtual ~ISetText() = default;
    virtual void setText(std::string text) = 0;
};

class IUsername {
public:
    virtual ~IUsername() = default;
    virtual void setUsername(std::string username) = 0;
};

class IBetPerLine {
public:
    virtual ~IBetPerLine() = default;
    virtual void setBetPerLine(core::Money betPerLine) = 0;
};

class ILinesSelected {
public:
    virtual ~ILinesSelected() = default;
    virtual void setLinesSelected(int lines) = 0;
};

/// A marker beside the reels that stands for some pay lines.
class IPayLineHolder : public virtual IDisplayView {
public:
    IPayLineHolder() = default;
    IPayLineHolder(const IPayLineHolder&) = delete;
    IPayLineHolder& operator=(const IPayLineHolder&) = delete;

    /// Numbered from 0.
    std::vector<int> payLines;
};

/// A tap shows or hides the holder's lines.
class IPayLineHolderBetPerLine : public virtual IPayLineHolder {};

/// A tap selects all lines up to the holder's first.
class IPayLineHolderLineNumber : public virtual IPayLineHolder {};

/// Collects the textures of its texture layers, and shows nothing by that.
class ITextureLayerContainer {
public:
    virtual ~ITextureLayerContainer() = default;
    virtual void addTexture(engine::TexturePtr texture, const std::string& name) = 0;
};

/// Plays the videos of its video texture layers.
class IVideoTextureLayerContainer {
public:
    virtual ~IVideoTextureLayerContainer() = default;
    /// `placeholder` is placed, but has no parent and no picture yet. `fps` is 0 when the layer gives none.
    virtual void addVideoTexture(std::shared_ptr<engine::Image> placeholder, const std::string& path,
                                 const std::string& name, double fps) = 0;
};

} // namespace korvane::ui

#pragma once

#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Control.hpp"

namespace korvane::engine::toolkit {

/// A themed box around a text editor.
class TextInput : public StyledControl<TextInputStyle, &Theme::textInput> {
public:
    /// Editable at first.
    explicit TextInput(Engine& engine);

    /// Holds the text, prompt, masking and limits, and raises `enterPressed` and `focusLost`.
    NativeTextField& editor() const { return *_editor; }

    void setEditable(bool editable);

    void draw(Painter& painter) override;

protected:
    Point measure() override;
    void layOut() override;
    DisplayObject* hitTestContent(Point point) override;

private:
    std::shared_ptr<NativeTextField> _editor;
    bool _editable = true;
};

} // namespace korvane::engine::toolkit

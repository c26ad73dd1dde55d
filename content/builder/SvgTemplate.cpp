/*
 * Expands an SVG template into one self-contained document. `expandSvg` gives each call a new
 * `SvgExpander`, which walks the source tree and appends to a separate target tree, carrying out
 * directive elements and copying the others. Variables form a chain of scopes that live on the
 * stack of the recursion, each pointing to the one outside it. Parsed files stay in the expander,
 * so a file included many times is read once.
 */
#include "content/builder/Sources.hpp"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace korvane::content {
namespace {

using Node = pugi::xml_node;

class SvgExpander {
public:
    explicit SvgExpander(const Sources& sources) : _sources(sources) {}

    /// The root's attributes are expanded last, so that its size can use the variables defined inside it.
    void expandDocument(const std::string& name, Node document, const Variables& outer) {
        const Node source = parsed(name);
        Node root = document.append_child(source.name());
        Variables variables{&outer};
        expandChildren(source, root, variables);
        copyAttributes(source, root, variables);
    }

private:
    // References into a `std::map` survive later insertions, so nodes of one file stay valid while
    // nested includes load others. An entry without a root element has not been loaded yet.
    Node parsed(const std::string& name) {
        pugi::xml_document& document = _files[name];
        if (!document.document_element())
            if (const auto result = document.load_string(_sources.read(name).c_str()); !result)
                fail("{} at byte {}", result.description(), result.offset);
        return document.document_element();
    }

    void expandChildren(Node source, Node target, Variables& variables) {
        for (const Node child : source.children()) {
            const std::string_view tag = child.name();
            // pugixml's default parsing drops comments, so what arrives here is text or CDATA.
            // Both are written as plain text, which is escaped on saving.
            if (child.type() != pugi::node_element)
                target.append_child(pugi::node_pcdata).set_value(text(child.value(), variables).c_str());
            else if (tag == "defaults" || tag == "let")
                define(child, variables, tag == "let");
            else if (tag == "include")
                include(child, target, variables);
            else if (tag == "repeat")
                repeat(child, target, variables);
            else if (tag == "if")
                expandIf(child, target, variables);
            else
                copyElement(child, target, variables);
        }
    }

    // The attributes are expanded in the outer scope, so unlike those of the root they do not see
    // a `let` among the children. Such a `let` ends with the element.
    void copyElement(Node source, Node target, const Variables& outer) {
        const Node copy = target.append_child(source.name());
        copyAttributes(source, copy, outer);
        Variables variables{&outer};
        expandChildren(source, copy, variables);
    }

    void include(Node directive, Node target, const Variables& outer) {
        const std::string name = toText(required(directive, "href", outer));
        // Every attribute becomes an argument, `href` among them. The values are worked out in the
        // outer scope, so one argument cannot refer to another.
        Variables arguments{&outer};
        for (const auto attribute : directive.attributes())
            arguments.values[attribute.name()] = value(attribute, outer);
        within(name, [&] {
            // Sixteen nested includes pass and the seventeenth fails. The count is not restored on
            // an exception, which does no harm as the expander is then abandoned.
            if (++_depth > DEEPEST_INCLUDE)
                fail("the includes form a circle");
            // Only the children of the part are expanded: its own tag and attributes, such as the
            // `id` by which it was found, do not reach the target.
            expandChildren(part(name), target, arguments);
            --_depth;
        });
    }

    /// The root of "file", or the element of "file#id".
    Node part(const std::string& name) {
        const auto mark = name.find('#');
        const Node root = parsed(name.substr(0, mark));
        if (mark == name.npos)
            return root;
        const std::string id = name.substr(mark + 1);
        const Node found = root.find_node([&](Node node) { return id == node.attribute("id").value(); });
        if (!found)
            fail("no element has this id");
        return found;
    }

    void repeat(Node directive, Node target, const Variables& outer) {
        const bool counted = !directive.attribute("each");
        const Json items = required(directive, counted ? "count" : "each", outer);
        const std::string name = directive.attribute("as").as_string(counted ? "i" : "item");
        const int count = counted ? items.get<int>() : static_cast<int>(items.size());
        for (int index = 0; index < count; ++index) {
            // Each pass has a fresh scope, so a `let` in the body does not carry over to the next
            // pass. `index` is set whatever name `as` gives: three items named `item` come with
            // `index` 0, 1 and 2.
            Variables pass{&outer, {{name, counted ? Json(index) : items.at(index)}, {"index", index}}};
            expandChildren(directive, target, pass);
        }
    }

    // There is no new scope here, so a `let` inside a true `if` also holds for the siblings that
    // follow it.
    void expandIf(Node directive, Node target, Variables& variables) {
        if (isTrue(required(directive, "test", variables)))
            expandChildren(directive, target, variables);
    }

    // Attributes are taken in order, and each can use those before it. `defaults` leaves alone any
    // name that `find` already knows, such as an argument of the include.
    static void define(Node directive, Variables& variables, bool overrides) {
        for (const auto attribute : directive.attributes()) {
            if (overrides || !variables.find(attribute.name())) {
                Json defined = value(attribute, variables);
                variables.values[attribute.name()] = std::move(defined);
            }
        }
    }

    static void copyAttributes(Node source, Node target, const Variables& variables) {
        for (const auto attribute : source.attributes())
            target.append_attribute(attribute.name()) = text(attribute.value(), variables).c_str();
    }

    static Json required(Node directive, const char* name, const Variables& variables) {
        if (!directive.attribute(name))
            fail("<{}> needs \"{}\"", directive.name(), name);
        return value(directive.attribute(name), variables);
    }

    // Directives need typed values, such as a number for `count` or a list for `each`, so the
    // result stays JSON here, whereas `text` turns it into a string.
    static Json value(pugi::xml_attribute attribute, const Variables& variables) {
        const std::string written = attribute.value();
        return written.find("{{") == written.npos ? guessValue(written) : substitute(written, variables);
    }

    static std::string text(std::string_view written, const Variables& variables) {
        return toText(substitute(written, variables));
    }

    const Sources& _sources;
    std::map<std::string, pugi::xml_document> _files;
    int _depth = 0;
};

} // namespace

std::string expandSvg(const Sources& sources, const std::string& name, const Variables& variables) {
    pugi::xml_document document;
    within(name, [&] { SvgExpander(sources).expandDocument(name, document, variables); });
    std::ostringstream text;
    // Raw format adds no indentation, which could otherwise show up as spaces in text elements.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace korvane::content

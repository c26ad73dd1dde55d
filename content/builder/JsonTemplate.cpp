/*
 * Expands JSON templates into plain JSON by walking them recursively. Texts go through substitute,
 * and objects may carry directives that define variables, repeat the object, include files or rule
 * it out. An object opens a level of variables that points to the one around it, so its names hide
 * outer ones and vanish with it. A ruled-out object travels up as a discarded value until the
 * enclosing list or object skips it. Parsed files are kept for the length of one expansion.
 */
#include "content/builder/Sources.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace korvane::content {
namespace {

// Keys that expandObject does not copy to the result. A new directive must be added here, or it is
// refused as unknown.
constexpr std::array DIRECTIVES = {"$defaults", "$let", "$if", "$each", "$as", "$include", "$with", "$value"};

/// Objects merge key by key; anything else, null included, replaces.
void merge(Json& base, const Json& changes) {
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    // A key that base lacks starts as null and is then replaced. Merging {"a": {"y": 3}} into
    // {"a": {"x": 1, "y": 2}} keeps x and changes y, while lists are replaced whole.
    for (const auto& change : changes.items())
        merge(base[change.key()], change.value());
}

/// A list as it is; for a number n, the numbers from 1 to n.
Json itemsOf(const Json& each) {
    if (each.is_array())
        return each;
    Json items = Json::array();
    for (int number = 1; number <= each.get<int>(); ++number)
        items.push_back(number);
    return items;
}

/// Expands one template. An object that its `$if` rules out is `discarded`, and its parent leaves it out.
class JsonExpander {
public:
    explicit JsonExpander(const Sources& sources) : _sources(sources) {}

    Json include(const std::string& name, const Variables& variables) {
        return within(name, [&] {
            if (++_depth > DEEPEST_INCLUDE)
                fail("the includes form a circle");
            const auto mark = name.find('#');
            // The reference stays valid while nested includes add files, because a std::map does
            // not move its elements. A name such as a.json#b selects the member b of the file.
            const Json& file = parsed(name.substr(0, mark));
            Json result = expand(mark == name.npos ? file : file.at(name.substr(mark + 1)), variables);
            --_depth;
            return result;
        });
    }

private:
    const Json& parsed(const std::string& file) {
        constexpr bool WITH_COMMENTS = true;
        if (!_files.contains(file))
            _files[file] = Json::parse(_sources.read(file), nullptr, true, WITH_COMMENTS);
        return _files[file];
    }

    Json expand(const Json& source, const Variables& variables) {
        if (source.is_string())
            return substitute(source.get<std::string>(), variables);
        if (source.is_object())
            return source.contains("$each") ? expandEach(source, variables) : expandObject(source, variables);
        if (!source.is_array())
            return source;
        Json list = Json::array();
        for (const Json& item : source)
            append(list, expand(item, variables), item.is_object());
        return list;
    }

    static void append(Json& list, const Json& value, bool splice) {
        if (splice && value.is_array())
            list.insert(list.end(), value.begin(), value.end());
        else if (!value.is_discarded())
            list.push_back(value);
    }

    Json expandEach(const Json& source, const Variables& variables) {
        const std::string name = source.value("$as", "item");
        Json list = Json::array();
        int index = 0;
        for (const Json& item : itemsOf(expand(source["$each"], variables))) {
            // The index counts from 0 and includes items that $if drops later.
            const Variables pass{&variables, {{name, item}, {"index", index++}}};
            append(list, expandObject(source, pass), true);
        }
        return list;
    }

    Json expandObject(const Json& source, const Variables& outer) {
        // The order matters: $let can use the defaults, $if can use both, and a ruled-out object
        // is left before its includes and fields are expanded.
        Variables variables{&outer};
        define(source, "$defaults", variables);
        define(source, "$let", variables);
        if (source.contains("$if") && !isTrue(expand(source["$if"], variables)))
            return Json::value_t::discarded;

        Json result = base(source, variables);
        for (const auto& field : source.items()) {
            if (std::ranges::count(DIRECTIVES, field.key()))
                continue;
            if (field.key().starts_with('$'))
                fail("unknown directive {}", field.key());
            // The value is checked before the key is touched, since indexing would already create
            // the key. Merging lets a field refine an included object instead of replacing it.
            if (const Json value = expand(field.value(), variables); !value.is_discarded())
                merge(result[toText(substitute(field.key(), variables))], value);
        }
        return result;
    }

    /// What the object's own keys are merged over.
    Json base(const Json& source, const Variables& variables) {
        if (source.contains("$value"))
            return expand(source["$value"], variables);
        Json result = Json::object();
        if (source.contains("$include")) {
            // Included files see the variables around the object, with those of $with in front. Of
            // several files, later ones win.
            const Variables arguments{&variables, expand(source.value("$with", Json::object()), variables)};
            const Json names = expand(source["$include"], variables);
            for (const Json& name : names.is_array() ? names : Json::array({names}))
                merge(result, include(name.get<std::string>(), arguments));
        }
        return result;
    }

    void define(const Json& source, const std::string& directive, Variables& variables) {
        if (!source.contains(directive))
            return;
        const bool overrides = directive == "$let";
        const Json& written = source[directive];
        // Written out directly, definitions are expanded one at a time, so a later one can use
        // those before it: {"a": 2, "b": "{{a * 2}}"} makes b 4. Otherwise the whole set is
        // expanded first.
        const bool direct = written.is_object() && !written.contains("$include");
        const Json definitions = direct ? written : expand(written, variables);
        for (const auto& definition : definitions.items()) {
            if (overrides || !variables.find(definition.key())) {
                // Expanded before the name is stored, so a $let of {"size": "{{size * 2}}"} still
                // reads the size from further out.
                Json value = expand(definition.value(), variables);
                variables.values[definition.key()] = std::move(value);
            }
        }
    }

    const Sources& _sources;
    std::map<std::string, Json> _files;
    int _depth = 0;
};

} // namespace

Json expandJson(const Sources& sources, const std::string& name, const Variables& variables) {
    return JsonExpander(sources).include(name, variables);
}

} // namespace korvane::content

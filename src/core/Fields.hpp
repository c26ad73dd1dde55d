#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>
#include <type_traits>

namespace korvane::core {

/// A struct with a field list.
template <class T>
concept Record = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// Calls `visit(name, field)` for each listed field, inherited ones included. A name's closing underscore is dropped.
template <Record T, class Visit>
void forEachField([[maybe_unused]] T& record, [[maybe_unused]] Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>([&](auto field) {
        const std::string_view name = field.name;
        visit(name.ends_with('_') ? name.substr(0, name.size() - 1) : name, record.*field.pointer);
    });
}

/// As `forEachField`, and then the results of the listed member functions, which take no arguments.
template <Record T, class Visit>
void forEachProperty([[maybe_unused]] const T& record, [[maybe_unused]] Visit visit) {
    using namespace boost::describe;
    forEachField(record, visit);
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited | mod_function>>(
        [&](auto function) { visit(function.name, (record.*function.pointer)()); });
}

} // namespace korvane::core

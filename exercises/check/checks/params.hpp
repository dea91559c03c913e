// What a check asks of the learner's function's type: the type of each
// parameter, as written.  A check tells its mistakes apart by them (a copy,
// int *, against a reference to a const pointer, int *const &, which both
// take a temporary) without calling anything that would not compile.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace check {

template <typename Function> struct Parameters {
    using types = std::tuple<>;
};
template <typename Result, typename... Types> struct Parameters<Result (*)(Types...)> {
    using types = std::tuple<Types...>;
};
template <typename Result, typename... Types> struct Parameters<Result (*)(Types...) noexcept> {
    using types = std::tuple<Types...>;
};

// The type of parameter `index` of `function`, or void if it has no such
// parameter.
template <auto function, std::size_t index, typename Types = typename Parameters<decltype(function)>::types>
using parameter =
    typename std::conditional_t<(index < std::tuple_size_v<Types>), std::tuple_element<index, Types>,
                                std::enable_if<true, void>>::type;

// Whether a parameter is a reference to a const pointer, such as
// int *const &: it names the caller's pointer, but may not store into it.
template <typename Type>
constexpr bool constpointerreference = std::is_lvalue_reference_v<Type>
    &&std::is_pointer_v<std::remove_reference_t<Type>> &&std::is_const_v<std::remove_reference_t<Type>>;

} // namespace check

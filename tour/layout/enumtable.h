#pragma once
// Tables indexed by an enumeration, written so that the compiler checks their order: each entry
// names its enumerator, and a static_assert on InEnumOrder fails when an entry is out of place.

#include <array>
#include <cstddef>

namespace tour {

// An entry of a table indexed by an enumeration, which names its enumerator so that the order of
// the table can be checked against the order of the enumeration when it is compiled.
template <typename Enum, typename Value> struct EnumEntry {
    Enum key;
    Value value;
};

template <typename Enum, typename Value, std::size_t N>
constexpr bool InEnumOrder(const std::array<EnumEntry<Enum, Value>, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    return true;
}

} // namespace tour

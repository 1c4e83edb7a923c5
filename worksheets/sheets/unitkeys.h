#pragma once
// Profile keys that more than one worksheet binds: a price or cost per unit saved by the
// discounting worksheet is the starting value of the break-even worksheet, and the other way round.

namespace sheets::keys {

inline constexpr char kCurrentSalesPricePerUnit[] = "CurrentSalesPricePerUnit";
inline constexpr char kCurrentCostPerUnit[] = "CurrentCostPerUnit";

} // namespace sheets::keys

// Template 102: the growth worksheet, "How Fast Can Your Business Grow?".
#include "templates.h"

#include "resourceids.h"

namespace resources {

using namespace appframe::style;

namespace {
constexpr std::uint32_t Label = Visible | StaticLeft;
constexpr std::uint32_t Entry = Visible | TabStop | EditRight | EditMultiLine;
constexpr std::uint32_t Result = Visible | Disabled | EditRight | EditMultiLine;
constexpr std::uint32_t Frame = Visible;
constexpr std::uint32_t Question = Visible | PushButton;
} // namespace

appframe::DialogTemplate GrowthTemplate() {
    return {
        .id = templates::Growth,
        .caption = QStringLiteral("How Fast Can Your Business Grow?"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, "Owner's Equity", {7, 47, 75, 8}, Label},
                {"static", 1028, "(from balance sheet)", {7, 54, 75, 7}, Label},
                {"edit", 1000, "", {105, 47, 47, 8}, Entry},
                {"Bevel", 1017, "User1", {102, 44, 52, 14}, Frame},
                {"button", 1021, "?", {158, 46, 9, 9}, Question},
                {"static", -1, "Annual Sales", {7, 63, 75, 8}, Label},
                {"static", 1029, "(from profit && loss report)", {7, 71, 85, 7}, Label},
                {"edit", 1002, "", {105, 63, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", 1018, "User1", {102, 59, 52, 13}, Frame},
                {"button", 1022, "?", {158, 62, 9, 9}, Question},
                {"static", -1, "Net Income", {7, 79, 75, 8}, Label},
                {"static", 1030, "", {7, 86, 75, 7}, Label},
                {"edit", 1001, "", {105, 79, 47, 8}, Entry},
                {"Bevel", 1019, "User1", {103, 75, 52, 13}, Frame},
                {"button", 1023, "?", {158, 78, 9, 9}, Question},
                {"static",
                 1008,
                 "Here's a quick way to get an idea of how much growth you can handle.  To complete this "
                 "worksheet, create a balance sheet and profit && loss report (for 12 months)",
                 {7, 19, 201, 25},
                 Label},
                {"static", 1031, "Your sustainable growth rate:", {7, 98, 93, 8}, Label},
                {"edit", 1003, "", {105, 98, 47, 8}, Result},
                {"static",
                 1011,
                 "This tells you that your business can grow by about %s per year using funds generated in "
                 "the business.  To grow at a faster pace, you'll probably need to find an external source "
                 "for financing.",
                 {7, 108, 271, 17},
                 Label},
                {"static",
                 1009,
                 "What level of sales would you have at this growth rate?",
                 {7, 126, 206, 12},
                 Label},
                {"static",
                 1010,
                 "With this growth rate, your sales should be less than or equal to:",
                 {7, 140, 202, 8},
                 Label},
                {"edit", 1004, "", {105, 152, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Sales - Year 3", {7, 178, 64, 8}, Label},
                {"edit", 1005, "", {105, 165, 47, 8}, Result},
                {"static", -1, "Sales - Year 2", {7, 165, 62, 8}, Label},
                {"edit", 1006, "", {105, 178, 47, 8}, Result},
                {"static", 1007, "How Fast Can Your Business Grow?", {25, 3, 179, 14}, Label},
                {"static", -1, "Sales - Next Year", {7, 152, 59, 8}, Label},
                {"static", -1, "#115", {7, 2, 18, 20}, Visible | StaticIcon},
                {"Bevel", 1020, "User1", {103, 95, 52, 13}, Frame},
                {"Bevel", 1025, "User1", {102, 150, 52, 13}, Frame},
                {"Bevel", 1026, "User1", {102, 162, 52, 13}, Frame},
                {"Bevel", 1027, "User1", {102, 175, 52, 13}, Frame},
                {"ZCtl3dBtn", 1, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", 1024, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", 1012, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
            },
    };
}

} // namespace resources

// The catalogue and the window's layout name the same controls: the hot spot that starts a menu
// group is, in the layout, the control of that group with the catalogue's name for it.

#include "content/catalogue.h"
#include "layout/windowlayout.h"

#include <gtest/gtest.h>

namespace tour {
namespace {

TEST(CatalogueAndLayout, EachMenuGroupsHotSpotIsTheLayoutsControlOfThatName) {
    for (const MenuGroup& group : kMenuGroups) {
        const ControlLayout* spot = FindControlLayout({ControlName::HotSpot, group.TopicNo});
        ASSERT_NE(spot, nullptr) << "group " << group.TopicNo;
        EXPECT_EQ(std::string_view(spot->objectName), group.hotSpot) << "group " << group.TopicNo;
        EXPECT_EQ(spot->kind, ControlKind::Label) << group.hotSpot;
    }
}

} // namespace
} // namespace tour

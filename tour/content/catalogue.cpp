/*
 * Looks up rows in the tour's constant tables by number; the pointers returned lead into those
 * tables, so they stay valid throughout and must not be freed.
 */
#include "content/catalogue.h"

#include <algorithm>

namespace tour {

const MenuGroup* FindMenuGroup(int topicNo) {
    if (topicNo < 1 || topicNo > static_cast<int>(kMenuGroups.size()))
        return nullptr;
    // Relies on the rows standing in TopicNo order: topic 1 is at index 0, topic 10 at index 9.
    return &kMenuGroups[static_cast<std::size_t>(topicNo - 1)];
}

const SubTopicButton* FindSubTopicButton(int topicNo, int button) {
    const auto it =
        std::find_if(kSubTopicButtons.begin(), kSubTopicButtons.end(),
                     [&](const SubTopicButton& b) { return b.TopicNo == topicNo && b.button == button; });
    return it == kSubTopicButtons.end() ? nullptr : &*it;
}

int SubTopicButtonCount(int topicNo) {
    // A group without rows counts 0.
    return static_cast<int>(std::count_if(kSubTopicButtons.begin(), kSubTopicButtons.end(),
                                          [&](const SubTopicButton& b) { return b.TopicNo == topicNo; }));
}

const Background* FindBackground(int menuType) {
    const auto it = std::find_if(kBackgrounds.begin(), kBackgrounds.end(),
                                 [&](const Background& b) { return b.MenuType == menuType; });
    return it == kBackgrounds.end() ? nullptr : &*it;
}

} // namespace tour

/*
 * Answers lookups in the script model, giving nullptr for a topic or step that does not exist, and
 * reads a folder through a reader made for that call alone.
 */
#include "content/tourcontent.h"

#include "content/tourcontentreader.h"

namespace tour {

const StatementList* TourContent::Step(int topicNo, int seeTime) const {
    // Refuses the unused index 0 and keeps negative numbers from the unsigned cast below.
    if (topicNo < 1 || topicNo >= static_cast<int>(groups.size()))
        return nullptr;
    const auto& steps = groups[static_cast<std::size_t>(topicNo)].steps;
    const auto it = steps.find(seeTime);
    return it == steps.end() ? nullptr : &it->second;
}

const StatementList* TourContent::SharedTopic(int topicNo) const {
    const auto it = sharedTopics.find(topicNo);
    return it == sharedTopics.end() ? nullptr : &it->second;
}

QString ContentError::ToString() const {
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
}

ContentResult ReadTourContent(const QString& folder) {
    return TourContentReader().ReadFolder(folder);
}

} // namespace tour

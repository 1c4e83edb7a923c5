/*
 * Keeps one record per control, made when it is first written or indexed, so that tests can read
 * back what the engine set. The overridden calls that take a control first pass its address
 * through Check, which logs one outside the layout; such a call then changes no record, and a
 * query gives false or 0. Queries look a record up without making it, so an untouched control
 * answers with defaults.
 */
#include "player/fakecontrols.h"

#include <QFileInfo>

namespace tour {

namespace {

bool IsImage(ControlName name) {
    return name != ControlName::TextPlayer && name != ControlName::HotSpot;
}

// Lowest and highest index, both inclusive; a control outside these arrays exists only as index 0.
std::pair<int, int> IndexRange(ControlName name) {
    switch (name) {
    case ControlName::BitmapPlayer:
    case ControlName::TextPlayer:
        return {0, 11};
    case ControlName::HotSpot:
        return {1, 10};
    case ControlName::Button:
        return {1, 6};
    default:
        return {0, 0};
    }
}

} // namespace

QString ControlText(ControlId id) {
    return QString::fromLatin1(NameOf(id.name)) + QString::number(id.index);
}

FakeControls::FakeControls() {
    (*this)[{ControlName::Background}].visible = true;
}

bool FakeControls::Check(ControlId control) const {
    const auto [low, high] = IndexRange(control.name);
    if (control.index < low || control.index > high) {
        // The const queries log too, hence the cast.
        const_cast<FakeControls*>(this)->violations.append(ControlText(control));
        return false;
    }
    return true;
}

// -999 stands for a setting never made, on a missing record too; the address is not checked here.
int FakeControls::Setting(ControlId id, ImageSetting setting) const {
    const auto found = controls_.find({id.name, id.index});
    if (found == controls_.end())
        return -999;
    const auto value = found->second.settings.find(setting);
    return value == found->second.settings.end() ? -999 : value->second;
}

void FakeControls::SetVisible(ControlId control, bool visible) {
    if (!Check(control))
        return;
    FakeControl& record = (*this)[control];
    // Worked out before the flag is overwritten, so showing an already visible image logs nothing.
    const bool reveal = visible && !record.visible && IsImage(control.name);
    record.visible = visible;
    if (reveal) {
        reveals.append(ControlText(control) + QLatin1Char(' ') + record.picture);
        if (onReveal)
            onReveal(control);
    }
}

bool FakeControls::IsVisible(ControlId control) const {
    if (!Check(control))
        return false;
    const auto found = controls_.find({control.name, control.index});
    return found != controls_.end() && found->second.visible;
}

void FakeControls::Move(ControlId control, std::optional<double> left, std::optional<double> top) {
    if (!Check(control))
        return;
    FakeControl& record = (*this)[control];
    if (left)
        record.left = *left;
    if (top)
        record.top = *top;
}

void FakeControls::Resize(ControlId control, int width, int height) {
    if (!Check(control))
        return;
    (*this)[control].width = width;
    (*this)[control].height = height;
}

void FakeControls::SetPicture(ControlId control, const QString& path) {
    if (!Check(control))
        return;
    FakeControl& record = (*this)[control];
    record.picture = path;
    // Clearing the picture keeps the last width.
    if (!path.isEmpty()) {
        // QFileInfo splits at backslashes only on Windows. A copy is changed, so "\Topic5\1up.png"
        // is looked up as "1up.png" while the record keeps the path as given.
        const QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        const auto width = pictureWidths.find(name);
        record.width = width == pictureWidths.end() ? 100 : width->second;
    }
}

void FakeControls::SetSetting(ControlId control, ImageSetting setting, int value) {
    if (!Check(control))
        return;
    (*this)[control].settings[setting] = value;
}

int FakeControls::WidthTwips(ControlId control) const {
    if (!Check(control))
        return 0;
    const auto found = controls_.find({control.name, control.index});
    // An untouched control counts as 20 pixels, 300 twips at the default 15.
    return (found == controls_.end() ? 20 : found->second.width) * twipsPerPixel;
}

bool FakeControls::IsActiveWindow() const {
    ++activeChecks;
    return active;
}

} // namespace tour

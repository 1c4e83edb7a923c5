#pragma once
// The exchange context between a dialog's members and its controls: the direction, the control of
// the field being exchanged, and the failure that ends an exchange early and gives that control
// the focus back with its text selected.

#include <QPointer>

class QLineEdit;
class QWidget;

namespace appframe {

class DataExchange {
public:
    enum class Direction { ToControls, ToMembers };

    DataExchange(QWidget& dialog, Direction direction)
        : dialog_(&dialog)
        , direction_(direction) {}

    Direction direction() const { return direction_; }
    bool toMembers() const { return direction_ == Direction::ToMembers; }

    // Finds the edit control with this id among the dialog's children and records it as the
    // control of the current field; nullptr when the dialog has none.
    QLineEdit* PrepareEditControl(int controlId);

    // Ends the exchange: the recorded control gets the focus with all its text selected.
    void Fail();
    bool failed() const { return failed_; }

private:
    QPointer<QWidget> dialog_;
    Direction direction_;
    QPointer<QLineEdit> prepared_;
    bool failed_ = false;
};

} // namespace appframe

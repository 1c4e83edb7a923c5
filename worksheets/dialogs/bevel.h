#pragma once
// "Bevel": an invisible control laid around an entry or result field that paints a sunken frame
// around it. It keeps no reference to its field: at every paint it looks for the sibling under its
// own centre, so a field enabled, disabled or hidden at run time is framed as it is at that moment.

#include "appframe/dialogtemplate.h"

#include <QWidget>

namespace dialogs {

class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

    // The factory of the window class "Bevel".
    static QWidget* Create(QWidget* parent, const appframe::ControlTemplate& entry);

    // The sibling under the Bevel's centre: the topmost child of the parent containing that point,
    // hidden and disabled ones included; the Bevel itself when no other child lies there.
    QWidget* FindField() const;

    // Draws the frame for a field at fieldRect (in the painter's coordinates): two pixels out, a
    // sunken pair touching an enabled field; four pixels out, a sunken line with a raised one inside
    // it, for a disabled (result) field.
    static void PaintFrame(QPainter& painter, QRect fieldRect, bool fieldEnabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace dialogs

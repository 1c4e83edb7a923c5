/*
 * Checks the class registry from both ends: which names can be registered, found and removed, and
 * what a control built by Create knows about itself. Most checks use a label factory under made-up
 * class names, while the built-in classes are checked by casting the result to the Qt widget
 * expected. The last test turns to the id, class and style kept for a widget, and to their
 * disappearance when the widget is deleted.
 */
#include "appframe/windowclass.h"

#include "appframe/controlsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace appframe {
namespace {

// The counter is captured as a pointer, so it must outlive the factory and the registry holding
// it; null means that calls are not counted.
ControlFactory LabelFactory(int* calls = nullptr) {
    return [calls](QWidget* parent, const ControlTemplate& entry) -> QWidget* {
        if (calls)
            ++*calls;
        return new QLabel(entry.text, parent);
    };
}

TEST(WindowClassRegistry, RegisteringANameTwiceFailsWhateverItsCase) {
    WindowClassRegistry registry;
    EXPECT_TRUE(registry.RegisterClass("Bevel", LabelFactory(), 0));
    EXPECT_FALSE(registry.RegisterClass("Bevel", LabelFactory(), 0));
    EXPECT_FALSE(registry.RegisterClass("BEVEL", LabelFactory(), 0));
    EXPECT_TRUE(registry.IsRegistered("bevel"));
    EXPECT_TRUE(registry.RegisterClass("ZfwsCheck", LabelFactory(), 12));
    // The size is found under another spelling than the registered one, which shows that
    // ExtraBytes folds the name too.
    EXPECT_EQ(registry.ExtraBytes("zfwscheck"), 12);
    EXPECT_EQ(registry.ExtraBytes("Unknown"), -1);
    EXPECT_FALSE(registry.RegisterClass("", LabelFactory(), 0));
    EXPECT_FALSE(registry.RegisterClass("NoFactory", {}, 0));
}

TEST(WindowClassRegistry, UnregisterFailsForUnknownAndBuiltInClasses) {
    WindowClassRegistry registry;
    EXPECT_FALSE(registry.UnregisterClass("ZfwsText"));
    ASSERT_TRUE(registry.RegisterClass("ZfwsText", LabelFactory(), 4));
    // Removal works under another spelling as well; the second attempt then fails because the
    // entry is gone.
    EXPECT_TRUE(registry.UnregisterClass("zfwstext"));
    EXPECT_FALSE(registry.UnregisterClass("ZfwsText"));
    EXPECT_FALSE(registry.IsRegistered("ZfwsText"));
    EXPECT_TRUE(registry.RegisterClass("ZfwsText", LabelFactory(), 4)) << "a removed name can come back";
    // The spellings differ in case on purpose: a built-in class must resist removal and
    // replacement however its name is written.
    for (const char* builtIn : {"static", "Edit", "BUTTON"}) {
        EXPECT_TRUE(registry.IsRegistered(builtIn)) << builtIn;
        EXPECT_FALSE(registry.UnregisterClass(builtIn)) << builtIn;
        EXPECT_FALSE(registry.RegisterClass(builtIn, LabelFactory(), 0)) << builtIn;
    }
}

TEST(WindowClassRegistry, CreateBuildsTheControlAndGivesItIdAndClassName) {
    WindowClassRegistry registry;
    int calls = 0;
    ASSERT_TRUE(registry.RegisterClass("Bevel", LabelFactory(&calls), 0));
    QWidget parent;
    // The entry says "bevel" where the class was registered as "Bevel", so the class name checked
    // below can only come from the registry.
    const ControlTemplate entry{"bevel", 1017, "User1", {0, 0, 10, 10}, style::Visible};
    QWidget* control = registry.Create(entry.className, &parent, entry);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(ControlIdOf(control), 1017);
    EXPECT_EQ(ClassNameOf(control), "Bevel") << "the name as it was registered";
    EXPECT_EQ(registry.Create("Nothing", &parent, entry), nullptr);

    // The built-in classes make the expected kinds of widget.
    const ControlTemplate edit{"edit", 1, "typed", {}, style::Visible | style::EditReadOnly};
    auto* line = qobject_cast<QLineEdit*>(registry.Create("EDIT", &parent, edit));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "typed");
    // The read-only bit travels in the entry's style, which the edit factory hands to the
    // control's constructor.
    EXPECT_TRUE(line->isReadOnly());
    auto* button = qobject_cast<QPushButton*>(registry.Create("button", &parent, {"button", 2, "&Go", {}}));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Go");
    EXPECT_FALSE(button->autoDefault());
    EXPECT_NE(qobject_cast<QLabel*>(registry.Create("static", &parent, {"static", 3, "x", {}})), nullptr);
}

TEST(WindowClassRegistry, WhatACreatedControlKnowsOfItselfGoesWithIt) {
    WindowClassRegistry registry;
    QWidget parent;
    const ControlTemplate entry{"edit", 7, "", {}, style::Visible | style::EditReadOnly};
    QWidget* control = registry.Create("Edit", &parent, entry);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(StyleOf(control), style::Visible | style::EditReadOnly);
    EXPECT_TRUE(IsClass(control, QStringLiteral("EDIT")));
    EXPECT_FALSE(IsClass(control, QStringLiteral("button")));

    // A widget the registry did not make has no id, class or style until it is given them.
    QWidget other(&parent);
    EXPECT_EQ(ControlIdOf(&other), -1);
    EXPECT_EQ(StyleOf(&other), 0U);
    EXPECT_TRUE(ClassNameOf(&other).isEmpty());
    SetControlId(other, 0);
    // Id 0 is a real id, distinct from the -1 of a widget without one, and setting it must not
    // bring a class name along.
    EXPECT_EQ(ControlIdOf(&other), 0);
    EXPECT_TRUE(ClassNameOf(&other).isEmpty());

    // Once a control is gone, a widget made later at its address must not inherit what it knew.
    const QWidget* gone = control;
    delete control;
    EXPECT_EQ(ControlIdOf(gone), -1);
    EXPECT_EQ(StyleOf(gone), 0U);
    EXPECT_TRUE(ClassNameOf(gone).isEmpty());
    EXPECT_EQ(ControlIdOf(nullptr), -1);
    EXPECT_FALSE(IsClass(nullptr, QString()));

    // Many controls made and gone, some kept among them: each knows its own id throughout, and
    // the ones kept still know theirs after the gone ones' entries are cleared away.
    std::vector<std::unique_ptr<QWidget>> kept;
    for (int i = 0; i < 2000; ++i) {
        auto made = std::make_unique<QWidget>(&parent);
        // Most widgets die at the end of their pass, so a new one may well get the address of an
        // earlier one and must still start without an id.
        EXPECT_EQ(ControlIdOf(made.get()), -1) << i;
        SetControlId(*made, i);
        EXPECT_EQ(ControlIdOf(made.get()), i);
        if (i % 100 == 0)
            kept.push_back(std::move(made));
    }
    // Every hundredth widget was kept, so kept[3] was made at i = 300 and must still report 300.
    for (std::size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(ControlIdOf(kept[k].get()), static_cast<int>(k) * 100);
}

} // namespace
} // namespace appframe

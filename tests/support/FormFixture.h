#pragma once
// A form shown and active under the offscreen platform, freed at the end.

#include "Application.h"
#include "Forms.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = Create<TForm>(Application());
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override
    {
        if (form)
            form->Free();
    }

    // Shows the form and waits until its window is the active one.
    void ShowActive()
    {
        form->Show();
        Activate();
    }
    // Makes the shown form's window the active one (inside a modal driver too).
    void Activate()
    {
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    template <class T>
    T* Add(TWinControl* parent, int left, int top, int width = 80, int height = 21)
    {
        T* control = Create<T>(form.data());
        control->SetParent(parent ? parent : form.data());
        control->SetBounds(left, top, width, height);
        return control;
    }

    // Types into whatever has the focus, as the keyboard does.
    static void Type(const QString& text)
    {
        for (QChar ch : text) {
            const int code = ch.toUpper().unicode();
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(code), QString(ch), Qt::NoModifier);
        }
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QPointer<TForm> form;
};

// Small helpers for window tests: find a control by its objectName (failing
// the test when it is missing), type into it as a user does, click it.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace tempovex::testing {

template <typename T = QWidget>
T* Find(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    // A test that looks for a control the window does not have is wrong:
    // it stops here rather than pass by testing nothing.
    if (!found) qFatal("no control named %s", qPrintable(name));
    return found;
}

// Replaces a field's text by typing, so the field's maximum length binds.
inline void Type(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
}

inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace tempovex::testing

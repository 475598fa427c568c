// Qt's own words follow the run's language: the buttons of a box that asks,
// as the Tape's questions do, say Cancel in the user's language.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "core/common/texts.h"
#include "qt/common/qt_translations.h"

using namespace tempovex;

class QtWordsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        // Each row starts in Qt's own English.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void aBoxSaysCancelInTheRunsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << static_cast<int>(Language::English) << QStringLiteral("Cancel");
        QTest::newRow("German") << static_cast<int>(Language::German)
                                << QStringLiteral("Abbrechen");
        QTest::newRow("French") << static_cast<int>(Language::French) << QStringLiteral("Annuler");
        QTest::newRow("Spanish") << static_cast<int>(Language::Spanish)
                                 << QStringLiteral("Cancelar");
    }
    void aBoxSaysCancelInTheRunsLanguage() {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        InstallQtTranslations(*qApp, static_cast<Language>(language));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tape"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    }
};

QTEST_MAIN(QtWordsTest)
#include "qt_words_test.moc"

/*
 * Starts QTest on a class that declares no test slots.
 */
#include <QTest>
class CalculatorPanelTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(CalculatorPanelTest)
#include "calculator_panel_test.moc"

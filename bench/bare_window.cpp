// The yardstick for Tempovex's start-up: a bare Qt 6 Widgets window with
// about as many controls as Tempovex's main window (three frames, 18 text
// fields, 11 buttons, 5 option buttons, 12 labels, three menus with five
// entries), placed by plain pixel numbers, no icon, nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Standard"));
    options->addAction(QStringLiteral("&Date"));
    options->addAction(QStringLiteral("&Hide"))->setCheckable(true);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    const int frameLeft[] = {8, 312, 486};
    const int frameWidth[] = {291, 161, 161};
    // The three passes share out the controls: 10 + 4 + 4 fields, 7 + 2 + 2 buttons, 0 + 2 + 3
    // option buttons and four labels each. Changing a count here changes what the comparison
    // measures.
    for (int f = 0; f < 3; ++f) {
        auto* frame = new QGroupBox(client);
        frame->setGeometry(frameLeft[f], 0, frameWidth[f], 257);
        const int fields = f == 0 ? 10 : 4;
        for (int i = 0; i < fields; ++i) {
            auto* field = new QLineEdit(frame);
            field->setMaxLength(8);
            field->setAlignment(Qt::AlignCenter);
            field->setToolTip(QStringLiteral("Field"));
            // Three columns, 48 pixels apart both ways, inside the frame: i = 7 is column 1, row
            // 2, so it lands at 56, 120.
            field->setGeometry(8 + (i % 3) * 48, 24 + (i / 3) * 48, 41, 25);
        }
        const int buttons = f == 0 ? 7 : 2;
        for (int i = 0; i < buttons; ++i) {
            auto* button = new QPushButton(QStringLiteral("B%1").arg(i), frame);
            button->setToolTip(QStringLiteral("Button"));
            // Pairs stack upwards from the bottom row: i = 6 is the left one of the fourth row, at
            // 8, 110.
            button->setGeometry(8 + (i % 2) * 70, 200 - (i / 2) * 30, 60, 25);
        }
        for (int i = 0; i < 4; ++i) {
            // The frame owns the label and deletes it, so no pointer is kept.
            new QLabel(QStringLiteral("Label %1").arg(i), frame);
        }
        const int radios = f == 1 ? 2 : f == 2 ? 3 : 0;
        for (int i = 0; i < radios; ++i) {
            auto* radio = new QRadioButton(QStringLiteral("R%1").arg(i), frame);
            radio->setGeometry(8, 120 + i * 22, 120, 20);
        }
    }
    // The last frame ends at 486 + 161 = 647, inside the width of 653. The height has to hold the
    // menu bar as well as the frames' 257, since their positions count from the central widget.
    window.setFixedSize(653, 284);
    window.show();
    return QApplication::exec();
}

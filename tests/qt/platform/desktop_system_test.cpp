// The Linux desktop in place of the registry: which system information
// program the first location names, and starting programs without a shell.
// The programs found and started are small scripts of the test's own, in a
// folder that stands in for PATH.
#include "qt/platform/desktop_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/platform/sys_info.h"

using namespace tempovex;

namespace {

// Writes an executable script that records its arguments, one a line, in
// record.
void WriteProgram(const QString& path, const QString& record) {
    QFile file(path);
    // A failed check here returns only from this helper. The failure is recorded, but the calling
    // test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // printf repeats its format for each argument, so "one" and "two words" become two lines. The
    // shell is named by its full path because PATH holds only the test's own folder.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
    // Closing writes out the buffered text, and Linux can refuse to run a file that is still open
    // for writing.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The file's lines once the detached program has written it.
QStringList WaitForRecord(const QString& record) {
    QFile file(record);
    // The shell creates the record empty before printf fills it, so existing is not enough. After
    // five seconds the empty list makes the caller's comparison fail.
    if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 5000)) return {};
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class DesktopSystemTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        QVERIFY(programs_.isValid());
        // Removes the record along with the programs, so an earlier test or data row cannot
        // satisfy WaitForRecord. The mkpath below then recreates the folder under the same path.
        QDir(programs_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(Bin()));
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", Bin().toLocal8Bit());
    }
    // Runs after a failed test as well, so the replaced PATH does not outlast it.
    void cleanup() { qputenv("PATH", savedPath_); }

    void withNoneInstalledBothLocationsAreAbsent() {
        DesktopSystem system;
        // Starts with some text so that the comparison below proves a failed lookup empties the
        // value.
        std::string keyVal = "old";
        QVERIFY(
            !GetKeyValue(system, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, keyVal));
        QCOMPARE(keyVal, std::string());
        QVERIFY(!GetKeyValue(system, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue,
                             keyVal));
        QVERIFY(!FindAndStartSysInfo(system));
    }

    // The %1 stands for the programs' folder. Hardinfo is written before kinfocenter yet loses to
    // it, so the order of installing does not decide. An argument follows outside the quotes,
    // which enclose only the path.
    void firstLocationNamesTheFirstInstalledProgram_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("command");
        QTest::newRow("one") << QStringList{"hardinfo"} << "\"%1/hardinfo\"";
        QTest::newRow("kinfocenter before hardinfo")
            << QStringList{"hardinfo", "kinfocenter"} << "\"%1/kinfocenter\"";
        QTest::newRow("hardinfo2 before hardinfo")
            << QStringList{"hardinfo", "hardinfo2", "xfce4-about"} << "\"%1/hardinfo2\"";
        QTest::newRow("with its argument") << QStringList{"gnome-control-center", "xfce4-about"}
                                           << "\"%1/gnome-control-center\" info-overview";
    }
    void firstLocationNamesTheFirstInstalledProgram() {
        QFETCH(QStringList, installed);
        QFETCH(QString, command);
        for (const QString& name : installed) WriteProgram(Bin() + "/" + name, Record());
        DesktopSystem system;
        std::string keyVal;
        QVERIFY(GetKeyValue(system, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, keyVal));
        QCOMPARE(QString::fromStdString(keyVal), command.arg(Bin()));
    }

    void aProgramInstalledWhileRunningIsFound() {
        // One object serves both lookups, so an answer remembered from the first would fail the
        // second.
        DesktopSystem system;
        std::string keyVal;
        QVERIFY(
            !GetKeyValue(system, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, keyVal));
        WriteProgram(Bin() + "/xfce4-about", Record());
        QVERIFY(GetKeyValue(system, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, keyVal));
    }

    void startsTheProgramFoundWithItsArguments() {
        // This program's command carries an argument, which must arrive apart from the path.
        WriteProgram(Bin() + "/gnome-control-center", Record());
        DesktopSystem system;
        QVERIFY(FindAndStartSysInfo(system));
        QCOMPARE(WaitForRecord(Record()), QStringList{"info-overview"});
    }

    // The command line is split into words, never handed to a shell: double
    // quotes group, and ; $ and > reach the program as they are.
    void startsWithoutAShell() {
        // The blank in the folder's name makes the quotes around the path necessary.
        const QString program = programs_.path() + "/a folder/tool";
        QVERIFY(QDir().mkpath(programs_.path() + "/a folder"));
        WriteProgram(program, Record());
        DesktopSystem system;
        // Gives five arguments. The quotes vanish, while a shell would have ended the command at
        // the semicolon, expanded $HOME and redirected to x.
        const QString line = "\"" + program + "\" one \"two words\" ; $HOME >x";
        QVERIFY(system.StartProgram(line.toStdString()));
        QCOMPARE(WaitForRecord(Record()), (QStringList{"one", "two words", ";", "$HOME", ">x"}));
    }

    // The first two rows contain no word to run, the third names no file, and the last exists but
    // cannot be executed.
    void startFailsForNoProgram_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("missing") << "/nonexistent/tempovex-no-such-program";
        QTest::newRow("a folder") << "/";
    }
    void startFailsForNoProgram() {
        QFETCH(QString, commandLine);
        DesktopSystem system;
        QVERIFY(!system.StartProgram(commandLine.toStdString()));
    }

    // The accepted file is empty and not executable, so neither content nor permission counts. A
    // dot name, a folder, a missing path and an empty path are all refused.
    void ordinaryFileTest() {
        const QString dir = programs_.path();
        QFile plain(dir + "/MSINFO32.EXE");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QFile hidden(dir + "/.hidden");
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        DesktopSystem system;
        QVERIFY(system.OrdinaryFileExists((dir + "/MSINFO32.EXE").toStdString()));
        QVERIFY(!system.OrdinaryFileExists((dir + "/.hidden").toStdString()));
        QVERIFY(!system.OrdinaryFileExists(dir.toStdString()));
        QVERIFY(!system.OrdinaryFileExists((dir + "/missing").toStdString()));
        QVERIFY(!system.OrdinaryFileExists(""));
    }

  private:
    QString Bin() const { return programs_.path() + "/bin"; }
    // Lies beside the bin folder, not in it, so it is never on PATH.
    QString Record() const { return programs_.path() + "/record.txt"; }

    QTemporaryDir programs_;
    QByteArray savedPath_;
};

QTEST_GUILESS_MAIN(DesktopSystemTest)
#include "desktop_system_test.moc"

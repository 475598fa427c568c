// The tape file on a real folder ($XDG_DATA_HOME set for each test): what
// is read and written, damaged files moved aside whole, a write killed part
// of the way through, two programs adding entries at once, and a lock left
// by a program that was killed. The other programs are this test program
// started again with --child.
#include "qt/platform/tape_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/tape/tape_book.h"
#include "core/tape/tape_csv.h"

using namespace tempovex;

namespace {

constexpr std::int64_t kStart = 1714564800;  // 2024-05-01T12:00:00Z

// A tape of count entries whose operations start with name.
std::string TapeOf(const std::string& name, int count) {
    std::vector<TapeEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back({kStart + i, name + " " + std::to_string(i), static_cast<double>(i)});
    }
    return TapeCsv(entries);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::vector<TapeEntry> EntriesIn(const QByteArray& bytes) {
    TapeReading reading = ReadTapeCsv(bytes.toStdString());
    auto* entries = std::get_if<std::vector<TapeEntry>>(&reading);
    return entries ? *entries : std::vector<TapeEntry>{};
}

// The child programs. "add NAME COUNT": a second copy of the program that
// puts COUNT results on the Tape, one change at a time. "rewrite": writes
// two large tapes over each other until it is killed. "hold-lock": takes the
// lock and keeps it until it is killed.
int Child(int argc, char** argv) {
    const std::string what = argv[2];
    QtTapeFile file;
    if (what == "add" && argc == 5) {
        TapeBook book(file);
        const int count = std::atoi(argv[4]);
        for (int i = 0; i < count; ++i) {
            book.Add({file.Now(), std::string(argv[3]) + " " + std::to_string(i), 1});
        }
        return book.Unsaved() ? 1 : 0;
    }
    if (what == "rewrite") {
        const std::string tapes[2] = {TapeOf("a", static_cast<int>(kTapeLimit)),
                                      TapeOf("b", static_cast<int>(kTapeLimit))};
        for (long n = 0;; ++n) {
            if (!file.Replace(tapes[n % 2])) return 1;
            if (n == 0) {
                std::puts("written");
                std::fflush(stdout);
            }
        }
    }
    if (what == "hold-lock") {
        if (!file.Lock()) return 1;
        std::puts("locked");
        std::fflush(stdout);
        for (;;) QThread::sleep(1);
    }
    return 2;
}

}  // namespace

class TapeFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

    QString Folder() const { return home_->path() + QStringLiteral("/tempovex"); }
    QString TapePath() const { return Folder() + QStringLiteral("/tape.csv"); }

    // This program as a child, in the same data folder.
    std::unique_ptr<QProcess> StartChild(const QStringList& arguments) {
        auto child = std::make_unique<QProcess>();
        child->setProgram(QCoreApplication::applicationFilePath());
        child->setArguments(QStringList{QStringLiteral("--child")} + arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_->path());
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start();
        return child;
    }

  private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_DATA_HOME", home_->path().toLocal8Bit());
    }
    void cleanup() { home_.reset(); }

    void readsAndReplacesTheFileInTheDataFolder() {
        QtTapeFile file;
        QCOMPARE(QString::fromStdString(file.DataFolder()), Folder());
        QCOMPARE(QString::fromStdString(file.Path()), TapePath());
        QCOMPARE(file.Read().state, TapeFileState::Missing);
        {
            // Starting with no tape leaves the disk as it is.
            TapeBook book(file);
            QVERIFY(!QFileInfo::exists(Folder()));
        }
        // The folder is made on the first write.
        QVERIFY(file.Replace("first"));
        QVERIFY(file.Replace("second"));
        QCOMPARE(file.Read(), (TapeFileContents{TapeFileState::Read, "second"}));
        QCOMPARE(ReadAll(TapePath()), QByteArray("second"));
        // Nothing of the writes is left beside the file.
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("tape.csv")});
    }

    void anUnreadableFileIsMovedAsideWhole_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"not a tape", "not UTF-8", "a folder", "a link to nowhere", "no permission"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }
    void anUnreadableFileIsMovedAsideWhole() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(Folder()));
        QByteArray bytes = "not a tape\r\n";
        if (kind == "not UTF-8") bytes = QByteArray::fromStdString(TapeCsv({})) + "\xc3\x28\r\n";
        if (kind == "a folder") {
            QVERIFY(QDir().mkpath(TapePath()));
            WriteAll(TapePath() + "/inside", "kept");
        } else if (kind == "a link to nowhere") {
            QVERIFY(QFile::link(Folder() + "/gone.csv", TapePath()));
        } else {
            WriteAll(TapePath(), bytes);
        }
        if (kind == "no permission") {
            if (geteuid() == 0) QSKIP("the superuser reads every file");
            QVERIFY(chmod(QFile::encodeName(TapePath()).constData(), 0) == 0);
        }

        QtTapeFile file;
        TapeBook book(file);
        QVERIFY(book.Entries().empty());
        const std::optional<std::string> notice = book.TakeNotice();
        QVERIFY(notice);
        const QStringList aside = QDir(Folder()).entryList({QStringLiteral("tape.csv.damaged-*")},
                                                           QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), 1);
        const QString kept = Folder() + QLatin1Char('/') + aside.front();
        QVERIFY2(QString::fromStdString(*notice).contains(kept), notice->c_str());
        QVERIFY(!QFileInfo(TapePath()).exists() && !QFileInfo(TapePath()).isSymLink());

        book.Add({kStart, "after", 60});
        const std::vector<TapeEntry> expected = {{kStart, "after", 60}};
        QCOMPARE(EntriesIn(ReadAll(TapePath())) == expected, true);
        // What was kept is as it was.
        if (kind == "a folder") {
            QCOMPARE(ReadAll(kept + "/inside"), QByteArray("kept"));
        } else if (kind == "a link to nowhere") {
            QCOMPARE(QFileInfo(kept).symLinkTarget(), Folder() + "/gone.csv");
        } else {
            if (kind == "no permission") chmod(QFile::encodeName(kept).constData(), 0600);
            QCOMPARE(ReadAll(kept), bytes);
        }
    }

    // A program killed while it writes leaves a whole tape: the one before
    // or one it finished, never a part. The program writes all the time, so
    // most kills come in the middle of a write.
    void aWriteStoppedPartWayLeavesAWholeTape() {
        const QByteArray old = QByteArray::fromStdString(TapeOf("old", 3));
        const std::set<QByteArray> whole = {
            old, QByteArray::fromStdString(TapeOf("a", static_cast<int>(kTapeLimit))),
            QByteArray::fromStdString(TapeOf("b", static_cast<int>(kTapeLimit)))};
        QtTapeFile file;
        QVERIFY(file.Replace(old.toStdString()));
        for (const int afterMs : {0, 37, 110}) {
            std::unique_ptr<QProcess> child = StartChild({QStringLiteral("rewrite")});
            QVERIFY(child->waitForReadyRead(30000));
            QCOMPARE(child->readLine().trimmed(), QByteArray("written"));
            QTest::qWait(afterMs);
            child->kill();
            QVERIFY(child->waitForFinished(30000));
            QCOMPARE(child->exitStatus(), QProcess::CrashExit);

            const TapeFileContents left = file.Read();
            QCOMPARE(left.state, TapeFileState::Read);
            QVERIFY2(
                whole.contains(QByteArray::fromStdString(left.bytes)),
                qPrintable(
                    QStringLiteral("%1 bytes after %2 ms").arg(left.bytes.size()).arg(afterMs)));
            TapeBook book(file);
            QCOMPARE(book.TakeNotice(), std::nullopt);
            QCOMPARE(book.Entries().size(), kTapeLimit);
        }
    }

    void twoProgramsAddingAtOnceLoseNoEntry() {
        constexpr int kEach = 40;
        std::vector<std::unique_ptr<QProcess>> children;
        for (const char* name : {"first", "second", "third"}) {
            children.push_back(StartChild(
                {QStringLiteral("add"), QString::fromLatin1(name), QString::number(kEach)}));
        }
        for (auto& child : children) {
            QVERIFY(child->waitForFinished(60000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }
        std::set<std::string> operations;
        for (const TapeEntry& entry : EntriesIn(ReadAll(TapePath()))) {
            operations.insert(entry.operation);
        }
        QCOMPARE(operations.size(), std::size_t{3 * kEach});
        for (const char* name : {"first", "second", "third"}) {
            for (int i = 0; i < kEach; ++i) {
                QVERIFY(operations.contains(std::string(name) + " " + std::to_string(i)));
            }
        }
    }

    // The lock keeps another program out while it lives, and counts for
    // nothing once it is killed.
    void aLockLeftByAKilledProgramDoesNotCount() {
        std::unique_ptr<QProcess> child = StartChild({QStringLiteral("hold-lock")});
        QVERIFY(child->waitForReadyRead(30000));
        QCOMPARE(child->readLine().trimmed(), QByteArray("locked"));
        QtTapeFile file;
        QVERIFY(!file.Lock());
        child->kill();
        QVERIFY(child->waitForFinished(30000));
        QVERIFY(file.Lock());
        file.Unlock();
        // A change that met the lock is written with the next.
        TapeBook book(file);
        child = StartChild({QStringLiteral("hold-lock")});
        QVERIFY(child->waitForReadyRead(30000));
        book.Add({kStart, "waited", 1});
        QVERIFY(book.Unsaved());
        child->kill();
        QVERIFY(child->waitForFinished(30000));
        book.Add({kStart + 1, "then", 1});
        QVERIFY(!book.Unsaved());
        QCOMPARE(EntriesIn(ReadAll(TapePath())).size(), std::size_t{2});
    }

    void savesAsAFileTheUserChose() {
        QtTapeFile file;
        TapeBook book(file);
        book.Add({kStart, "saved", 90});
        const QString path = home_->path() + QStringLiteral("/week.csv");
        QVERIFY(book.SaveAs(path.toStdString()));
        QCOMPARE(ReadAll(path), ReadAll(TapePath()));
        QVERIFY(!book.SaveAs(home_->path().toStdString()));
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
    QApplication app(argc, argv);
    TapeFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tape_file_test.moc"

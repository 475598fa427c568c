// The tape file on a real folder ($XDG_DATA_HOME set for each test): where
// the folder is, what is read and written, the files beside the tape,
// whatever is not a regular file left alone and never waited on, a link
// written through, a full disk and a read-only folder that keep the old
// tape whole; and, through the Tape, damaged files moved aside whole, a
// write killed part of the way through, two programs adding entries at
// once, and a lock left by a program that was killed. The other programs
// are this test program started again with --child.
#include "qt/platform/tape_file.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/common/texts.h"
#include "core/tape/tape_book.h"
#include "core/tape/tape_csv.h"

namespace tempovex {

char* toString(TapeWrite write) {
    constexpr const char* kNames[] = {"Done", "InUse", "Failed", "NotAFile"};
    return qstrdup(kNames[static_cast<int>(write)]);
}

char* toString(TapeFileState state) {
    constexpr const char* kNames[] = {"Missing", "Read", "Unreadable", "InUse", "NotAFile"};
    return qstrdup(kNames[static_cast<int>(state)]);
}

char* toString(const TapeFileStamp& stamp) {
    return qstrdup(qPrintable(QStringLiteral("{%1, id %2, %3 bytes, %4 ns}")
                                  .arg(stamp.exists)
                                  .arg(stamp.id)
                                  .arg(stamp.size)
                                  .arg(stamp.modified)));
}

}  // namespace tempovex

using namespace tempovex;

namespace {

constexpr std::int64_t kStart = 1714564800;  // 2024-05-01T12:00:00Z
// The entries of each tape the killed program writes over and over: many,
// so that most kills come in the middle of a write.
constexpr int kRewritten = 10000;
// The temporary a crash left, which the children try to take back.
constexpr char kLeftTemporary[] = "tape.csv.new-1-1";
// Who the unprivileged child becomes when the tests run as the superuser,
// who may write into any folder.
constexpr uid_t kNobody = 65534;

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
    return ReadTapeCsv(bytes.toStdString()).entries;
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

struct stat Lstat(const QString& path) {
    struct stat info = {};
    if (lstat(Native(path).constData(), &info) != 0) info.st_mode = 0;
    return info;
}

// What stands at a path, as far as a write could change it: its kind, its
// file number, a file's bytes, a link's target. A FIFO is never opened.
QString Describe(const QString& path) {
    const struct stat info = Lstat(path);
    const QString number = QStringLiteral(" #%1").arg(info.st_ino);
    if (S_ISREG(info.st_mode)) {
        return QStringLiteral("file") + number + QStringLiteral(" \"") +
               QString::fromUtf8(ReadAll(path)) + QLatin1Char('"');
    }
    if (S_ISLNK(info.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISDIR(info.st_mode)) return QStringLiteral("folder") + number;
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("fifo") + number;
    if (S_ISSOCK(info.st_mode)) return QStringLiteral("socket") + number;
    return info.st_mode == 0 ? QStringLiteral("nothing") : QStringLiteral("other") + number;
}

// Everything under root, by its path below root.
std::map<QString, QString> Tree(const QString& root) {
    std::map<QString, QString> tree;
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        tree[path.mid(root.size())] = Describe(path);
    }
    return tree;
}

void MakeFifo(const QString& path) {
    QCOMPARE(mkfifo(Native(path).constData(), 0600), 0);
}

void MakeSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = Native(path);
    QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(fd);
    QCOMPARE(bound, 0);
}

// Files no larger than bytes for as long as it lives: a disk that fills up
// part way through a write.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Past the limit a write fails with EFBIG instead of ending the program.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_ = {};
    void (*oldHandler_)(int) = nullptr;
};

const char* Text(bool yes) {
    return yes ? "true" : "false";
}

std::string Text(TapeWrite write) {
    std::unique_ptr<char[]> text(toString(write));
    return text.get();
}

std::string Text(TapeFileState state) {
    std::unique_ptr<char[]> text(toString(state));
    return text.get();
}

// One call on the tape by its name, and what it gave.
std::string Call(QtTapeFile& file, const std::string& call) {
    if (call == "read") return Text(file.Read(kTapeFileName).state);
    if (call == "replace") return Text(file.Replace("new"));
    if (call == "append") return Text(file.Append("new"));
    if (call == "create") return Text(file.Create("tape-pending-new.csv", "new"));
    if (call == "take-back") return Text(file.TakeBack(kLeftTemporary));
    if (call == "set-aside") return file.SetAside().empty() ? "kept" : "moved";
    if (call == "remove") return Text(file.Remove(kTapeFileName));
    if (call == "save") return Text(file.Save(file.Path(), "new"));
    if (call == "lock") return Text(file.Lock(0));
    if (call == "lock-negative") return Text(file.Lock(-1));
    return "unknown";
}

// The superuser writes into any folder; the child that meets a folder's
// permissions runs as nobody then.
bool DropPrivileges() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// The child programs. "add NAME COUNT": a second copy of the program that
// puts COUNT results on the Tape, one change at a time. "rewrite": writes
// two large tapes over each other until it is killed. "hold-lock": takes the
// lock and keeps it until it is killed. "calls CALL...": makes each call on
// the tape and prints what it gave ("read NotAFile"), so that a call that
// waits for ever can be ended; "unprivileged-calls CALL...": the same as a
// user who is not the superuser.
int Child(int argc, char** argv) {
    const std::string what = argv[2];
    if (what == "unprivileged-calls" && !DropPrivileges()) return 3;
    QtTapeFile file;
    if (what == "calls" || what == "unprivileged-calls") {
        for (int i = 3; i < argc; ++i) std::printf("%s %s\n", argv[i], Call(file, argv[i]).c_str());
        return 0;
    }
    if (what == "add" && argc == 5) {
        TapeBook book(file);
        const int count = std::atoi(argv[4]);
        for (int i = 0; i < count; ++i) {
            book.Add({file.Now(), std::string(argv[3]) + " " + std::to_string(i), 1});
        }
        // As the program ends: what waited for the lock is written now.
        book.Flush();
        return book.Unsaved() ? 1 : 0;
    }
    if (what == "rewrite") {
        const std::string tapes[2] = {TapeOf("a", kRewritten), TapeOf("b", kRewritten)};
        for (long n = 0;; ++n) {
            if (file.Replace(tapes[n % 2]) != TapeWrite::Done) return 1;
            if (n == 0) {
                std::puts("written");
                std::fflush(stdout);
            }
        }
    }
    if (what == "hold-lock") {
        if (!file.Lock(3000)) return 1;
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
    std::optional<QByteArray> homeVariable_;

    QString Folder() const { return home_->path() + QStringLiteral("/tempovex"); }
    QString TapePath() const { return Folder() + QStringLiteral("/tape.csv"); }
    QString InFolder(const QString& name) const { return Folder() + QLatin1Char('/') + name; }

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

    // What each call gave in a child, or that the child did not finish: a
    // call that waits for ever fails the test instead of hanging it.
    QStringList CallsInChild(const QStringList& calls, bool unprivileged = false) {
        std::unique_ptr<QProcess> child =
            StartChild(QStringList{unprivileged ? QStringLiteral("unprivileged-calls")
                                                : QStringLiteral("calls")} +
                       calls);
        if (!child->waitForFinished(10000)) {
            child->kill();
            child->waitForFinished();
            return {QStringLiteral("did not finish")};
        }
        if (child->exitCode() != 0) return {QStringLiteral("ended with %1").arg(child->exitCode())};
        return QString::fromUtf8(child->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // The unprivileged child may look into the temporary home and change
    // what the test lets it change.
    void GiveHomeToNobody() {
        if (geteuid() != 0) return;
        QVERIFY(lchown(Native(home_->path()).constData(), kNobody, kNobody) == 0);
        for (const auto& [below, description] : Tree(home_->path())) {
            QVERIFY(lchown(Native(home_->path() + below).constData(), kNobody, kNobody) == 0);
        }
    }

    // tape.csv a link to real.csv outside the data folder, which has a
    // second name, second.csv.
    void LinkTheTapeToAFileWithTwoNames(const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(Folder()));
        const QString real = home_->path() + QStringLiteral("/real.csv");
        WriteAll(real, bytes);
        QCOMPARE(link(Native(real).constData(),
                      Native(home_->path() + QStringLiteral("/second.csv")).constData()),
                 0);
        QVERIFY(QFile::link(real, TapePath()));
    }

  private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("HOME")) homeVariable_ = qgetenv("HOME");
    }
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_DATA_HOME", home_->path().toLocal8Bit());
    }
    void cleanup() {
        if (homeVariable_) {
            qputenv("HOME", *homeVariable_);
        } else {
            qunsetenv("HOME");
        }
        home_.reset();
    }

    void findsTheDataFolder_data() {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("folder");
        // A null value: the variable is not set.
        const QByteArray unset;
        const QByteArray empty("");
        const QString fromHome = QStringLiteral("/home/u/.local/share/tempovex");
        QTest::newRow("absolute") << QByteArray("/data/x") << QByteArray("/home/u")
                                  << QStringLiteral("/data/x/tempovex");
        QTest::newRow("slashes at the end") << QByteArray("/data/x//") << QByteArray("/home/u")
                                            << QStringLiteral("/data/x/tempovex");
        QTest::newRow("the root") << QByteArray("/") << unset << QStringLiteral("/tempovex");
        QTest::newRow("relative") << QByteArray("data/x") << QByteArray("/home/u") << fromHome;
        QTest::newRow("dot") << QByteArray(".") << QByteArray("/home/u") << fromHome;
        QTest::newRow("empty") << empty << QByteArray("/home/u") << fromHome;
        QTest::newRow("unset") << unset << QByteArray("/home/u") << fromHome;
        QTest::newRow("home with a slash at the end")
            << unset << QByteArray("/home/u/") << fromHome;
        QTest::newRow("no home") << unset << unset << QString();
        QTest::newRow("an empty home") << empty << empty << QString();
        QTest::newRow("a relative home") << QByteArray("data") << QByteArray("home/u") << QString();
    }
    void findsTheDataFolder() {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, folder);
        for (const auto& [variable, value] :
             {std::pair{"XDG_DATA_HOME", xdgDataHome}, std::pair{"HOME", home}}) {
            if (value.isNull()) {
                qunsetenv(variable);
            } else {
                qputenv(variable, value);
            }
        }
        const QtTapeFile file;
        QCOMPARE(QString::fromStdString(file.DataFolder()), folder);
        QCOMPARE(QString::fromStdString(file.Path()),
                 folder.isEmpty() ? QString() : folder + QStringLiteral("/tape.csv"));
    }

    void withoutADataFolderEveryCallFailsHarmlessly() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("HOME");
        // Nothing is written beside the program either.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home_->path()));
        QtTapeFile file;
        QCOMPARE(file.DataFolder(), std::string());
        QCOMPARE(file.Path(), std::string());
        QCOMPARE(file.Read(kTapeFileName), (TapeFileContents{TapeFileState::Missing, {}}));
        QCOMPARE(file.Stamp(kTapeFileName), TapeFileStamp{});
        QVERIFY(file.List("").empty());
        QCOMPARE(file.Replace("new"), TapeWrite::Failed);
        QCOMPARE(file.Append("new"), TapeWrite::Failed);
        QCOMPARE(file.Create("tape-pending-new.csv", "new"), TapeWrite::Failed);
        QVERIFY(!file.Remove("tape-pending-new.csv"));
        QVERIFY(!file.TakeBack(kLeftTemporary));
        QCOMPARE(file.SetAside(), std::string());
        QVERIFY(!file.Lock(0));
        file.Unlock();
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(Tree(home_->path()).empty());
    }

    void readsAndReplacesTheFileInTheDataFolder() {
        QtTapeFile file;
        QCOMPARE(QString::fromStdString(file.DataFolder()), Folder());
        QCOMPARE(QString::fromStdString(file.Path()), TapePath());
        QCOMPARE(file.Read(kTapeFileName).state, TapeFileState::Missing);
        {
            // Starting with no tape leaves the disk as it is.
            TapeBook book(file);
            QVERIFY(!QFileInfo::exists(Folder()));
        }
        // The folder is made on the first write.
        QCOMPARE(file.Replace("first"), TapeWrite::Done);
        QCOMPARE(file.Replace("second"), TapeWrite::Done);
        QCOMPARE(file.Read(kTapeFileName), (TapeFileContents{TapeFileState::Read, "second"}));
        QCOMPARE(ReadAll(TapePath()), QByteArray("second"));
        // Nothing of the writes is left beside the file.
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("tape.csv")});
    }

    void aReplacedTapeKeepsItsPermissions() {
        QVERIFY(QDir().mkpath(Folder()));
        WriteAll(TapePath(), "old");
        QCOMPARE(chmod(Native(TapePath()).constData(), 0640), 0);
        QtTapeFile file;
        QCOMPARE(file.Replace("new"), TapeWrite::Done);
        QCOMPARE(Lstat(TapePath()).st_mode & 07777, mode_t{0640});
    }

    void appendAddsExactlyTheBytesGiven() {
        QtTapeFile file;
        QCOMPARE(file.Append("header\r\n1\r\n"), TapeWrite::Done);
        QCOMPARE(ReadAll(TapePath()), QByteArray("header\r\n1\r\n"));
        QCOMPARE(file.Append("2\r\n"), TapeWrite::Done);
        QCOMPARE(file.Append(""), TapeWrite::Done);
        QCOMPARE(ReadAll(TapePath()), QByteArray("header\r\n1\r\n2\r\n"));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("tape.csv")});
    }

    void theFolderIsMadeAgainWhenItGoes_data() {
        QTest::addColumn<QString>("call");
        for (const char* call : {"replace", "append", "create", "lock"}) {
            QTest::newRow(call) << QString::fromLatin1(call);
        }
    }
    void theFolderIsMadeAgainWhenItGoes() {
        QFETCH(QString, call);
        // Not even the folder above the data folder is there at first.
        const QString above = home_->path() + QStringLiteral("/deep");
        qputenv("XDG_DATA_HOME", Native(above + QStringLiteral("/data")));
        const QString folder = above + QStringLiteral("/data/tempovex");
        QtTapeFile file;
        for (int time = 0; time < 2; ++time) {
            QVERIFY(QDir(above).removeRecursively());
            QCOMPARE(Call(file, call.toStdString()), call == "lock" ? "true" : "Done");
            file.Unlock();
            // Made for the user alone.
            for (const QString& made : {above, folder}) {
                const struct stat info = Lstat(made);
                QVERIFY2(S_ISDIR(info.st_mode), qPrintable(made));
                QCOMPARE(info.st_mode & 0777, mode_t{0700});
            }
            if (call != "lock") {
                const QString written = call == "create" ? QStringLiteral("tape-pending-new.csv")
                                                         : QStringLiteral("tape.csv");
                QCOMPARE(ReadAll(folder + QLatin1Char('/') + written), QByteArray("new"));
            }
        }
    }

    // The same on every kind of thing at the tape's place: read without
    // waiting, no write, no move, no deletion.
    void whatIsNotAFileIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"a FIFO", "a socket", "a folder", "a link to a device", "a link to a folder",
              "a link to nowhere", "a link to itself", "a link to a FIFO"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }
    void whatIsNotAFileIsLeftAlone() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(Folder()));
        if (kind == "a FIFO") {
            MakeFifo(TapePath());
        } else if (kind == "a socket") {
            MakeSocket(TapePath());
        } else if (kind == "a folder") {
            QVERIFY(QDir().mkpath(TapePath()));
            WriteAll(TapePath() + QStringLiteral("/inside"), "kept");
        } else if (kind == "a link to a device") {
            // The superuser could replace the system's own device if the
            // test failed: it links to one of its own.
            QString device = QStringLiteral("/dev/null");
            if (geteuid() == 0) {
                device = home_->path() + QStringLiteral("/null");
                QCOMPARE(mknod(Native(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
            }
            QVERIFY(QFile::link(device, TapePath()));
        } else if (kind == "a link to a folder") {
            QVERIFY(QFile::link(home_->path(), TapePath()));
        } else if (kind == "a link to nowhere") {
            QVERIFY(QFile::link(InFolder(QStringLiteral("gone.csv")), TapePath()));
        } else if (kind == "a link to itself") {
            QVERIFY(QFile::link(TapePath(), TapePath()));
        } else {
            MakeFifo(InFolder(QStringLiteral("fifo")));
            QVERIFY(QFile::link(InFolder(QStringLiteral("fifo")), TapePath()));
        }
        // A crash left a whole new tape; it stays, for nothing may take the
        // tape's place.
        WriteAll(InFolder(kLeftTemporary), "left");
        const std::map<QString, QString> before = Tree(home_->path());

        const QStringList expected = {
            QStringLiteral("read NotAFile"),   QStringLiteral("replace NotAFile"),
            QStringLiteral("append NotAFile"), QStringLiteral("take-back false"),
            QStringLiteral("set-aside kept"),  QStringLiteral("remove false"),
            QStringLiteral("save false")};
        QStringList calls;
        for (const QString& line : expected) calls.push_back(line.section(' ', 0, 0));
        QCOMPARE(CallsInChild(calls), expected);
        QCOMPARE(Tree(home_->path()), before);
    }

    void aLockFileThatIsNotAFileIsNotWaitedOn() {
        QVERIFY(QDir().mkpath(Folder()));
        MakeFifo(TapePath() + QStringLiteral(".lock"));
        QCOMPARE(CallsInChild({QStringLiteral("lock")}), QStringList{QStringLiteral("lock false")});
        QVERIFY(S_ISFIFO(Lstat(TapePath() + QStringLiteral(".lock")).st_mode));
    }

    // The link stays a link, the file it leads to is written where it is,
    // so its other name sees the new bytes.
    void aLinkToARegularFileIsWrittenThrough() {
        LinkTheTapeToAFileWithTwoNames("old tape");
        const QString real = home_->path() + QStringLiteral("/real.csv");
        const QString second = home_->path() + QStringLiteral("/second.csv");
        const auto number = Lstat(real).st_ino;
        QtTapeFile file;
        QCOMPARE(file.Read(kTapeFileName), (TapeFileContents{TapeFileState::Read, "old tape"}));

        std::vector<TapeFileStamp> stamps = {file.Stamp(kTapeFileName)};
        const auto checkWritten = [&](const QByteArray& bytes) {
            QCOMPARE(QFileInfo(TapePath()).symLinkTarget(), real);
            QCOMPARE(Lstat(real).st_ino, number);
            QCOMPARE(ReadAll(second), bytes);
            QCOMPARE(file.Read(kTapeFileName).bytes, bytes.toStdString());
            // The stamp is the file's, and changes with every write, even one
            // of the same length at once.
            const TapeFileStamp stamp = file.Stamp(kTapeFileName);
            QCOMPARE(stamp.id, std::uint64_t{number});
            QCOMPARE(stamp.size, static_cast<std::uint64_t>(bytes.size()));
            QVERIFY(stamp != stamps.back());
            stamps.push_back(stamp);
        };
        QCOMPARE(file.Replace("a longer new tape"), TapeWrite::Done);
        checkWritten("a longer new tape");
        QCOMPARE(file.Replace("short"), TapeWrite::Done);
        checkWritten("short");
        QCOMPARE(file.Replace("SHORT"), TapeWrite::Done);
        checkWritten("SHORT");
        QCOMPARE(file.Append(",more"), TapeWrite::Done);
        checkWritten("SHORT,more");
        WriteAll(InFolder(kLeftTemporary), "taken back");
        QVERIFY(file.TakeBack(kLeftTemporary));
        checkWritten("taken back");
        QVERIFY(!QFileInfo::exists(InFolder(kLeftTemporary)));

        // Set aside, the link itself moves; the file it leads to stays.
        const QString aside = QString::fromStdString(file.SetAside());
        QVERIFY(!aside.isEmpty());
        QCOMPARE(QFileInfo(aside).symLinkTarget(), real);
        QCOMPARE(Describe(TapePath()), QStringLiteral("nothing"));
        QCOMPARE(ReadAll(real), QByteArray("taken back"));
        // None of the writes left anything beside the tape.
        QCOMPARE(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(aside).fileName()});
    }

    void theStampChangesWithEveryWrite() {
        QtTapeFile file;
        QCOMPARE(file.Stamp(kTapeFileName), TapeFileStamp{});
        std::vector<TapeFileStamp> stamps;
        const auto write = [&](TapeWrite written) {
            QCOMPARE(written, TapeWrite::Done);
            const TapeFileStamp stamp = file.Stamp(kTapeFileName);
            const struct stat info = Lstat(TapePath());
            QCOMPARE(stamp,
                     (TapeFileStamp{true, info.st_ino, static_cast<std::uint64_t>(info.st_size),
                                    info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec}));
            if (!stamps.empty()) QVERIFY(stamp != stamps.back());
            stamps.push_back(stamp);
        };
        write(file.Replace("abc"));
        write(file.Replace("abc"));
        write(file.Append("d"));
        write(file.Replace("wxyz"));
        WriteAll(InFolder(kLeftTemporary), "wxyz");
        write(file.TakeBack(kLeftTemporary) ? TapeWrite::Done : TapeWrite::Failed);
        // A file beside the tape has its own stamp.
        QCOMPARE(file.Create("tape-pending-1.csv", "12345"), TapeWrite::Done);
        QCOMPARE(file.Stamp("tape-pending-1.csv").size, std::uint64_t{5});
    }

    void createMakesANewFileBesideTheTape() {
        QtTapeFile file;
        QCOMPARE(file.Create("tape-pending-1.csv", "first"), TapeWrite::Done);
        QCOMPARE(file.Read("tape-pending-1.csv"), (TapeFileContents{TapeFileState::Read, "first"}));
        // A name taken, by a file or anything else, stays as it was.
        QCOMPARE(file.Create("tape-pending-1.csv", "second"), TapeWrite::Failed);
        QCOMPARE(ReadAll(InFolder(QStringLiteral("tape-pending-1.csv"))), QByteArray("first"));
        MakeFifo(InFolder(QStringLiteral("tape-pending-2.csv")));
        QVERIFY(QFile::link(InFolder(QStringLiteral("nowhere")),
                            InFolder(QStringLiteral("tape-pending-3.csv"))));
        const std::map<QString, QString> before = Tree(Folder());
        QCOMPARE(file.Create("tape-pending-2.csv", "second"), TapeWrite::Failed);
        QCOMPARE(file.Create("tape-pending-3.csv", "second"), TapeWrite::Failed);
        QCOMPARE(Tree(Folder()), before);
    }

    void removeDeletesOnlyARegularFileBesideTheTape_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a file") << QStringLiteral("a file") << true;
        for (const char* kind : {"the tape", "a FIFO", "a folder", "a link to a file", "nothing"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
        }
    }
    void removeDeletesOnlyARegularFileBesideTheTape() {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QVERIFY(QDir().mkpath(Folder()));
        WriteAll(TapePath(), "tape");
        QString name = QStringLiteral("tape-pending-1.csv");
        if (kind == "the tape") name = QStringLiteral("tape.csv");
        if (kind == "a file") WriteAll(InFolder(name), "pending");
        if (kind == "a FIFO") MakeFifo(InFolder(name));
        if (kind == "a folder") QVERIFY(QDir().mkpath(InFolder(name)));
        if (kind == "a link to a file") QVERIFY(QFile::link(TapePath(), InFolder(name)));
        std::map<QString, QString> expected = Tree(Folder());
        if (removed) expected.erase(QLatin1Char('/') + name);

        QtTapeFile file;
        QCOMPARE(file.Remove(name.toStdString()), removed);
        QCOMPARE(Tree(Folder()), expected);
    }

    void takeBackPutsACrashsTemporaryInTheTapesPlace() {
        QVERIFY(QDir().mkpath(Folder()));
        WriteAll(TapePath(), "old");
        WriteAll(InFolder(kLeftTemporary), "whole");
        WriteAll(InFolder(QStringLiteral("tape-pending-1.csv")), "pending");
        QVERIFY(QFile::link(InFolder(QStringLiteral("tape-pending-1.csv")),
                            InFolder(QStringLiteral("tape.csv.new-1-2"))));
        QtTapeFile file;
        // Only a regular file named as a temporary.
        QVERIFY(!file.TakeBack("tape-pending-1.csv"));
        QVERIFY(!file.TakeBack("tape.csv.new-1-2"));
        QVERIFY(!file.TakeBack("tape.csv.new-1-3"));
        QCOMPARE(ReadAll(TapePath()), QByteArray("old"));
        QVERIFY(file.TakeBack(kLeftTemporary));
        QCOMPARE(ReadAll(TapePath()), QByteArray("whole"));
        QCOMPARE(Describe(InFolder(kLeftTemporary)), QStringLiteral("nothing"));
        // Where no tape is, one is put.
        QVERIFY(QFile::remove(TapePath()));
        WriteAll(InFolder(kLeftTemporary), "again");
        QVERIFY(file.TakeBack(kLeftTemporary));
        QCOMPARE(ReadAll(TapePath()), QByteArray("again"));
    }

    void listNamesTheFilesWithAPrefixInOrder() {
        QtTapeFile file;
        QVERIFY(file.List("tape-").empty());
        QVERIFY(QDir().mkpath(InFolder(QStringLiteral("tape-archive-c"))));
        for (const char* name : {"tape-archive-b.csv", "tape-pending-1.csv", "tape-archive-a.csv",
                                 "tape.csv", "tape-archive"}) {
            WriteAll(InFolder(QString::fromLatin1(name)), "x");
        }
        QCOMPARE(file.List("tape-archive-"),
                 (std::vector<std::string>{"tape-archive-a.csv", "tape-archive-b.csv",
                                           "tape-archive-c"}));
        QCOMPARE(file.List("").size(), std::size_t{6});
    }

    // A name the core hands over is a name in the data folder, never a way
    // out of it.
    void namesThatLeaveTheFolderAreRefused_data() {
        QTest::addColumn<QByteArray>("name");
        for (const char* name :
             {"", ".", "..", "../outside.csv", "../made.csv", "sub/inside.csv", "sub/made.csv",
              "/tmp/made.csv", "tape.csv.new-1/../../outside.csv"}) {
            QTest::newRow(*name ? name : "empty") << QByteArray(name);
        }
        QTest::newRow("a nul inside") << QByteArray("tape.csv\0.new-1", 15);
    }
    void namesThatLeaveTheFolderAreRefused() {
        QFETCH(QByteArray, name);
        QVERIFY(QDir().mkpath(InFolder(QStringLiteral("sub"))));
        WriteAll(TapePath(), "tape");
        WriteAll(InFolder(QStringLiteral("sub/inside.csv")), "inside");
        WriteAll(home_->path() + QStringLiteral("/outside.csv"), "outside");
        const std::map<QString, QString> before = Tree(home_->path());
        const std::string_view plain(name.constData(), static_cast<std::size_t>(name.size()));

        QtTapeFile file;
        QCOMPARE(file.Read(plain).state, TapeFileState::Unreadable);
        QCOMPARE(file.Stamp(plain), TapeFileStamp{});
        QCOMPARE(file.Create(plain, "made"), TapeWrite::Failed);
        QVERIFY(!file.Remove(plain));
        QVERIFY(!file.TakeBack(plain));
        QCOMPARE(Tree(home_->path()), before);
    }

    void setAsideNeverReplacesAnEarlierOne() {
        QVERIFY(QDir().mkpath(Folder()));
        WriteAll(TapePath(), "damaged");
        QtTapeFile file;
        // The name the move would take first, whichever second it comes in.
        const std::int64_t now = file.Now();
        for (std::int64_t time = now; time < now + 3; ++time) {
            WriteAll(InFolder(QString::fromStdString(DamagedTapeName(time))), "earlier");
        }
        const std::map<QString, QString> earlier = Tree(Folder());

        const QString aside = QString::fromStdString(file.SetAside());
        QVERIFY(aside.startsWith(InFolder(QStringLiteral("tape.csv.damaged-"))));
        QCOMPARE(ReadAll(aside), QByteArray("damaged"));
        QCOMPARE(Describe(TapePath()), QStringLiteral("nothing"));
        for (const auto& [below, description] : earlier) {
            if (below != QStringLiteral("/tape.csv"))
                QCOMPARE(Describe(Folder() + below), description);
        }
        // Nothing more to move.
        QCOMPARE(file.SetAside(), std::string());
    }

    // A disk that fills up part way through a write: Failed, and the old
    // tape as it was, with nothing beside it.
    void aFullDiskKeepsTheOldTapeWhole_data() {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("the tape") << false;
        QTest::newRow("a link to a file") << true;
    }
    void aFullDiskKeepsTheOldTapeWhole() {
        QFETCH(bool, throughALink);
        if (throughALink) {
            LinkTheTapeToAFileWithTwoNames("old tape\r\n");
        } else {
            QVERIFY(QDir().mkpath(Folder()));
            WriteAll(TapePath(), "old tape\r\n");
        }
        const std::map<QString, QString> before = Tree(home_->path());
        const std::string large(4096, 'x');
        QtTapeFile file;
        {
            const FileSizeLimit full(64);
            QCOMPARE(file.Replace(large), TapeWrite::Failed);
            QCOMPARE(file.Append(large), TapeWrite::Failed);
            QCOMPARE(file.Create("tape-pending-1.csv", large), TapeWrite::Failed);
        }
        QCOMPARE(Tree(home_->path()), before);
    }

    // The superuser may write into any folder and read any file; the calls
    // are then made as nobody.
    void permissionsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a read-only folder")
            << QStringLiteral("a read-only folder")
            << QStringList{QStringLiteral("read Read"),      QStringLiteral("replace Failed"),
                           QStringLiteral("append Failed"),  QStringLiteral("create Failed"),
                           QStringLiteral("set-aside kept"), QStringLiteral("lock false")};
        QTest::newRow("a tape without permission")
            << QStringLiteral("a tape without permission")
            << QStringList{QStringLiteral("read Unreadable"), QStringLiteral("append Failed")};
    }
    void permissionsRefused() {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QVERIFY(QDir().mkpath(Folder()));
        WriteAll(TapePath(), "old tape");
        GiveHomeToNobody();
        const QByteArray folder = Native(Folder());
        const QByteArray tape = Native(TapePath());
        const std::map<QString, QString> before = Tree(home_->path());
        if (kind == "a read-only folder") {
            QCOMPARE(chmod(tape.constData(), 0444), 0);
            QCOMPARE(chmod(folder.constData(), 0555), 0);
        } else {
            QCOMPARE(chmod(tape.constData(), 0), 0);
        }
        QStringList calls;
        for (const QString& line : expected) calls.push_back(line.section(' ', 0, 0));
        const QStringList results = CallsInChild(calls, true);
        chmod(folder.constData(), 0755);
        chmod(tape.constData(), 0644);
        QCOMPARE(results, expected);
        QCOMPARE(Tree(home_->path()), before);
    }

    void saveWritesTheChosenFileWhole() {
        QtTapeFile file;
        const QString chosen = home_->path() + QStringLiteral("/week.csv");
        QVERIFY(file.Save(chosen.toStdString(), "first"));
        QVERIFY(file.Save(chosen.toStdString(), "second"));
        QCOMPARE(ReadAll(chosen), QByteArray("second"));
        // Through a link, the file it leads to.
        const QString linked = home_->path() + QStringLiteral("/linked.csv");
        QVERIFY(QFile::link(chosen, linked));
        QVERIFY(file.Save(linked.toStdString(), "third"));
        QCOMPARE(QFileInfo(linked).symLinkTarget(), chosen);
        QCOMPARE(ReadAll(chosen), QByteArray("third"));
        QCOMPARE(
            QDir(home_->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("linked.csv"), QStringLiteral("week.csv")}));
        // Never over a folder, a FIFO, or into a folder that is not there.
        MakeFifo(home_->path() + QStringLiteral("/fifo"));
        const std::map<QString, QString> before = Tree(home_->path());
        for (const QString& refused : {home_->path(), home_->path() + QStringLiteral("/fifo"),
                                       home_->path() + QStringLiteral("/none/week.csv")}) {
            QVERIFY2(!file.Save(refused.toStdString(), "refused"), qPrintable(refused));
        }
        QVERIFY(!file.Save("", "refused"));
        QCOMPARE(Tree(home_->path()), before);
    }

    // Moved aside by the Tape: what the file held, as it was.
    void anUnreadableFileIsMovedAsideWhole_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"not a tape", "not UTF-8", "no permission"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }
    void anUnreadableFileIsMovedAsideWhole() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(Folder()));
        QByteArray bytes = "not a tape\r\n";
        if (kind == "not UTF-8") bytes = QByteArray::fromStdString(TapeCsv({})) + "\xc3\x28\r\n";
        WriteAll(TapePath(), bytes);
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
        // The good rows (none here) take the file's place.
        QCOMPARE(EntriesIn(ReadAll(TapePath())).size(), 0u);

        book.Add({kStart, "after", 60});
        const std::vector<TapeEntry> expected = {{kStart, "after", 60}};
        QCOMPARE(EntriesIn(ReadAll(TapePath())) == expected, true);
        if (kind == "no permission") chmod(QFile::encodeName(kept).constData(), 0600);
        QCOMPARE(ReadAll(kept), bytes);
    }

    // A program killed while it writes leaves a whole tape: the one before
    // or one it finished, never a part. The program writes all the time, so
    // most kills come in the middle of a write.
    void aWriteStoppedPartWayLeavesAWholeTape() {
        const QByteArray old = QByteArray::fromStdString(TapeOf("old", 3));
        const std::set<QByteArray> whole = {old, QByteArray::fromStdString(TapeOf("a", kRewritten)),
                                            QByteArray::fromStdString(TapeOf("b", kRewritten))};
        QtTapeFile file;
        QCOMPARE(file.Replace(old.toStdString()), TapeWrite::Done);
        for (const int afterMs : {0, 37, 110}) {
            std::unique_ptr<QProcess> child = StartChild({QStringLiteral("rewrite")});
            QVERIFY(child->waitForReadyRead(30000));
            QCOMPARE(child->readLine().trimmed(), QByteArray("written"));
            QTest::qWait(afterMs);
            child->kill();
            QVERIFY(child->waitForFinished(30000));
            QCOMPARE(child->exitStatus(), QProcess::CrashExit);

            const TapeFileContents left = file.Read(kTapeFileName);
            QCOMPARE(left.state, TapeFileState::Read);
            QVERIFY2(
                whole.contains(QByteArray::fromStdString(left.bytes)),
                qPrintable(
                    QStringLiteral("%1 bytes after %2 ms").arg(left.bytes.size()).arg(afterMs)));
            // What a killed rewrite left beside the tape is taken in, and
            // removed; nothing of the tape is lost.
            TapeBook book(file);
            QCOMPARE(book.TakeNotice(), std::nullopt);
            const std::vector<TapeEntry> before = EntriesIn(QByteArray::fromStdString(left.bytes));
            std::multiset<std::string> held;
            for (const TapeEntry& e : book.Entries()) held.insert(e.operation);
            for (const TapeEntry& e : before) QVERIFY(held.count(e.operation) > 0);
            QVERIFY(file.List(kTapeTemporaryPrefix).empty());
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
        QVERIFY(!file.Lock(0));
        // A wait below nothing is none, not one without end.
        QCOMPARE(CallsInChild({QStringLiteral("lock-negative")}),
                 QStringList{QStringLiteral("lock-negative false")});
        child->kill();
        QVERIFY(child->waitForFinished(30000));
        QVERIFY(file.Lock(0));
        // Held already, it is not taken twice.
        QVERIFY(!file.Lock(0));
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
        QVERIFY(book.SaveAs(path.toStdString(), TapeCsv(book.Entries())));
        QCOMPARE(ReadAll(path), ReadAll(TapePath()));
        QVERIFY(!book.SaveAs(home_->path().toStdString(), TapeCsv(book.Entries())));
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
    QApplication app(argc, argv);
    TapeFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tape_file_test.moc"

#include "qt/platform/tape_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tempovex {

namespace {

// Long enough for another copy to read, merge and write a full tape; short
// enough that a copy that hangs holding the lock does not hang this one.
constexpr int kLockWaitMs = 3000;

QString DataFolderNow() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tempovex");
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// Writes the file whole or not at all: QSaveFile writes beside it and
// renames over it only once everything is written and flushed to the disk.
bool WriteWhole(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Not committed, the new file goes and the old one stays.
    if (file.write(bytes.data(), size) != size) return false;
    return file.commit();
}

}  // namespace

QtTapeFile::QtTapeFile()
    : folder_(DataFolderNow()),
      path_(folder_ + QLatin1Char('/') + FromUtf8(kTapeFileName)),
      lock_(path_ + QStringLiteral(".lock")) {}

QtTapeFile::~QtTapeFile() = default;

std::string QtTapeFile::DataFolder() const {
    return ToUtf8(folder_);
}

std::string QtTapeFile::Path() const {
    return ToUtf8(path_);
}

TapeFileContents QtTapeFile::Read() {
    const QFileInfo info(path_);
    // A link that leads nowhere is something in the file's place too.
    if (!info.exists() && !info.isSymLink()) return {TapeFileState::Missing, {}};
    QFile file(path_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) return {TapeFileState::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {TapeFileState::Unreadable, {}};
    return {TapeFileState::Read, bytes.toStdString()};
}

bool QtTapeFile::Replace(std::string_view bytes) {
    if (!QDir().mkpath(folder_)) return false;
    return WriteWhole(path_, bytes);
}

std::string QtTapeFile::SetAside() {
    const std::int64_t now = Now();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString aside = folder_ + QLatin1Char('/') + FromUtf8(DamagedTapeName(now, attempt));
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink()) continue;
        // A rename moves a folder as well as a file, and never copies.
        if (QDir().rename(path_, aside)) return ToUtf8(aside);
        return {};
    }
    return {};
}

bool QtTapeFile::Lock() {
    if (!QDir().mkpath(folder_)) return false;
    return lock_.tryLock(kLockWaitMs);
}

void QtTapeFile::Unlock() {
    lock_.unlock();
}

bool QtTapeFile::Save(std::string_view path, std::string_view bytes) {
    return WriteWhole(FromUtf8(path), bytes);
}

std::int64_t QtTapeFile::Now() const {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace tempovex
